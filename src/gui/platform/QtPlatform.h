#pragma once

#include "core/platform/Platform.h"

#include <QObject>
#include <QString>

#include <memory>

class QFileDialog;
class QMessageBox;

namespace dv {

// Each box stands over the window that asked (see dialogParent), which has
// the activation back when it is answered.
class QtPrompts : public Prompts {
public:
    Answer ask(const Asker& asker, Icon icon, const QString& title, const QString& text,
               Buttons buttons) override;
    void beep() override;
};

// A box for a short message is as narrow as its text, and the title bar
// would cut its title ("Du... all"): it is made wide enough for the title.
void widenForTitle(QMessageBox& box);

// Title, text, icon and buttons of a message box; the text is shown as it
// is, never read as markup, and the box is wide enough for its title.
void dressMessageBox(QMessageBox& box, Prompts::Icon icon, const QString& title, const QString& text,
                     Prompts::Buttons buttons);

// Each dialog stands over the window that asked (see dialogParent).
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const Asker& asker, const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const Asker& asker, const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const Asker& asker, const FileDialogRequest& request) override;

private:
    // The first selected file of the dialog once accepted.
    std::optional<QString> run(QFileDialog& dialog);
};

// Hands a target to the desktop through its opener (xdg-open), with an
// argument list and never a shell, and waits for the opener's exit status
// without holding up the program: its end is told by the event loop, and an
// opener still busy after `settleMs` has shown the target.
class QtShell : public Shell {
public:
    explicit QtShell(QString opener = QStringLiteral("xdg-open"), int settleMs = 10000);
    ~QtShell() override;
    void open(const QString& target, Failure failed) override;

    // What an opener's end means, in the user's words; empty for success.
    static QString failureOf(int exitCode, bool crashed);

private:
    QString m_opener;
    int m_settleMs;
    // Owns the waits: a shell that is gone tells nothing more.
    std::unique_ptr<QObject> m_waits;
};

// xdg-email, run with an argument list and never through a shell.
class XdgMail : public Mail {
public:
    Status compose(const MailMessage& message) override;
};

// The help topics are HTML pages installed with the program, opened in the
// desktop's browser.
class HtmlHelp : public Help {
public:
    HtmlHelp(Shell& shell, Prompts& prompts, QString helpFolder);
    // A page that cannot be shown (no browser) is said so, with its place.
    void showTopic(const Asker& asker, int topic) override;

    // The page of a topic: <help folder>/topic-<n>.html.
    QString pageOf(int topic) const;

private:
    Shell& m_shell;
    Prompts& m_prompts;
    QString m_folder;
};

// The primary screen; an empty rectangle when there is none.
class QtScreen : public Screen {
public:
    QRect geometry() const override;
    QRect availableGeometry() const override;
};

// The platform of the running program.
Platform makeQtPlatform(const QString& helpFolder);

// Where the help pages are: beside the program when built, else installed.
QString defaultHelpFolder();

} // namespace dv
