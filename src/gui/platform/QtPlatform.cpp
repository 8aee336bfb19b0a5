#include "gui/platform/QtPlatform.h"

#include "gui/platform/QtPrinter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>

namespace dv {

Prompts::Answer QtPrompts::ask(Icon icon, const QString& title, const QString& text, Buttons buttons) {
    QMessageBox box(QApplication::activeWindow());
    dressMessageBox(box, icon, title, text, buttons);
    switch (box.exec()) {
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
    case Buttons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
}

void QtPrompts::beep() { QApplication::beep(); }

std::optional<QString> QtFileDialogs::openFile(const FileDialogRequest& request) {
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, request.initialFolder,
                                     request.filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtFileDialogs::saveFile(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> QtFileDialogs::chooseFolder(const FileDialogRequest& request) {
    const QString path =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), request.title, request.initialFolder);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

bool QtShell::open(const QString& target) {
    const QUrl url = target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"))
                         ? QUrl(target)
                         : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}

Status XdgMail::compose(const MailMessage& message) {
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
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return Status::success();
    }
    const bool taken = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    if (!taken)
        return Status::failure(QStringLiteral("The desktop's mail program did not take the message."));
    return Status::success();
}

HtmlHelp::HtmlHelp(Shell& shell, Prompts& prompts, QString helpFolder)
    : m_shell(shell), m_prompts(prompts), m_folder(std::move(helpFolder)) {}

QString HtmlHelp::pageOf(int topic) const {
    return QDir(m_folder).filePath(QStringLiteral("topic-%1.html").arg(topic));
}

void HtmlHelp::showTopic(int topic) {
    const QString page = pageOf(topic);
    if (!m_shell.open(page))
        m_prompts.tell(Prompts::Icon::Information, QString(),
                       QStringLiteral("The help page could not be shown: no web browser is set up on this "
                                      "desktop. The page is ") +
                           QDir::toNativeSeparators(page));
}

QString defaultHelpFolder() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/help");
    if (QFileInfo(beside).isDir())
        return beside;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dugvane/help");
}

QRect QtScreen::geometry() const {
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
