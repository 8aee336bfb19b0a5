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
