#pragma once

#include <QRect>

namespace dv {

// The screen windows are placed on, in pixels.
class Screen {
public:
    virtual ~Screen() = default;
    // The whole screen.
    virtual QRect geometry() const = 0;
    // What is left once the desktop's panels are taken off.
    virtual QRect availableGeometry() const = 0;
};

} // namespace dv
