#pragma once

#include <QByteArray>
#include <QImage>

namespace dv {

// The picture as a placeable Windows metafile: the placeable header, the
// metafile header, the window's origin and extent, the picture as one
// device-independent bitmap record (24 bits a pixel) and the end record.
// The picture is laid out at 96 units to the inch.
QByteArray encodeWmf(const QImage& image);

// The checksum of a placeable header: its first ten 16-bit words XORed.
quint16 placeableChecksum(const QByteArray& header);

} // namespace dv
