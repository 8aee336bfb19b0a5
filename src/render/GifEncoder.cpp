/*
 * Encodes a QImage in memory as a single-frame GIF89a with giflib. The picture is first reduced to
 * an indexed image of at most 256 colours, and its colour table is padded to a power of two. The
 * screen descriptor, the image descriptor and each scan line are then written through a callback
 * that appends them to a QByteArray. On a failure return, the file handle's deleter closes the
 * file; on success it is closed explicitly so that the close's own error can be reported. Any
 * failure gives an empty array and a reason.
 */
#include "render/GifEncoder.h"

#include <gif_lib.h>

#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

namespace dv {

namespace {

// This is giflib's output callback. UserData is the QByteArray handed to EGifOpen, and returning
// the full length tells giflib that every byte was written.
int appendToBuffer(GifFileType* file, const GifByteType* data, int length) {
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct GifCloser {
    void operator()(GifFileType* file) const {
        // The close's error is dropped here, as this path only runs after an earlier failure has
        // already been reported.
        int error = 0;
        EGifCloseFile(file, &error);
    }
};

// The picture with at most 256 colours: the most frequent colours as they
// are (a graph has few, besides the shades at the edges of its text), every
// other colour as the nearest of them.
QImage toPalette(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    byCount.reserve(std::size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.value(), it.key());
    // The most frequent colours come first, and ties go to the lower RGB value, so the table does
    // not depend on the hash's order.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // Only 256 entries fit. For example, with 300 colours the 256 most frequent are kept and the
    // other 44 are mapped to their nearest.
    if (byCount.size() > 256)
        byCount.resize(256);
    QList<QRgb> table;
    QHash<QRgb, uchar> index;
    for (const auto& [count, colour] : byCount) {
        index.insert(colour, uchar(table.size()));
        table << colour;
    }
    // Searches the table in order by squared RGB distance, and on a tie the first entry wins. For
    // example, (10,10,10) is 300 away from both black and (20,20,20), and black wins if it comes
    // first.
    auto nearest = [&table](QRgb c) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < table.size(); ++i) {
            const long dr = qRed(c) - qRed(table[i]);
            const long dg = qGreen(c) - qGreen(table[i]);
            const long db = qBlue(c) - qBlue(table[i]);
            const long d = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return uchar(best);
    };
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = in[x] | 0xFF000000u;
            // Each colour not already in the table is searched for once and then cached, so a
            // colour repeated across the picture costs one search.
            auto found = index.constFind(c);
            if (found == index.cend())
                found = index.insert(c, nearest(c));
            out[x] = found.value();
        }
    }
    return indexed;
}

QString gifError(int code) {
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

QByteArray encodeGif(const QImage& image, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QByteArray();
    };
    // A GIF stores its width and height in 16 bits.
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return fail(QStringLiteral("The picture has no size a GIF can hold."));

    const QImage indexed = toPalette(image);
    QList<QRgb> table = indexed.colorTable();
    if (table.isEmpty() || table.size() > 256)
        return fail(QStringLiteral("The picture's colours could not be reduced to 256."));
    // A GIF colour map holds a power of two entries.
    int bits = 1;
    // For example, 5 colours give bits 3 and a map of 8 entries, with the last three black; a
    // single colour still gives bits 1 and a map of 2.
    while ((1 << bits) < table.size())
        ++bits;
    std::vector<GifColorType> colours(std::size_t(1) << bits, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[std::size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                   GifByteType(qBlue(table[i]))};

    QByteArray out;
    int code = 0;
    // The address of out is passed as user data, and appendToBuffer gathers the whole file into
    // it.
    std::unique_ptr<GifFileType, GifCloser> file(EGifOpen(&out, appendToBuffer, &code));
    if (!file)
        return fail(gifError(code));
    // Asks for the GIF89a header.
    EGifSetGifVersion(file.get(), true);
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
        GifMakeMapObject(int(colours.size()), colours.data()), &GifFreeMapObject);
    if (!map)
        return fail(QStringLiteral("Out of memory."));
    // Writes the colour resolution in bits, background index 0 and the global map. The one image
    // sits at 0,0, covers the whole screen, is not interlaced and has no local map.
    if (EGifPutScreenDesc(file.get(), indexed.width(), indexed.height(), bits, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(file.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR)
        return fail(gifError(file->Error));
    for (int y = 0; y < indexed.height(); ++y) {
        // EGifPutLine takes a non-const pointer to the row of palette indices.
        auto* line = const_cast<GifByteType*>(indexed.constScanLine(y));
        if (EGifPutLine(file.get(), line, indexed.width()) == GIF_ERROR)
            return fail(gifError(file->Error));
    }
    // The handle is released before closing so that the deleter does not close it a second time;
    // the close's own error can then be reported.
    GifFileType* raw = file.release();
    if (EGifCloseFile(raw, &code) == GIF_ERROR)
        return fail(gifError(code));
    return out;
}

} // namespace dv
