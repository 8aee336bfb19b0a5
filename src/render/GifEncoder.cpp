#include "render/GifEncoder.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace dv {

namespace {

int appendToBuffer(GifFileType* file, const GifByteType* data, int length) {
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct GifCloser {
    void operator()(GifFileType* file) const {
        int error = 0;
        EGifCloseFile(file, &error);
    }
};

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
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return fail(QStringLiteral("The picture has no size a GIF can hold."));

    const QImage indexed =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither | Qt::ColorOnly);
    QList<QRgb> table = indexed.colorTable();
    if (table.isEmpty() || table.size() > 256)
        return fail(QStringLiteral("The picture's colours could not be reduced to 256."));
    // A GIF colour map holds a power of two entries.
    int bits = 1;
    while ((1 << bits) < table.size())
        ++bits;
    std::vector<GifColorType> colours(std::size_t(1) << bits, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[std::size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                   GifByteType(qBlue(table[i]))};

    QByteArray out;
    int code = 0;
    std::unique_ptr<GifFileType, GifCloser> file(EGifOpen(&out, appendToBuffer, &code));
    if (!file)
        return fail(gifError(code));
    EGifSetGifVersion(file.get(), true);
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
        GifMakeMapObject(int(colours.size()), colours.data()), &GifFreeMapObject);
    if (!map)
        return fail(QStringLiteral("Out of memory."));
    if (EGifPutScreenDesc(file.get(), indexed.width(), indexed.height(), bits, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(file.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR)
        return fail(gifError(file->Error));
    for (int y = 0; y < indexed.height(); ++y) {
        auto* line = const_cast<GifByteType*>(indexed.constScanLine(y));
        if (EGifPutLine(file.get(), line, indexed.width()) == GIF_ERROR)
            return fail(gifError(file->Error));
    }
    GifFileType* raw = file.release();
    if (EGifCloseFile(raw, &code) == GIF_ERROR)
        return fail(gifError(code));
    return out;
}

} // namespace dv
