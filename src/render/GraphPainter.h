#pragma once

#include <QRectF>

class QPainter;

namespace dv {

class GraphModel;

// Draws the graph into a box of any painter: the window, a printer page, an
// image. Sizes follow the box, so one drawing serves every device, and
// nothing is drawn outside the box.
void drawGraph(QPainter& painter, const GraphModel& graph, const QRectF& box);

} // namespace dv
