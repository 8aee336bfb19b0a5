#include "render/WmfEncoder.h"

#include <QtEndian>

namespace dv {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr quint16 kUnitsPerInch = 96;
constexpr quint16 kSetWindowOrg = 0x020B;
constexpr quint16 kSetWindowExt = 0x020C;
constexpr quint16 kStretchDib = 0x0F43;
constexpr quint32 kSourceCopy = 0x00CC0020;

class Writer {
public:
    void word(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    }
    void dword(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    void put32At(qsizetype at, quint32 v) { qToLittleEndian(v, bytes.data() + at); }
    QByteArray bytes;
};

} // namespace

quint16 placeableChecksum(const QByteArray& header) {
    quint16 sum = 0;
    for (int i = 0; i < 10 && 2 * i + 1 < header.size(); ++i)
        sum ^= qFromLittleEndian<quint16>(header.constData() + 2 * i);
    return sum;
}

QByteArray encodeWmf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || width > 32767 || height > 32767)
        return QByteArray();

    Writer w;
    // Placeable header: key, handle, bounds, units per inch, reserved, checksum.
    w.dword(kPlaceableKey);
    w.word(0);
    w.word(0);
    w.word(0);
    w.word(quint16(width));
    w.word(quint16(height));
    w.word(kUnitsPerInch);
    w.dword(0);
    w.word(placeableChecksum(w.bytes));

    const qsizetype headerAt = w.bytes.size();
    w.word(1);      // in a file
    w.word(9);      // header words
    w.word(0x0300); // version
    w.dword(0);     // file size in words, filled in below
    w.word(0);      // objects
    w.dword(0);     // largest record in words, filled in below
    w.word(0);

    w.dword(5);
    w.word(kSetWindowOrg);
    w.word(0);
    w.word(0);
    w.dword(5);
    w.word(kSetWindowExt);
    w.word(quint16(height));
    w.word(quint16(width));

    const quint32 rowBytes = (quint32(width) * 3 + 3) & ~3u;
    const quint32 dibBytes = 40 + rowBytes * quint32(height);
    const quint32 dibRecordWords = 3 + 2 + 1 + 8 + dibBytes / 2;
    w.dword(dibRecordWords);
    w.word(kStretchDib);
    w.dword(kSourceCopy);
    w.word(0); // colours are RGB values
    w.word(quint16(height));
    w.word(quint16(width));
    w.word(0);
    w.word(0);
    w.word(quint16(height));
    w.word(quint16(width));
    w.word(0);
    w.word(0);
    // The bitmap: its info header, then the rows from the bottom up in
    // blue-green-red order, each padded to four bytes.
    w.dword(40);
    w.dword(quint32(width));
    w.dword(quint32(height));
    w.word(1);
    w.word(24);
    w.dword(0);
    w.dword(rowBytes * quint32(height));
    w.dword(3780); // 96 to the inch, in pixels a metre
    w.dword(3780);
    w.dword(0);
    w.dword(0);
    QByteArray row(qsizetype(rowBytes), '\0');
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = char(line[3 * x + 2]);
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
        w.bytes.append(row);
    }

    w.dword(3);
    w.word(0); // end of the metafile

    const quint32 metafileWords = quint32((w.bytes.size() - headerAt) / 2);
    w.put32At(headerAt + 6, metafileWords);
    w.put32At(headerAt + 12, dibRecordWords);
    return w.bytes;
}

} // namespace dv
