/*
 * Builds the about box: a fixed-size grey dialog with a splash picture, a read-only notice, two
 * separator lines and an Ok button, each placed in twips. The constructor lays out the widgets,
 * runs Form_Load to shift the picture, and then installs close-on-deactivate, return of activation
 * on close, and the dialog keys. Command1_Click calls enableMainWindow on the registry and then
 * closes the box.
 */
#include "gui/app/Orvel.h"

#include "gui/app/Artwork.h"
#include "core/app/Captions.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/Forms.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>

#include <cmath>

namespace {

// A one-pixel-high filled strip from 300 to 6720 twips across, 6420 twips wide; its colour comes
// from the Window role of its own palette.
QFrame* separatorLine(QWidget* parent, const QColor& colour, int top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    line->setGeometry(dv::twipsToPixels(300), dv::twipsToPixels(top), dv::twipsToPixels(6720 - 300), 1);
    return line;
}

} // namespace

// Three newline-joined lines: the title, the version caption and the storage sentence.
QString aboutNotice() {
    return dv::kAppTitle + QLatin1Char('\n') + dv::kVersionCaption + QLatin1Char('\n') +
           QStringLiteral("Your team's records are kept on this computer only.");
}

Orvel::Orvel(dv::AppContext& /*context*/, Forms& forms)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      Image1(new QLabel(this)), Text1(new QPlainTextEdit(this)), Command1(new QPushButton(this)), m_forms(forms) {
    setObjectName(QStringLiteral("Orvel"));
    setWindowTitle(QStringLiteral("About Dugvane2000"));
    setFixedSize(dv::twipsToPixels(6900), dv::twipsToPixels(5100));
    setAutoFillBackground(true);
    QPalette grey = palette();
    // The same grey fills the window, the text box's base and the button, so the notice shows no
    // white box.
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    grey.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    QFont arial(QStringLiteral("Arial"), 12);
    arial.setBold(true);
    setFont(arial);
    // ProgramLook substitutes Liberation Sans for this family.
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(8.25);

    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(*Image1, 120, 90, 6675, 3585);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(drawSplashPicture()));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Text1->setFont(small);
    Text1->setPlainText(aboutNotice());
    // Three short lines: a notice that is read, not scrolled. Without the
    // editor's own margin they fit the box's height in our fonts.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->document()->setDocumentMargin(0);
    placeTwips(*Text1, 300, 3810, 6705, 645);
    // Dark grey 30 twips above light grey: the pair draws one two-tone rule above the button.
    separatorLine(this, QColor(0x80, 0x80, 0x80), 4530);
    separatorLine(this, QColor(0xE0, 0xE0, 0xE0), 4560);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("&Ok"));
    Command1->setFont(small);
    placeTwips(*Command1, 5520, 4710, 1245, 345);

    connect(Command1, &QPushButton::clicked, this, &Orvel::Command1_Click);
    Form_Load();
    CloseOnDeactivate::install(*this, m_forms);
    // Closed by its own buttons, it leaves the coach where he opened it.
    ActivationKeeper::returnOnClose(*this);
    // Ok is both the default and the cancel button, so both keys end in Command1.
    DialogKeys::install(*this).setDefault(Command1).setCancel(Command1);
    centreOnScreen(*this, m_forms.context().screen());
}

void Orvel::Form_Load() {
    // Sets a normal window state before width() is read below.
    setWindowState(Qt::WindowNoState);
    // Not quite centred: the picture sits a little to the left, as it always has.
    const int left = int(std::lround((dv::pixelsToTwips(width()) - dv::pixelsToTwips(Image1->width())) / 2.5));
    Image1->move(dv::twipsToPixels(left), Image1->y());
}

void Orvel::Command1_Click() {
    enableMainWindow(m_forms);
    close();
}
