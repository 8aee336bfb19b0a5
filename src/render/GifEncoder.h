#pragma once

#include "core/base/Status.h"

#include <QByteArray>
#include <QImage>

namespace dv {

// The picture as a GIF89a file with one frame of at most 256 colours.
// Empty, with the reason in error, when it cannot be encoded.
QByteArray encodeGif(const QImage& image, QString* error);

} // namespace dv
