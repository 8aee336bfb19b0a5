#pragma once

#include "core/platform/Platform.h"

#include <QString>

class QMessageBox;

namespace dv {

class QtPrompts : public Prompts {
public:
    Answer ask(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    void beep() override;
};

// Title, text, icon and buttons of a message box; the text is shown as it
// is, never read as markup.
void dressMessageBox(QMessageBox& box, Prompts::Icon icon, const QString& title, const QString& text,
                     Prompts::Buttons buttons);

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FileDialogRequest& request) override;
};

class QtShell : public Shell {
public:
    bool open(const QString& target) override;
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
    void showTopic(int topic) override;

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
