#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace dv {

class GraphModel;

// Draws the graph into a box of any painter: the window, a printer page, an
// image. Sizes follow the box, so one drawing serves every device, and
// nothing is drawn outside the box. Its text is never smaller than the
// windows' own 8 points on the device, however small the box.
// A window that lays controls over the box's bottom right corner names
// their size as coveredCorner: the graph leaves that corner empty.
void drawGraph(QPainter& painter, const GraphModel& graph, const QRectF& box, QSizeF coveredCorner = {});

// The same into a box in the device's own pixels, whatever scale the painter
// carries: a printed page places its graph by fractions of the printable
// pixels, while its text may be drawn smaller to fit the paper.
void drawGraphInDevicePixels(QPainter& painter, const GraphModel& graph, const QRectF& box);

} // namespace dv
