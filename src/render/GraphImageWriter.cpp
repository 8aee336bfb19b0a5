/*
 * Renders a graph into a white RGB32 image and writes it to a path whose extension picks the
 * encoder: Qt's JPG or BMP writer, the GIF encoder or the WMF encoder. The bytes are written only
 * when encoding produced some, and then through an atomic file write.
 */
#include "render/GraphImageWriter.h"

#include "core/graphs/GraphImageSave.h"
#include "core/graphs/GraphModel.h"
#include "core/store/AtomicFile.h"
#include "render/GifEncoder.h"
#include "render/GraphPainter.h"
#include "render/WmfEncoder.h"

#include <QBuffer>
#include <QPainter>

namespace dv {

namespace {

// Runs Qt's image writer into a memory buffer; a failed save gives an empty array, which the
// caller treats as a failure.
QByteArray encodeWithQt(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        return QByteArray();
    return bytes;
}

} // namespace

QImage renderGraphImage(const GraphModel& graph, QSize size) {
    // Filled with white first, so anything drawGraph leaves unpainted stays white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawGraph(painter, graph, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

Status writeGraphImage(const GraphModel& graph, const QString& path) {
    const GraphImageKind kind = graphImageKind(path);
    if (kind == GraphImageKind::None)
        return Status::failure(QStringLiteral("A graph is written only as a JPG, GIF, BMP or WMF file."));
    const QImage image = renderGraphImage(graph);
    QByteArray bytes;
    QString error;
    switch (kind) {
    case GraphImageKind::Jpg:
        // Quality 90 on Qt's 0 to 100 scale; the -1 for BMP below means the writer's default.
        bytes = encodeWithQt(image, "JPG", 90);
        break;
    case GraphImageKind::Bmp:
        bytes = encodeWithQt(image, "BMP", -1);
        break;
    case GraphImageKind::Gif:
        bytes = encodeGif(image, &error);
        break;
    case GraphImageKind::Wmf:
        bytes = encodeWmf(image);
        break;
    case GraphImageKind::None:
        break;
    }
    if (bytes.isEmpty())
        return Status::failure(error.isEmpty() ? QStringLiteral("The picture could not be encoded.") : error);
    return writeFileAtomically(path, bytes);
}

} // namespace dv
