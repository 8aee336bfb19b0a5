/*
 * Draws a graph model as a bar or line chart into any painter's box, with every size worked out
 * from the box. drawGraph lays the box out from the top down: a centred title, then the bottom
 * text, then a plot whose left edge sits past the widest scale label and whose bottom sits above
 * the band of upright point labels. Bars, or the line's markers, follow the model's display order.
 * After its first check, drawGraph saves the painter and clips to the box, and restores it on each
 * later return. drawGraphInDevicePixels runs drawGraph with the painter's transform cleared.
 */
#include "render/GraphPainter.h"

#include "core/graphs/GraphModel.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace dv {

namespace {

const QColor kBackground(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kGrid(192, 192, 192);
const QColor kBar(0, 64, 192);
// The smallest text, in points; drawGraph turns it into device pixels with the device's dpi.
constexpr double kSmallestTextPoints = 8;

QFont graphFont(double pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    // The size is rounded to whole pixels and kept at 1 or more, since setPixelSize needs a
    // positive int: 0.4 pixels gives 1.
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

void drawBar(QPainter& painter, const QRectF& face) {
    painter.setPen(QPen(kInk, 0));
    painter.setBrush(kBar);
    painter.drawRect(face);
}

// Style 6: the values joined game to game, each marked; a point without a
// value breaks the line instead of dropping it to 0.
void drawLine(QPainter& painter, const std::vector<std::optional<QPointF>>& at, double marker) {
    // The line is a third of a marker wide, never under 1 pixel: markers of 7.2 give 2.4.
    painter.setPen(QPen(kBar, std::max(1.0, marker / 3)));
    for (std::size_t n = 1; n < at.size(); ++n) {
        // Only neighbours that both have a value are joined, so a missing point leaves a gap on
        // each side of it.
        if (at[n - 1] && at[n])
            painter.drawLine(*at[n - 1], *at[n]);
    }
    // Markers are drawn after every segment so the line never covers them; each is a square,
    // marker wide, centred on its point.
    painter.setPen(QPen(kInk, 0));
    painter.setBrush(kBar);
    for (const std::optional<QPointF>& p : at) {
        if (p)
            painter.drawRect(QRectF(p->x() - marker / 2, p->y() - marker / 2, marker, marker));
    }
}

} // namespace

void drawGraph(QPainter& painter, const GraphModel& graph, const QRectF& box, QSizeF coveredCorner) {
    // A box with no area, or with a NaN side, draws nothing and leaves the painter as it was.
    if (!(box.width() > 0) || !(box.height() > 0))
        return;
    painter.save();
    // A clip the caller already set is intersected, so the graph stays inside both.
    painter.setClipRect(box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(box, kBackground);

    const double unit = std::min(box.width() / 1.6, box.height()) / 40; // text height of a 473-pixel box: 12
    const double margin = unit;
    // A smaller box (the player graph's) keeps its text readable.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // At 96 dpi the floor is 8 × 96 / 72 ≈ 10.7 pixels, so a 200-pixel-tall box, whose unit is 5,
    // still gets 10.7-pixel text.
    const double textUnit = std::max(unit, kSmallestTextPoints * dpi / 72);
    // The title is the larger of 1.5 units and 1.25 text units: about 18 pixels in the 761 × 473
    // box.
    const QFont titleFont = graphFont(std::max(unit * 1.5, textUnit * 1.25), true);
    const QFont textFont = graphFont(textUnit, false);
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    const QFontMetricsF textMetrics(textFont, painter.device());

    double top = box.top() + margin;
    double bottom = box.bottom() - margin;

    painter.setPen(kInk);
    // A title of only spaces takes no room.
    if (!graph.GraphTitle().trimmed().isEmpty()) {
        painter.setFont(titleFont);
        const QRectF titleBox(box.left() + margin, top, box.width() - 2 * margin, titleMetrics.height());
        painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop,
                         titleMetrics.elidedText(graph.GraphTitle(), Qt::ElideRight, titleBox.width()));
        top += titleMetrics.height() + margin;
    }
    painter.setFont(textFont);
    // The corner counts as covered only when both of its sides are positive.
    const bool cornerCovered = coveredCorner.width() > 0 && coveredCorner.height() > 0;
    if (!graph.GraphBottomText().isEmpty()) {
        // Centred under the graph, it keeps as far from the left edge as
        // the covered corner reaches in from the right.
        const double side = cornerCovered ? std::max(margin, coveredCorner.width() + margin / 2) : margin;
        const QRectF bottomBox(box.left() + side, bottom - textMetrics.height(), box.width() - 2 * side,
                               textMetrics.height());
        if (bottomBox.width() > 0)
            painter.drawText(
                bottomBox, Qt::AlignHCenter | Qt::AlignBottom,
                textMetrics.elidedText(graph.GraphBottomText(), Qt::ElideRight, bottomBox.width()));
        // The bottom text's band is kept even when its box was too narrow to draw in.
        bottom -= textMetrics.height() + margin;
    }
    // The point labels and the plot stay above the covered corner.
    if (cornerCovered)
        bottom = std::min(bottom, box.bottom() - coveredCorner.height() - margin / 2);

    const GraphScale scale = graph.scale();
    const int steps = std::max(1, scale.steps());
    // The widest label over all steps + 1 scale values sets where the plot's left edge begins.
    double axisLabelWidth = 0;
    for (int i = 0; i <= steps; ++i)
        axisLabelWidth =
            std::max(axisLabelWidth, textMetrics.horizontalAdvance(graph.axisLabel(i * scale.step)));

    // Point labels stand upright under their bars, in a band as tall as the
    // longest of them, but never more than a quarter of the box.
    const std::vector<GraphPoint>& points = graph.points();
    double labelBand = 0;
    for (const GraphPoint& p : points)
        labelBand = std::max(labelBand, textMetrics.horizontalAdvance(p.label));
    // In a 473-pixel box the band is capped at about 118 pixels; longer labels are elided to fit
    // it below.
    labelBand = std::min(labelBand, box.height() / 4);

    const bool line = graph.styleCode() == kGraphStyleLine;
    // Only this rectangle's top left is used: starting half a text height down keeps the top scale
    // label, centred on its line, inside the box.
    const QRectF plot(box.left() + margin + axisLabelWidth + margin / 2, top + textMetrics.height() / 2, 0,
                      0);
    const double plotRight = box.right() - margin;
    // The half-margin gap under the axis is left only when some label takes room.
    const double plotBottom = bottom - labelBand - (labelBand > 0 ? margin / 2 : 0);
    const QRectF area(plot.topLeft(), QPointF(plotRight, plotBottom));
    // With no room left for the plot, the title and bottom text stay drawn, and the restore
    // matches the save above.
    if (area.width() <= 0 || area.height() <= 0) {
        painter.restore();
        return;
    }

    auto yOf = [&](double value) {
        // Values are clamped to 0..scale.top, so out-of-range values sit on the axis or at the
        // top; with a top of 100, a value of 25 lands a quarter of the way up.
        return area.bottom() - std::clamp(value, 0.0, scale.top) / scale.top * area.height();
    };

    for (int i = 0; i <= steps; ++i) {
        const double value = i * scale.step;
        const double y = yOf(value);
        // The zero line is drawn in ink, the others in grey.
        painter.setPen(QPen(i == 0 ? kInk : kGrid, 0));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(kInk);
        const QRectF labelBox(box.left() + margin, y - textMetrics.height() / 2, axisLabelWidth,
                              textMetrics.height());
        painter.drawText(labelBox, Qt::AlignRight | Qt::AlignVCenter, graph.axisLabel(value));
    }
    painter.setPen(QPen(kInk, 0));
    painter.drawLine(area.topLeft(), area.bottomLeft());

    const std::vector<int> order = graph.displayOrder();
    if (!order.empty()) {
        // Each shown point gets an equal slot: a 600-pixel plot with 10 points gives slots of 60
        // and bars 36 wide, centred in them.
        const double slot = area.width() / double(order.size());
        const double barWidth = slot * 0.6;
        std::vector<std::optional<QPointF>> linePoints(order.size());
        for (std::size_t n = 0; n < order.size(); ++n) {
            // The display order holds indexes into points, and each must be in range.
            const GraphPoint& p = points[std::size_t(order[n])];
            const double centre = area.left() + slot * (double(n) + 0.5);
            // A point without a value draws no bar and leaves its line entry empty, but its label
            // is still drawn.
            if (p.value) {
                const double y = yOf(*p.value);
                if (line)
                    linePoints[n] = QPointF(centre, y);
                else
                    drawBar(painter, QRectF(QPointF(centre - barWidth / 2, y),
                                            QPointF(centre + barWidth / 2, area.bottom())));
            }
            if (labelBand > 0 && !p.label.isEmpty()) {
                painter.save();
                // The origin goes just under the axis, shifted by half the glyph height so the
                // turned text is centred on its slot.
                painter.translate(centre + textMetrics.ascent() / 2 - textMetrics.descent() / 2,
                                  area.bottom() + margin / 2);
                painter.rotate(-90);
                painter.setPen(kInk);
                const QString shown = textMetrics.elidedText(p.label, Qt::ElideRight, labelBand);
                // After the quarter turn, drawing at minus the text's width ends the label at the
                // origin, so it reads upward and hangs down from the axis.
                painter.drawText(QPointF(-textMetrics.horizontalAdvance(shown), 0), shown);
                painter.restore();
            }
        }
        if (line)
            drawLine(painter, linePoints, std::clamp(slot * 0.3, 2.0, unit * 0.6));
    }
    painter.restore();
}

void drawGraphInDevicePixels(QPainter& painter, const GraphModel& graph, const QRectF& box) {
    painter.save();
    // With the transform cleared, the box is in device pixels and a page's fit scale no longer
    // applies; the restore gives that scale back for what is drawn next.
    painter.resetTransform();
    drawGraph(painter, graph, box);
    painter.restore();
}

} // namespace dv
