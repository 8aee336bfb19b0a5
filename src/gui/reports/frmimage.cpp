/*
 * A fixed-size Graph Image dialog laid out in twips, whose label holds the picture and whose two
 * buttons close it or pick another graph. openGraphImage loads a picture and only then fetches the
 * window from Forms, and both paths end in showGraph, which sets the caption, picture and position
 * together.
 */
#include "gui/reports/frmimage.h"

#include "core/app/ReportViewer.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/Forms.h"
#include "gui/widgets/BusyCursor.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

frmimage::frmimage(dv::AppContext& context, Forms& forms)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)), Command2(new QPushButton(this)), Command1(new QPushButton(this)),
      m_context(context) {
    setObjectName(QStringLiteral("frmimage"));
    setWindowTitle(QStringLiteral("Graph Image"));
    setFixedSize(dv::twipsToPixels(11325), dv::twipsToPixels(7800));
    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(*Image1, 0, 0, 11415, 7095);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setText(QStringLiteral("Select Graph"));
    placeTwips(*Command2, 330, 7290, 2145, 375);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("Ok"));
    placeTwips(*Command1, 5190, 7290, 1245, 375);
    // A tall picture goes under the buttons, never over them.
    Command2->raise();
    Command1->raise();

    connect(Command1, &QPushButton::clicked, this, &frmimage::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmimage::Command2_Click);
    CloseOnDeactivate::install(*this, forms);
    // Enter and Esc both close the window, since Ok is both the default and the cancel button.
    DialogKeys::install(*this).setDefault(Command1).setCancel(Command1);
    centreOnScreen(*this, m_context.screen());
}

void frmimage::showGraph(const QString& path, const QPixmap& picture) {
    setWindowTitle(path);
    Image1->setPixmap(picture);
    Image1->resize(picture.size());
    // The label takes the picture's own size and is moved left by half the difference in width: a
    // 900-pixel picture in a 760-pixel window sits at x = -70 and loses 70 pixels on each side.
    Image1->move((width() - picture.width()) / 2, 0);
}

void frmimage::Command1_Click() { close(); }

void frmimage::Command2_Click() {
    BusyCursor busy;
    // Only graphs are offered here, and the pick stays in this window. A picture that fails to
    // load returns false to the viewer and leaves the shown graph untouched.
    dv::runReportViewer(m_context, dv::Asker(this), dv::kGraphsFilter, [this](const QString& path) {
        QPixmap picture;
        if (!picture.load(path))
            return false;
        showGraph(path, picture);
        return true;
    });
}

bool openGraphImage(Forms& forms, const QString& path) {
    QPixmap picture;
    if (!picture.load(path))
        return false;
    frmimage& window = forms.get<frmimage>();
    window.showGraph(path, picture);
    Forms::show(window);
    return true;
}
