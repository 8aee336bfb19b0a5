/*
 * Converts rectangles given in twips into pixels and places controls by them. applyPlace also sets
 * the control's objectName from the table row, so the row's name is how the control is found
 * afterwards.
 */
#include "gui/windows/TwipsLayout.h"

#include "render/Twips.h"

#include <QWidget>

// Each of the four values is converted on its own, so the width in pixels is not taken from the
// converted right edge.
QRect twipsRect(int left, int top, int width, int height) {
    return QRect(dv::twipsToPixels(left), dv::twipsToPixels(top), dv::twipsToPixels(width),
                 dv::twipsToPixels(height));
}

void placeTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twipsRect(left, top, width, height));
}

// The control is dereferenced without a check, so it must already exist.
void placeTwips(QWidget* control, int left, int top, int width, int height) {
    placeTwips(*control, left, top, width, height);
}

void applyPlace(QWidget& control, const ControlPlace& place) {
    control.setObjectName(QString::fromLatin1(place.name));
    placeTwips(control, place.left, place.top, place.width, place.height);
}
