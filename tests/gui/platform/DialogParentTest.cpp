#include "gui/platform/QtPlatform.h"
#include "gui/platform/QtPrinter.h"
#include "gui/support/Activation.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using dv::Asker;
using dv::test::becomesActive;

namespace {

// Once a modal dialog of ours is up, notes its parent and rejects it; asked
// again from the event loop until one is, with a bound, so that the test
// never waits on the dialog.
void answerWhenUp(QPointer<QWidget>& parent, bool& answered, QWidget* before, int triesLeft = 1000) {
    QTimer::singleShot(0, qApp, [&parent, &answered, before, triesLeft] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == before || !dialog->isVisible()) {
            if (triesLeft > 0)
                answerWhenUp(parent, answered, before, triesLeft - 1);
            return;
        }
        parent = dialog->parentWidget();
        answered = true;
        dialog->reject();
    });
}

struct Windows {
    Windows() {
        for (QWidget* w : {&a, &b}) {
            w->resize(200, 100);
            w->show();
        }
        a.setWindowTitle(QStringLiteral("A"));
        b.setWindowTitle(QStringLiteral("B"));
    }
    QWidget a;
    QWidget b;
    QPushButton* control = new QPushButton(&a);
};

} // namespace

// Each box stands over the window that asked, even when another window has
// the activation, as a callback or a timer may ask while the coach is in
// another window. A modal window in front takes the box, as nothing behind
// it can be answered; an asker that is gone or out of sight (hidden,
// minimized) leaves the choice to the activation.
TEST(DialogParent, EachDialogStandsOverTheWindowThatAskedOrWhatIsInFront) {
    dv::QtPrompts prompts;
    dv::QtFileDialogs files;
    dv::QtPrinter printer;
    const struct Seam {
        const char* name;
        std::function<void(const Asker&)> ask;
    } seams[] = {
        {"message box",
         [&](const Asker& asker) {
             prompts.ask(asker, dv::Prompts::Icon::Question, QStringLiteral("Asked"), QStringLiteral("Yes?"),
                         dv::Prompts::Buttons::YesNo);
         }},
        {"open dialog", [&](const Asker& asker) { (void)files.openFile(asker, dv::FileDialogRequest{}); }},
        {"save dialog", [&](const Asker& asker) { (void)files.saveFile(asker, dv::FileDialogRequest{}); }},
        {"folder dialog",
         [&](const Asker& asker) { (void)files.chooseFolder(asker, dv::FileDialogRequest{}); }},
        {"printer dialog", [&](const Asker& asker) { (void)printer.choosePrinter(asker); }},
    };
    enum class Expect { A, B, Modal };
    const struct Case {
        const char* name;
        // Sets the scene and names the asker.
        std::function<Asker(Windows&, std::unique_ptr<QWidget>& gone, QDialog& modal)> scene;
        Expect parent;
    } cases[] = {
        {"asked by A while B is active", [](Windows& w, auto&, auto&) { return Asker(&w.a); }, Expect::A},
        {"asked by a control of A", [](Windows& w, auto&, auto&) { return Asker(w.control); }, Expect::A},
        {"asked by no window", [](Windows&, auto&, auto&) { return Asker(); }, Expect::B},
        {"asked by a window since deleted",
         [](Windows&, std::unique_ptr<QWidget>& gone, auto&) {
             gone = std::make_unique<QWidget>();
             gone->show();
             const Asker asker(gone.get());
             gone.reset();
             return asker;
         },
         Expect::B},
        {"asked by a hidden window",
         [](Windows& w, auto&, auto&) {
             w.a.hide();
             return Asker(&w.a);
         },
         Expect::B},
        {"asked by a minimized window",
         [](Windows& w, auto&, auto&) {
             w.a.showMinimized();
             return Asker(&w.a);
         },
         Expect::B},
        {"asked by A under a modal window",
         [](Windows& w, auto&, QDialog& modal) {
             modal.setWindowModality(Qt::ApplicationModal);
             modal.show();
             return Asker(&w.a);
         },
         Expect::Modal},
    };
    for (const Seam& seam : seams) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(seam.name) + ", " + c.name);
            Windows w;
            QDialog modal(&w.b);
            std::unique_ptr<QWidget> gone;
            const Asker asker = c.scene(w, gone, modal);
            if (!modal.isVisible()) {
                ASSERT_TRUE(becomesActive(w.b));
            }
            QPointer<QWidget> parent;
            bool answered = false;
            answerWhenUp(parent, answered, modal.isVisible() ? &modal : nullptr);
            seam.ask(asker);
            ASSERT_TRUE(answered) << "no dialog came up";
            QWidget* expected = c.parent == Expect::A ? &w.a : c.parent == Expect::B ? &w.b : &modal;
            EXPECT_EQ(parent.data(), expected)
                << "stood over " << (parent ? parent->windowTitle().toStdString() : std::string("nothing"));
        }
    }
}
