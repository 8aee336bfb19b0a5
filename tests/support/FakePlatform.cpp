/*
 * Implements the scripted fakes. FakePrompts checks each shown message box against the next
 * expected one and returns that box's answer. FakeFileDialogs records requests and hands out
 * queued paths. FakePlatform builds every fake, keeps raw pointers to them for the tests, and
 * moves ownership out through platform().
 */
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace dv::test {

FakePrompts::~FakePrompts() {
    // Any expectation still queued here was never consumed by ask, so each one becomes a test
    // failure.
    for (const Expected& e : m_script)
        ADD_FAILURE() << "Scripted message box never shown: [" << e.title.toStdString() << "] "
                      << e.text.toStdString();
}

FakePrompts& FakePrompts::expect(const QString& title, const QString& text, Answer answer) {
    m_script.push_back({title, text, answer, std::nullopt});
    return *this;
}

FakePrompts& FakePrompts::expect(Icon icon, const QString& title, const QString& text, Answer answer) {
    m_script.push_back({title, text, answer, icon});
    return *this;
}

Prompts::Answer FakePrompts::ask(const Asker& asker, Icon icon, const QString& title, const QString& text,
                                 Buttons buttons) {
    // The box is recorded before the script is checked, so an unexpected box still appears in
    // shown.
    shown.push_back({icon, title, text, buttons, asker.window()});
    if (whileShown)
        whileShown(shown.back());
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected message box: [" << title.toStdString() << "] " << text.toStdString();
        // An unscripted box gets No for yes/no buttons and Cancel for anything else.
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo ? Answer::No : Answer::Cancel;
    }
    const Expected e = m_script.front();
    m_script.pop_front();
    EXPECT_EQ(e.title.toStdString(), title.toStdString());
    EXPECT_EQ(e.text.toStdString(), text.toStdString());
    // An expectation made without an icon accepts any icon.
    if (e.icon) {
        EXPECT_EQ(int(*e.icon), int(icon)) << "icon of: " << text.toStdString();
    }
    return e.answer;
}

std::optional<QString> FakeFileDialogs::next(const Asker& asker, const FileDialogRequest& request) {
    requests.push_back(request);
    askers.push_back(asker.window());
    if (whileShown)
        whileShown();
    // An empty queue answers as a cancelled dialog, and a queued nullopt does the same.
    if (answers.empty())
        return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> FakeFileDialogs::openFile(const Asker& asker, const FileDialogRequest& request) {
    return next(asker, request);
}
std::optional<QString> FakeFileDialogs::saveFile(const Asker& asker, const FileDialogRequest& request) {
    return next(asker, request);
}
std::optional<QString> FakeFileDialogs::chooseFolder(const Asker& asker, const FileDialogRequest& request) {
    return next(asker, request);
}

FakePlatform::FakePlatform(QDateTime now) {
    auto p = std::make_unique<FakePrompts>();
    auto f = std::make_unique<FakeFileDialogs>();
    auto s = std::make_unique<FakeShell>();
    auto m = std::make_unique<FakeMail>();
    auto h = std::make_unique<FakeHelp>();
    auto c = std::make_unique<FixedClock>(std::move(now));
    auto pr = std::make_unique<FakePrinter>();
    auto sc = std::make_unique<FixedScreen>();
    // The pointers are taken before the unique_ptrs move into m_owned; the objects themselves do
    // not move, so the pointers stay valid.
    prompts = p.get();
    files = f.get();
    shell = s.get();
    mail = m.get();
    help = h.get();
    clock = c.get();
    printer = pr.get();
    screen = sc.get();
    m_owned.prompts = std::move(p);
    m_owned.files = std::move(f);
    m_owned.shell = std::move(s);
    m_owned.mail = std::move(m);
    m_owned.help = std::move(h);
    m_owned.clock = std::move(c);
    m_owned.printer = std::move(pr);
    m_owned.screen = std::move(sc);
}

// Moves m_owned out, handing the fakes to the caller.
Platform FakePlatform::platform() { return std::move(m_owned); }

} // namespace dv::test
