#include "gui/lineup/FieldPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kSide = 360;
// Each base lies just below its position label (the labels' places are
// fractions of the picture).
const QPointF kHome(180, 322);
const QPointF kFirst(266, 236);
const QPointF kSecond(180, 150);
const QPointF kThird(94, 236);
const QPointF kMound(180, 236);

void base(QPainter& p, QPointF centre) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF(
        {centre + QPointF(0, -6), centre + QPointF(6, 0), centre + QPointF(0, 6), centre + QPointF(-6, 0)}));
}

} // namespace

QPixmap fieldPicture() {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(QColor(34, 110, 40)); // beyond the fence
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The outfield grass: a fan from home plate out to the fence.
    QPainterPath fair;
    fair.moveTo(kHome);
    fair.lineTo(kHome + QPointF(-300, -300));
    fair.arcTo(QRectF(kHome.x() - 320, kHome.y() - 320, 640, 640), 135, -90);
    fair.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 150, 60));
    p.drawPath(fair);

    // The infield dirt, then its grass square inside the base paths.
    p.setBrush(QColor(160, 110, 60));
    p.drawEllipse(QPointF(180, 222), 116, 112);
    p.setBrush(QColor(66, 160, 66));
    p.drawPolygon(QPolygonF({kHome + QPointF(0, -14), kFirst + QPointF(-14, 0), kSecond + QPointF(0, 14),
                             kThird + QPointF(14, 0)}));
    p.setBrush(QColor(160, 110, 60));
    p.drawEllipse(kMound, 12, 12);
    p.drawEllipse(kHome, 20, 16);

    // Foul lines from home plate to the sides.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(kHome, kHome + QPointF(-180, -180));
    p.drawLine(kHome, kHome + QPointF(180, -180));

    base(p, kFirst);
    base(p, kSecond);
    base(p, kThird);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(kMound.x() - 5, kMound.y() - 1.5, 10, 3));
    p.drawPolygon(QPolygonF({kHome + QPointF(-5, -4), kHome + QPointF(5, -4), kHome + QPointF(5, 1),
                             kHome + QPointF(0, 5), kHome + QPointF(-5, 1)}));
    return pixmap;
}

QPixmap grainTile() {
    constexpr int kTile = 64;
    QImage image(kTile, kTile, QImage::Format_RGB32);
    // A fixed pattern of slightly lighter and darker dots on light grey.
    quint32 seed = 12345;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int shade = 200 + int((seed >> 16) % 17) - 8;
            image.setPixel(x, y, qRgb(shade, shade, shade));
        }
    }
    return QPixmap::fromImage(image);
}
