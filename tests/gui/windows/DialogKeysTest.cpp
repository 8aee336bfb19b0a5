/*
 * Tests DialogKeys, which is installed on a dialog and given a default button, a cancel button and
 * boxes that keep Enter for themselves. SmallDialog builds a throwaway dialog whose buttons record
 * each press in order. The table-driven test sets the focus, may hide or disable a button, sends
 * one key and compares the recorded presses with the one expected. The second test gives the
 * default as a callback asked on each Enter, and checks that Escape closes a dialog that has no
 * cancel button.
 */
#include "gui/windows/DialogKeys.h"
#include "gui/support/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

namespace {

// A dialog of three buttons and a box, each button counting its presses.
struct SmallDialog {
    SmallDialog() {
        dialog = new QWidget(nullptr, Qt::Dialog);
        // Closing deletes the dialog, which is how the Escape test sees the QPointer turn null
        // once the deferred deletes are delivered.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(dialog);
        // Looping over the members' addresses lets one loop create and wire all three; the lambda
        // keeps the address, so *b reads the button when it is clicked.
        for (QPushButton** b : {&ok, &other, &cancel}) {
            *b = new QPushButton(dialog);
            layout->addWidget(*b);
            QObject::connect(*b, &QPushButton::clicked, [this, b] { pressed << *b; });
        }
        box = new QLineEdit(dialog);
        ownEnter = new QLineEdit(dialog);
        layout->addWidget(box);
        layout->addWidget(ownEnter);
        // It hides itself, as a year entry does once taken: the focus moves
        // on before the key comes up to the dialog.
        QObject::connect(ownEnter, &QLineEdit::returnPressed, [this] {
            // A null entry marks the box's own Enter, which the "own" case compares against a list
            // holding just nullptr.
            pressed << nullptr;
            ownEnter->hide();
        });
        dialog->show();
    }
    // Deleting through the QPointer does nothing when the dialog already deleted itself, as after
    // Escape with no cancel button.
    ~SmallDialog() { delete dialog.data(); }

    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        dv::test::pressKey(*dialog, code, modifiers);
    }

    QPointer<QWidget> dialog;
    QPushButton* ok = nullptr;
    QPushButton* other = nullptr;
    QPushButton* cancel = nullptr;
    QLineEdit* box = nullptr;
    QLineEdit* ownEnter = nullptr;
    QList<QPushButton*> pressed; // null: the box's own Enter
};

TEST(DialogKeys, EnterPressesTheFocusedButtonElseTheDefaultAndEscapeTheCancelButton) {
    enum class Focus { Ok, Other, Box, OwnEnter };
    enum class Change { None, DefaultHidden, DefaultDisabled, CancelDisabled };
    struct Case {
        const char* name;
        Focus focus;
        Change change;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* pressed; // "ok", "other", "cancel", "own" or "" for nothing
    };
    const Case cases[] = {
        {"Enter in a box presses the default", Focus::Box, Change::None, Qt::Key_Return, {}, "ok"},
        {"Enter of the keypad too", Focus::Box, Change::None, Qt::Key_Enter, Qt::KeypadModifier, "ok"},
        {"Enter presses a focused button", Focus::Other, Change::None, Qt::Key_Return, {}, "other"},
        {"a box that takes Enter keeps it", Focus::OwnEnter, Change::None, Qt::Key_Return, {}, "own"},
        {"a hidden default is not pressed", Focus::Box, Change::DefaultHidden, Qt::Key_Return, {}, ""},
        {"a disabled default is not pressed", Focus::Box, Change::DefaultDisabled, Qt::Key_Return, {}, ""},
        {"Ctrl+Enter is not ours", Focus::Box, Change::None, Qt::Key_Return, Qt::ControlModifier, ""},
        {"Escape presses the cancel button", Focus::Other, Change::None, Qt::Key_Escape, {}, "cancel"},
        {"a disabled cancel is not pressed", Focus::Box, Change::CancelDisabled, Qt::Key_Escape, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDialog d;
        // Each case gets a fresh dialog and installation, so a press in one case cannot show up in
        // the next.
        DialogKeys::install(*d.dialog).setDefault(d.ok).setCancel(d.cancel).leaveEnterTo(*d.ownEnter);
        switch (c.change) {
        case Change::None:
            break;
        case Change::DefaultHidden:
            d.ok->hide();
            break;
        case Change::DefaultDisabled:
            d.ok->setEnabled(false);
            break;
        case Change::CancelDisabled:
            d.cancel->setEnabled(false);
            break;
        }
        // The array follows the order of Focus, so int(c.focus) picks the widget, e.g. Focus::Box
        // is 2 and gives d.box.
        QWidget* const focus[] = {d.ok, d.other, d.box, d.ownEnter};
        focus[int(c.focus)]->setFocus();
        d.key(c.key, c.modifiers);
        const std::map<QString, QPushButton*> names = {
            {"ok", d.ok}, {"other", d.other}, {"cancel", d.cancel}};
        // An empty expected name means no button may be recorded at all.
        const QString expected = QString::fromLatin1(c.pressed);
        if (expected.isEmpty())
            EXPECT_TRUE(d.pressed.isEmpty());
        else if (expected == QLatin1String("own"))
            EXPECT_EQ(d.pressed, QList<QPushButton*>{nullptr});
        else
            EXPECT_EQ(d.pressed, QList<QPushButton*>{names.at(expected)});
        // No case may close the dialog, not even Escape pressing the cancel button.
        EXPECT_FALSE(d.dialog.isNull());
    }
}

TEST(DialogKeys, EscapeClosesADialogWithoutACancelButtonAndADefaultMayFollowItsState) {
    SmallDialog d;
    QPushButton* current = d.ok;
    // The lambda reads current by reference, so the second Enter presses other: the default is
    // asked again at each Enter.
    DialogKeys::install(*d.dialog).setDefault([&current] { return current; });
    d.box->setFocus();
    d.key(Qt::Key_Return);
    current = d.other;
    d.key(Qt::Key_Return);
    EXPECT_EQ(d.pressed, (QList<QPushButton*>{d.ok, d.other}));

    d.key(Qt::Key_Escape);
    // Deletion on close is deferred; delivering DeferredDelete now makes it happen before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.dialog.isNull());
}

} // namespace
