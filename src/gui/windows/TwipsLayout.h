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
struct ControlSpec {
    const char* name;
    QString caption;
    int left;
    int top;
    int width;
    int height;
};

// Names and places an existing control by its row of the table.
void applySpec(QWidget& control, const ControlSpec& spec);
