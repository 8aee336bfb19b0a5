#include "gui/windows/TwipsLayout.h"

#include "render/Twips.h"

#include <QWidget>

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(dv::twipsToPixels(left), dv::twipsToPixels(top), dv::twipsToPixels(width),
                 dv::twipsToPixels(height));
}

void placeTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twipsRect(left, top, width, height));
}

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    placeTwips(*control, left, top, width, height);
}

void applySpec(QWidget& control, const ControlSpec& spec) {
    control.setObjectName(QString::fromLatin1(spec.name));
    placeTwips(control, spec.left, spec.top, spec.width, spec.height);
}
