/*
 * Backs the program's platform services with Qt and desktop tools: message boxes and file dialogs,
 * opening targets with the desktop's opener, composing mail with xdg-email, showing HTML help, and
 * reading the primary screen. Every box and dialog is made on the heap over dialogParent(asker),
 * run through runModal, and then deleted through a QPointer, so a dialog its parent already took
 * down is not deleted twice. makeQtPlatform builds the whole set, and the help service shares the
 * shell and prompts it is built with.
 */
#include "gui/platform/QtPlatform.h"

#include "gui/platform/DialogParent.h"
#include "gui/platform/QtPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>

namespace dv {

void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The desktop draws the title in its own, often bold, font, beside its
    // buttons: room for those is added to the title's own width.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // Example: a title 200 pixels wide in bold asks for 200 * 6 / 5 + 120 = 360 pixels. The spacer
    // goes in a new row below everything else and spans every column, so it widens the box without
    // moving any widget.
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 6 / 5 + 120;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

Prompts::Answer QtPrompts::ask(const Asker& asker, Icon icon, const QString& title, const QString& text,
                               Buttons buttons) {
    // On the heap: a window closing under its box takes the box along.
    QPointer<QMessageBox> box = new QMessageBox(dialogParent(asker));
    dressMessageBox(*box, icon, title, text, buttons);
    const int answer = runModal(*box);
    delete box.data();
    // Cancel, Close, Escape, any other button, and a box that was deleted while it ran (runModal
    // then gives Rejected) all come back as Cancel.
    switch (answer) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

void dressMessageBox(QMessageBox& box, Prompts::Icon icon, const QString& title, const QString& text,
                     Prompts::Buttons buttons) {
    using Icon = Prompts::Icon;
    using Buttons = Prompts::Buttons;
    // An empty title falls back to kAppTitle, so the title bar never stands blank.
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    // Texts carry names the user typed: a team called "<i>Hawks</i>" is
    // shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    // The same two buttons as YesNo, but Enter chooses No.
    case Buttons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    widenForTitle(box);
}

void QtPrompts::beep() { QApplication::beep(); }

std::optional<QString> QtFileDialogs::run(QFileDialog& dialog) {
    QPointer<QFileDialog> alive(&dialog);
    const bool accepted = runModal(dialog) == QDialog::Accepted;
    // A rejection, a dialog that is gone, or no selection gives no path; the dialog is read only
    // after both of the first checks pass.
    if (!accepted || alive.isNull() || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    // An empty first entry counts the same as no choice.
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtFileDialogs::openFile(const Asker& asker, const FileDialogRequest& request) {
    QPointer<QFileDialog> dialog =
        new QFileDialog(dialogParent(asker), request.title, request.initialFolder, request.filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const std::optional<QString> path = run(*dialog);
    delete dialog.data();
    return path;
}

std::optional<QString> QtFileDialogs::saveFile(const Asker& asker, const FileDialogRequest& request) {
    QPointer<QFileDialog> dialog =
        new QFileDialog(dialogParent(asker), request.title, request.initialFolder, request.filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!request.defaultSuffix.isEmpty())
        dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.confirmOverwrite)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    const std::optional<QString> path = run(*dialog);
    delete dialog.data();
    return path;
}

std::optional<QString> QtFileDialogs::chooseFolder(const Asker& asker, const FileDialogRequest& request) {
    QPointer<QFileDialog> dialog = new QFileDialog(dialogParent(asker), request.title, request.initialFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const std::optional<QString> path = run(*dialog);
    delete dialog.data();
    return path;
}

QtShell::QtShell(QString opener, int settleMs)
    : m_opener(std::move(opener)), m_settleMs(settleMs), m_waits(std::make_unique<QObject>()) {}

QtShell::~QtShell() = default;

// Example: exit code 1 gives "the desktop's opener ended with status 1"; a crash is reported
// whatever the exit code is.
QString QtShell::failureOf(int exitCode, bool crashed) {
    if (crashed)
        return QStringLiteral("the desktop's opener stopped unexpectedly");
    switch (exitCode) {
    case 0:
        return QString();
    case 2:
        return QStringLiteral("the file is not there");
    case 3:
        return QStringLiteral("no program on this desktop is set up to open it");
    case 4:
        return QStringLiteral("the program that opens it failed");
    default:
        return QStringLiteral("the desktop's opener ended with status %1").arg(exitCode);
    }
}

void QtShell::open(const QString& target, Failure failed) {
    // Anything with "://" in it, or starting with "mailto:", goes to the opener as it stands;
    // everything else counts as a file. Example: "notes.txt" becomes its absolute path under the
    // working directory.
    const bool address = target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"));
    // A file goes by its absolute path, which starts with "/" and so can
    // never be taken for one of the opener's options.
    const QString argument = address ? target : QFileInfo(target).absoluteFilePath();
    // The process has no parent. It deletes itself when it finishes, or when it fails to start,
    // since then no finished signal comes.
    auto* process = new QProcess;
    // What the opened program prints is not ours to keep.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    // The waits that report to the caller use m_waits as their context. When the shell is
    // destroyed, m_waits goes with it and Qt drops those connections, so `failed` is never called
    // after that.
    QObject* waits = m_waits.get();
    // The lambda captures a copy, so it does not read the shell's member, which may be gone by
    // then.
    const QString opener = m_opener;
    QObject::connect(process, &QProcess::errorOccurred, waits,
                     [failed, opener, process](QProcess::ProcessError error) {
                         // process->errorString() can still be read here because the other handler
                         // only schedules the deletion with deleteLater.
                         if (error == QProcess::FailedToStart && failed)
                             failed(QStringLiteral("the desktop's opener (%1) could not be started: %2")
                                        .arg(opener, process->errorString()));
                     });
    QObject::connect(process, &QProcess::finished, waits,
                     [failed](int exitCode, QProcess::ExitStatus status) {
                         const QString cause = failureOf(exitCode, status == QProcess::CrashExit);
                         if (!cause.isEmpty() && failed)
                             failed(cause);
                     });
    // Some desktops keep the opener until the opened program is closed: by
    // then the target has long been shown, and its end says nothing.
    QTimer::singleShot(m_settleMs, process,
                       [process, waits] { QObject::disconnect(process, nullptr, waits, nullptr); });
    // Every connection is made before start, so a failure to start is seen.
    process->start(m_opener, {argument});
}

// Blocks the caller: up to 5 seconds for xdg-email to start and up to 10 seconds for it to end.
Status XdgMail::compose(const MailMessage& message) {
    // The subject comes first, then the attachment, then one --to for each recipient; empty fields
    // add nothing.
    QStringList args;
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.attachment.isEmpty())
        args << QStringLiteral("--attach") << message.attachment;
    // Each address behind --to, so that one starting with "-" or "mailto:"
    // is taken as an address and never as an option or a whole message.
    for (const QString& recipient : message.recipients)
        args << QStringLiteral("--to") << recipient;
    auto* process = new QProcess;
    process->start(QStringLiteral("xdg-email"), args);
    if (!process->waitForStarted(5000)) {
        delete process;
        return Status::failure(QStringLiteral("The desktop's mail program could not be started."));
    }
    // Some mail programs keep xdg-email waiting until they are closed: once
    // it has run a while the message is taken as handed over, and the
    // process is left to end on its own instead of being killed.
    if (!process->waitForFinished(10000)) {
        // The process is left running with no parent, so this connection is the only thing that
        // deletes it.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return Status::success();
    }
    // A message counts as taken only on a normal exit with code 0.
    const bool taken = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    if (!taken)
        return Status::failure(QStringLiteral("The desktop's mail program did not take the message."));
    return Status::success();
}

HtmlHelp::HtmlHelp(Shell& shell, Prompts& prompts, QString helpFolder)
    : m_shell(shell), m_prompts(prompts), m_folder(std::move(helpFolder)) {}

// Example: topic 12 with the folder "/opt/help" gives "/opt/help/topic-12.html".
QString HtmlHelp::pageOf(int topic) const {
    return QDir(m_folder).filePath(QStringLiteral("topic-%1.html").arg(topic));
}

void HtmlHelp::showTopic(const Asker& asker, int topic) {
    showOnDesktop(m_shell, m_prompts, asker, QStringLiteral("The help page"), pageOf(topic));
}

QString defaultHelpFolder() {
    // Chosen only when it exists as a folder. The installed path after it is not checked.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/help");
    if (QFileInfo(beside).isDir())
        return beside;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dugvane/help");
}

QRect QtScreen::geometry() const {
    // When there is no primary screen the result is an empty QRect.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect QtScreen::availableGeometry() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

Platform makeQtPlatform(const QString& helpFolder) {
    Platform p;
    p.prompts = std::make_unique<QtPrompts>();
    p.files = std::make_unique<QtFileDialogs>();
    // The shell is kept local so that HtmlHelp can take a reference to it first. Moving a
    // unique_ptr keeps the object at the same address, so that reference stays good once the shell
    // is in p.shell.
    auto shell = std::make_unique<QtShell>();
    p.help = std::make_unique<HtmlHelp>(*shell, *p.prompts, helpFolder);
    p.shell = std::move(shell);
    p.mail = std::make_unique<XdgMail>();
    p.clock = std::make_unique<SystemClock>();
    p.printer = std::make_unique<QtPrinter>();
    p.screen = std::make_unique<QtScreen>();
    return p;
}

} // namespace dv
