#pragma once

#include <QPixmap>

// The Lineup Manager's pictures, drawn in code.

// A square field seen from behind home plate, 360 pixels wide: grass, the
// brown infield, foul lines from home plate at the bottom to the sides, the
// bases and the pitcher's plate, where the position labels stand over them.
QPixmap fieldPicture();

// The window's light grey, finely grained background tile.
QPixmap grainTile();
