#include "gui/app/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// A ball with its two seams, centred on c.
void drawBall(QPainter& p, QPointF c, qreal r) {
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 30, 40), std::max<qreal>(1.0, r / 12)));
    p.drawArc(QRectF(c.x() - r * 1.6, c.y() - r, r * 1.2, r * 2), -60 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() + r * 0.4, c.y() - r, r * 1.2, r * 2), 120 * 16, 120 * 16);
}

// The infield: a diamond with its bases, home plate at the bottom.
void drawDiamond(QPainter& p, QPointF home, qreal side, const QColor& line, const QColor& fill) {
    const qreal h = side / 1.41421356;
    const QPointF first(home.x() + h, home.y() - h);
    const QPointF second(home.x(), home.y() - 2 * h);
    const QPointF third(home.x() - h, home.y() - h);
    p.setPen(QPen(line, 2));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF({home, first, second, third}));
    p.setBrush(line);
    for (QPointF base : {first, second, third})
        p.drawRect(QRectF(base.x() - 4, base.y() - 4, 8, 8));
    p.drawEllipse(QPointF(home.x(), home.y() - h), 5, 5); // the mound
}

} // namespace

QImage drawSplashPicture() {
    QImage image(445, 239, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 239);
    sky.setColorAt(0.0, QColor(40, 90, 160));
    sky.setColorAt(0.55, QColor(120, 170, 220));
    sky.setColorAt(0.56, QColor(40, 130, 50));
    sky.setColorAt(1.0, QColor(20, 90, 30));
    p.fillRect(image.rect(), sky);

    drawDiamond(p, QPointF(330, 228), 110, QColor(245, 245, 235), QColor(170, 120, 70));
    drawBall(p, QPointF(85, 150), 44);

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"), 34, QFont::Bold);
    title.setPixelSize(46);
    p.setFont(title);
    p.drawText(QRectF(150, 18, 285, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dugvane"));
    QFont sub(QStringLiteral("Sans Serif"));
    sub.setPixelSize(20);
    p.setFont(sub);
    p.drawText(QRectF(152, 74, 285, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("for Baseball"));
    sub.setPixelSize(13);
    p.setFont(sub);
    p.drawText(QRectF(10, 212, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 6.531"));
    p.end();
    return image;
}

QImage drawMainBackground(QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB888);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(image.width(), image.height()) * 0.35;
    const QPointF home(image.width() / 2.0, image.height() / 2.0 + side * 0.72);
    drawDiamond(p, home, side, QColor(176, 176, 176), QColor(186, 186, 186));
    p.end();
    return image;
}
