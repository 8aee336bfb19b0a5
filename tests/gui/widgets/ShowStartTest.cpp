#include "gui/widgets/ShowStart.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kLong = QStringLiteral("Upper Valley North Harbor Hawks         ");

// A window with a plain box, an editable combo box and a button to pass the
// focus on to, as the managers have them.
struct Window {
    Window() {
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItem(kLong);
        next = new QPushButton(QStringLiteral("Next"), &window);
        for (QWidget* w :
             {static_cast<QWidget*>(box), static_cast<QWidget*>(combo), static_cast<QWidget*>(next)})
            layout->addWidget(w);
        box->setFixedWidth(60);
        combo->setFixedWidth(80);
        ShowStart::installInside(window);
        window.show();
        QApplication::setActiveWindow(&window);
        next->setFocus();
    }
    QWidget window;
    QLineEdit* box;
    QComboBox* combo;
    QPushButton* next;
};

} // namespace

TEST(ShowStart, ABoxFilledByTheProgramShowsItsStartAlsoAfterATabPassesThrough) {
    Window w;
    struct Case {
        const char* name;
        QLineEdit* box;
        QWidget* focusTarget; // what a Tab gives the focus to
        std::function<void(const QString&)> fill;
    };
    const Case cases[] = {
        {"line box", w.box, w.box, [&](const QString& t) { w.box->setText(t); }},
        {"combo box", w.combo->lineEdit(), w.combo, [&](const QString& t) { w.combo->setEditText(t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill(kLong);
        EXPECT_EQ(c.box->cursorPosition(), 0);
        // The same text set again moves the cursor without changing the text.
        c.box->setCursorPosition(5);
        c.fill(kLong);
        EXPECT_EQ(c.box->cursorPosition(), 0);

        // A Tab in selects the whole text; a Tab out leaves the start in view.
        c.focusTarget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.box->hasFocus());
        c.box->selectAll();
        w.next->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(c.box->hasFocus());
        EXPECT_EQ(c.box->cursorPosition(), 0);
        EXPECT_FALSE(c.box->hasSelectedText());
        EXPECT_EQ(c.box->text(), kLong) << "only the view moves";
    }
}

TEST(ShowStart, TheUserTypingInTheBoxKeepsHisCursor) {
    Window w;
    for (QLineEdit* box : {w.box, w.combo->lineEdit()}) {
        SCOPED_TRACE(box == w.box ? "line box" : "combo box");
        (box == w.box ? static_cast<QWidget*>(box) : static_cast<QWidget*>(w.combo))
            ->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box->hasFocus());
        box->clear();
        box->insert(QStringLiteral("Northfield River Cats"));
        EXPECT_EQ(box->cursorPosition(), 21);
        box->setCursorPosition(10);
        EXPECT_EQ(box->cursorPosition(), 10);

        // Another window or a popup takes the focus for a while: the cursor
        // is where the user left it when he comes back.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box == w.box ? static_cast<QWidget*>(box) : static_cast<QWidget*>(w.combo),
                                &away);
        EXPECT_EQ(box->cursorPosition(), 10);
        w.next->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->cursorPosition(), 0);
    }
}
