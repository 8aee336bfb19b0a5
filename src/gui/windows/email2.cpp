/*
 * Builds the e-mail dialog from an EmailDialogModel. The fixed buttons come first, then one
 * checkbox per recipient row, each with its address in a hidden label; every box writes its state
 * back into the model and then sets Compose enabled or not from the model. Compose runs
 * composeEmail under a wait cursor and closes the dialog when it succeeds, and Preview hands the
 * session's report file to the desktop. The dialog closes itself when another window of this
 * program becomes active, except while Compose runs. It centres itself on the screen each time it
 * is shown.
 */
#include "gui/windows/email2.h"

#include "gui/windows/DialogKeys.h"
#include "gui/windows/Forms.h"
#include "gui/windows/TwipsLayout.h"
#include "render/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {
// Fixed width in twips; the height is taken from the model.
constexpr int kWidth = 4680;

// Shows the wait cursor for as long as the object lives and restores it on every way out of the
// scope. Copying is deleted so that each set is matched by exactly one restore.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
} // namespace

email2::email2(dv::AppContext& context, Forms& /*forms*/)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_context(context), m_model(context.team, context.session.ActiveManager) {
    setObjectName(QStringLiteral("email2"));
    setWindowTitle(QStringLiteral("email"));

    // All four buttons share one column and one size and are stacked 480 twips apart, at 240, 720,
    // 1200 and 1680. autoDefault is off so that a focused button does not take the default role
    // from the one DialogKeys sets.
    const auto button = [this](const char* name, const QString& caption, int top) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twipsRect(3030, top, 1245, 465));
        b->setAutoDefault(false);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("&Select All"), 240);
    Command2 = button("Command2", QStringLiteral("&Deselect all"), 720);
    cmdPrint = button("cmdPrint", QStringLiteral("&Compose email"), 1200);
    // Stays disabled until a box's toggle lets the model enable it through c1_Click.
    cmdPrint->setEnabled(false);
    Command3 = button("Command3", QStringLiteral("&Preview Schedule"), 1680);
    Command3->hide();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    DialogKeys::install(*this).setDefault(cmdPrint);

    // Runs last because it sets the captions of the buttons created above.
    Form_Load();
}

void email2::Form_Load() {
    cmdPrint->setText(m_model.composeCaption());
    Command3->setText(m_model.previewCaption());
    Command3->setVisible(m_model.previewVisible());

    const auto addRow = [this](int k, const QString& name, const QString& address) {
        // A name is shown as typed: an "&" in it is no shortcut key.
        auto* box = new QCheckBox(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        box->setObjectName(QStringLiteral("c1[%1]").arg(k));
        auto* holder = new QLabel(address, this);
        holder->setObjectName(QStringLiteral("l1[%1]").arg(k));
        holder->setGeometry(twipsRect(420, 3630, 3675, 225));
        holder->hide();
        c1.push_back(box);
        l1.push_back(holder);
        return box;
    };
    // Row 0 is a hidden template placed above the top edge, so that box k always shows model row
    // k-1.
    QCheckBox* tmpl = addRow(0, QString(), QString());
    tmpl->setGeometry(twipsRect(60, -180, 2475, 285));
    tmpl->hide();

    const auto& rows = m_model.rows();
    // For example, the first recipient, rows[0], becomes c1[1] and l1[1], placed at boxTop(1).
    for (int k = 1; k <= int(rows.size()); ++k) {
        const dv::EmailRecipientRow& r = rows[size_t(k - 1)];
        QCheckBox* box = addRow(k, r.name, r.address);
        box->setGeometry(twipsRect(60, dv::EmailDialogModel::boxTop(k), 2475, 285));
        // A disabled row is also skipped by Select All and Deselect all.
        box->setEnabled(r.enabled());
        // toggled fires for Select All and Deselect all too, so Compose
        // always follows the boxes.
        connect(box, &QCheckBox::toggled, this, [this, k](bool on) {
            m_model.setChecked(k - 1, on);
            c1_Click();
        });
    }
    setFixedSize(dv::twipsToPixels(kWidth), dv::twipsToPixels(m_model.heightTwips()));
}

email2& email2::showFresh(Forms& forms) {
    // The old dialog is deleted first so that get builds a new one from the current ActiveManager;
    // when none is loaded, deleting the null pointer does nothing.
    delete forms.ifLoaded<email2>();
    email2& dialog = forms.get<email2>();
    Forms::show(dialog);
    return dialog;
}

email2& email2::showForTeam(Forms& forms) {
    forms.context().session.ActiveManager = 1;
    return showFresh(forms);
}

void email2::c1_Click() {
    cmdPrint->setEnabled(m_model.composeEnabled());
}

void email2::Command1_Click() {
    // Starts at 1 to skip the template. setChecked fires toggled only when the state changes, and
    // that updates the model and Compose.
    for (size_t k = 1; k < c1.size(); ++k)
        if (c1[k]->isEnabled())
            c1[k]->setChecked(true);
}

void email2::Command2_Click() {
    for (size_t k = 1; k < c1.size(); ++k)
        if (c1[k]->isEnabled())
            c1[k]->setChecked(false);
}

void email2::cmdPrint_Click() {
    bool composed = false;
    {
        // A failure message activates another window: the dialog must not
        // close under the running Compose, only after it.
        const QScopedValueRollback<bool> composing(m_composing, true);
        Hourglass busy;
        // The result decides whether the dialog closes: when composing fails, the dialog stays
        // open.
        composed = dv::composeEmail(m_model, m_context, dv::Asker(this));
    }
    if (composed)
        close();
}

void email2::Command3_Click() {
    // The wait cursor stays up while the page is handed to the desktop.
    Hourglass busy;
    dv::showOnDesktop(m_context.shell(), m_context.prompts(), dv::Asker(this), QStringLiteral("The page"),
                      m_context.session.ReportFile);
}

void email2::Form_Deactivate() {
    close();
}

void email2::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only another window of this program closes the dialog; switching to
    // another program (the browser of Preview) does not.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !m_composing) {
        QWidget* active = QApplication::activeWindow();
        // With no active window, focus has gone to another program, so the dialog stays open.
        if (active && active != this)
            Form_Deactivate();
    }
}

void email2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres the dialog's own rectangle, without its frame, on the available area; when that area
    // is empty, the dialog is not moved.
    if (const QRect available = m_context.screen().availableGeometry(); !available.isEmpty())
        move(available.center() - rect().center());
}
