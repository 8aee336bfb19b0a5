#pragma once

#include "core/platform/Platform.h"
#include "support/RecordingPageSurface.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace dv::test {

// A script of the message boxes a test expects, in order, with the answer to
// give each. An unexpected box fails the test; a scripted one never shown
// fails it at tear-down.
class FakePrompts : public Prompts {
public:
    struct Expected {
        QString title;
        QString text;
        Answer answer;
        std::optional<Icon> icon;
    };
    struct Shown {
        Icon icon;
        QString title;
        QString text;
        Buttons buttons;
        // The window that asked, null for none; compared, never used, as
        // it may be gone.
        QObject* asker = nullptr;
    };

    ~FakePrompts() override;

    FakePrompts& expect(const QString& title, const QString& text, Answer answer = Answer::Ok);
    FakePrompts& expect(Icon icon, const QString& title, const QString& text, Answer answer = Answer::Ok);

    Answer ask(const Asker& asker, Icon icon, const QString& title, const QString& text,
               Buttons buttons) override;
    void beep() override { ++beeps; }

    bool allShown() const { return m_script.empty(); }

    std::vector<Shown> shown;
    int beeps = 0;
    // Runs while each box is up, before it is answered: what a test reads
    // then is what the user sees behind the box, and a real-display test
    // shows a real modal window there, as the desktop would.
    std::function<void(const Shown&)> whileShown;

private:
    std::deque<Expected> m_script;
};

// Queued answers of the file dialogs; nothing queued means cancel.
class FakeFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const Asker& asker, const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const Asker& asker, const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const Asker& asker, const FileDialogRequest& request) override;

    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogRequest> requests;
    // The window that asked for each request, as FakePrompts::Shown::asker.
    std::vector<QObject*> askers;
    // Run while a dialog is "up", as FakePrompts::whileShown.
    std::function<void()> whileShown;

private:
    std::optional<QString> next(const Asker& asker, const FileDialogRequest& request);
};

// Records each target. A hand-over fails with `cause` when succeed is false:
// at once, or, with `later`, when the test calls endPending(), as the
// desktop's opener does when it ends after open has returned.
class FakeShell : public Shell {
public:
    void open(const QString& target, Failure failed) override {
        opened << target;
        if (succeed)
            return;
        if (later)
            pending.push_back(std::move(failed));
        else if (failed)
            failed(cause);
    }
    void endPending() {
        std::vector<Failure> ending;
        ending.swap(pending);
        for (const Failure& failed : ending) {
            if (failed)
                failed(cause);
        }
    }
    QStringList opened;
    bool succeed = true;
    bool later = false;
    QString cause = QStringLiteral("no program on this desktop is set up to open it");
    std::vector<Failure> pending;
};

class FakeMail : public Mail {
public:
    Status compose(const MailMessage& message) override {
        sent.push_back(message);
        return failWith.isEmpty() ? Status::success() : Status::failure(failWith);
    }
    std::vector<MailMessage> sent;
    QString failWith;
};

class FakeHelp : public Help {
public:
    void showTopic(const Asker&, int topic) override { topics.push_back(topic); }
    std::vector<int> topics;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }

private:
    QDateTime m_now;
};

// A screen of a fixed size, with a panel along its bottom edge.
class FixedScreen : public Screen {
public:
    QRect geometry() const override { return whole; }
    QRect availableGeometry() const override { return available; }
    QRect whole{0, 0, 1280, 1024};
    QRect available{0, 0, 1280, 984};
};

// Every fake at once. platform() hands the fakes over to an AppContext; the
// pointers stay valid for scripting and checking while that context lives.
class FakePlatform {
public:
    explicit FakePlatform(QDateTime now = QDateTime(QDate(2004, 6, 10), QTime(12, 0)));

    Platform platform();

    FakePrompts* prompts;
    FakeFileDialogs* files;
    FakeShell* shell;
    FakeMail* mail;
    FakeHelp* help;
    FixedClock* clock;
    FakePrinter* printer;
    FixedScreen* screen;

private:
    Platform m_owned;
};

} // namespace dv::test
