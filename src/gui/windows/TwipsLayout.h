#pragma once

#include <QRect>
#include <QString>

#include <initializer_list>

class QWidget;

// Window layouts are given in twips, as their control tables are; every
// control is placed through here so the numbers stay greppable.
QRect twipsRect(int left, int top, int width, int height);
void placeTwips(QWidget& control, int left, int top, int width, int height);
void placeTwips(QWidget* control, int left, int top, int width, int height);

// One row of a window's control table: the control's own name, its caption
// and its rectangle in twips. A builder that reads like the table makes a
// misplaced control easy to find.
struct ControlPlace {
    const char* name;
    QString caption;
    int left;
    int top;
    int width;
    int height;
};

// Names and places an existing control by its row of the table.
void applyPlace(QWidget& control, const ControlPlace& place);

// Creates a control from its row: named, placed, and given the row's caption
// when it has one and the control shows a text. A box of several lines lets
// Tab and Shift+Tab move on and back as every other box does: a coach
// tabbing through a window never means to type a tab into the notes.
template <typename W> W* makeControl(QWidget* parent, const ControlPlace& place) {
    auto* control = new W(parent);
    applyPlace(*control, place);
    if constexpr (requires { control->setText(place.caption); }) {
        if (!place.caption.isEmpty())
            control->setText(place.caption);
    }
    if constexpr (requires { control->setTabChangesFocus(true); })
        control->setTabChangesFocus(true);
    return control;
}

// A row of a window's table that fills one of the window's members.
template <typename W, typename Window> struct ControlRow {
    W* Window::*member;
    ControlPlace place;
};

// Creates the controls of a table into their members, in the table's order.
template <typename W, typename Window>
void makeControls(Window& window, std::initializer_list<ControlRow<W, Window>> rows) {
    for (const ControlRow<W, Window>& row : rows)
        window.*row.member = makeControl<W>(&window, row.place);
}
