/*
 * Paints the program's pictures with QPainter into fresh images: the splash picture, the main
 * window's background and the icon at any size. A flat ball and a filled diamond serve the large
 * pictures, and a shaded ball with clipped seams and a grass infield serve the icon. Each public
 * function creates its image, fills its ground, calls its helpers and ends the painter before
 * returning the image.
 */
#include "gui/app/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A ball with its two seams, centred on c.
void drawBall(QPainter& p, QPointF c, qreal r) {
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree. The left seam spans -60 to 60 degrees of an
    // ellipse centred r left of the ball, and the right seam spans 120 to 240 degrees of one
    // centred r right, so both bow inward to 0.4 r from the centre.
    p.setPen(QPen(QColor(200, 30, 40), std::max<qreal>(1.0, r / 12)));
    p.drawArc(QRectF(c.x() - r * 1.6, c.y() - r, r * 1.2, r * 2), -60 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() + r * 0.4, c.y() - r, r * 1.2, r * 2), 120 * 16, 120 * 16);
}

// The infield: a diamond with its bases, home plate at the bottom.
void drawDiamond(QPainter& p, QPointF home, qreal side, const QColor& line, const QColor& fill) {
    // h is side over the square root of 2, so each baseline, h across and h up, is side long; a
    // side of 110 gives an h of about 77.8.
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

// The icon's ball. Its seams stay inside the outline; a ball big enough to
// show them gets the seams' stitches, a small one a bolder seam that still
// reads as red on white.
void drawIconBall(QPainter& p, QPointF c, qreal r) {
    // The outline is drawn on a radius shrunk by half its width, so the stroke's outer edge stays
    // at r.
    const qreal outline = std::max<qreal>(1.0, r / 18);
    QRadialGradient shade(c - QPointF(r, r) * 0.35, r * 1.4);
    shade.setColorAt(0.0, QColor(255, 255, 255));
    shade.setColorAt(1.0, QColor(212, 208, 196));
    p.setPen(QPen(QColor(90, 90, 90), outline));
    p.setBrush(shade);
    p.drawEllipse(c, r - outline / 2, r - outline / 2);

    // Clipping to the inside of the outline trims the seams, whose ellipses reach past the ball.
    QPainterPath inside;
    inside.addEllipse(c, r - outline, r - outline);
    p.save();
    p.setClipPath(inside);
    p.setBrush(Qt::NoBrush);
    const QColor red(200, 30, 40);
    // The ball on a 64-pixel icon has radius 18.56 and gets stitches; the one on a 32-pixel icon
    // has 9.28 and does not. On the infield, stitches start at 56 pixels.
    const bool stitched = r >= 16;
    const QPen seamPen(stitched ? red.lighter(115) : red,
                       stitched ? std::max<qreal>(1.0, r / 24) : std::max<qreal>(1.5, r / 6), Qt::SolidLine,
                       Qt::RoundCap);
    const QPen stitchPen(red, std::max<qreal>(1.0, r / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    constexpr double kPi = std::numbers::pi;
    for (const int side : {-1, 1}) {
        // Each seam is part of an ellipse centred beyond the ball's edge,
        // bowed towards the middle.
        const QPointF centre(c.x() + side * r * 1.2, c.y());
        const qreal rx = r * 0.85;
        const qreal ry = r;
        // For side 1 the seam's innermost point, at t = 0, lies 0.35 r right of the centre, and
        // its ends at t = ±π/2 lie 1.2 r out, beyond the edge. The left seam mirrors this.
        const auto at = [&](double t) {
            return centre + QPointF(-side * rx * std::cos(t), ry * std::sin(t));
        };
        QPainterPath seam(at(-kPi / 2));
        for (int k = 1; k <= 36; ++k)
            seam.lineTo(at(-kPi / 2 + kPi * k / 36));
        p.setPen(seamPen);
        p.drawPath(seam);
        if (!stitched)
            continue;
        p.setPen(stitchPen);
        const qreal half = r * 0.13;
        const qreal lean = r * 0.07;
        // Eleven stitches are tried on each seam, at t from -5π/16 to 5π/16.
        for (int k = -5; k <= 5; ++k) {
            const double t = k * kPi / 16;
            const QPointF point = at(t);
            // A stitch the outline would cut in half is left out.
            if (std::hypot(point.x() - c.x(), point.y() - c.y()) + half > r * 0.92)
                continue;
            // along is the derivative of at(t), the seam's direction there, made a unit vector;
            // across is that turned a quarter turn.
            QPointF along(side * rx * std::sin(t), ry * std::cos(t));
            along /= std::hypot(along.x(), along.y());
            const QPointF across(-along.y(), along.x());
            // Each stitch is a V whose ends lie half to either side of the seam, set back by lean,
            // with its point lean ahead. For r = 20 that is 2.6 and 1.4 pixels.
            p.drawPolyline(QPolygonF({point + across * half - along * lean, point + along * lean,
                                      point - across * half - along * lean}));
        }
    }
    p.restore();
}

// The icon's infield: a diamond of grass filling the square, its baselines
// and bases in white.
void drawIconInfield(QPainter& p, qreal side) {
    // The grass diamond's corners touch the square's edge midpoints, pulled in by half the edge
    // pen so the stroke stays inside. At 64 pixels the edge is 2 and the reach 31.
    const qreal edge = std::max<qreal>(1.0, side / 32);
    const QPointF mid(side / 2, side / 2);
    const auto diamond = [&mid](qreal reach) {
        return QPolygonF({mid + QPointF(0, reach), mid + QPointF(reach, 0), mid + QPointF(0, -reach),
                          mid + QPointF(-reach, 0)});
    };
    QLinearGradient grass(0, 0, 0, side);
    grass.setColorAt(0.0, QColor(92, 170, 74));
    grass.setColorAt(1.0, QColor(38, 112, 44));
    p.setPen(QPen(QColor(24, 74, 30), edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(grass);
    p.drawPolygon(diamond(side / 2 - edge / 2));

    const qreal reach = side * 0.36;
    // bases[0] is home at the bottom, then first on the right, second at the top and third on the
    // left, in the order the lambda lists them.
    const QPolygonF bases = diamond(reach);
    p.setPen(QPen(QColor(250, 250, 245), std::max<qreal>(1.0, side / 36)));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(bases);
    // A base stands on its corner, as the infield's square does.
    const qreal bag = std::max<qreal>(1.5, side / 20);
    p.setPen(QPen(QColor(120, 120, 110), std::max<qreal>(0.5, side / 128)));
    p.setBrush(QColor(255, 255, 255));
    for (int k = 1; k <= 3; ++k) {
        const QPointF base = bases[k];
        p.drawPolygon(QPolygonF({base + QPointF(0, bag), base + QPointF(bag, 0), base + QPointF(0, -bag),
                                 base + QPointF(-bag, 0)}));
    }
    const QPointF home = bases[0];
    // Home plate is a pentagon whose point faces down, away from the infield.
    p.drawPolygon(QPolygonF({home + QPointF(-bag, -bag), home + QPointF(bag, -bag), home + QPointF(bag, 0),
                             home + QPointF(0, bag), home + QPointF(-bag, 0)}));
}

} // namespace

QImage drawSplashPicture() {
    QImage image(445, 239, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The stops at 0.55 and 0.56 put a sharp horizon about 131 pixels down, sky above and grass
    // below.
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
    // expandedTo keeps the image at least 1 by 1 for an empty size.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB888);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(image.width(), image.height()) * 0.35;
    // Home sits 0.72 side below the middle and the diamond rises about 1.41 side, so it is nearly
    // centred. For 800 by 600, side is 210 and home is at y 451.2.
    const QPointF home(image.width() / 2.0, image.height() / 2.0 + side * 0.72);
    drawDiamond(p, home, side, QColor(176, 176, 176), QColor(186, 186, 186));
    p.end();
    return image;
}

QImage drawProgramIcon(int side) {
    // n is at least 1, so a side of 0 or less still gives a one-pixel image.
    const int n = std::max(side, 1);
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Below 32 pixels the bases would be specks: the ball alone fills the
    // square.
    if (n >= 32) {
        drawIconInfield(p, n);
        drawIconBall(p, QPointF(n / 2.0, n / 2.0), n * 0.29);
    } else {
        drawIconBall(p, QPointF(n / 2.0, n / 2.0), n / 2.0);
    }
    p.end();
    return image;
}
