#pragma once

#include <QImage>
#include <QSize>

// The program's own pictures, drawn here rather than shipped as files.

// The splash picture, 445 x 239 pixels, 24 bits a pixel; the about box shows
// it too.
QImage drawSplashPicture();

// The main window's work-area background: light grey with a quiet diamond in
// the middle.
QImage drawMainBackground(QSize size);

// The program's icon, a square of `side` pixels with a transparent ground: a
// ball on the infield, or the ball alone where the infield's bases would be
// specks (a title bar, a task bar).
QImage drawProgramIcon(int side);
