/*
 * Hosts a graph model: the model's onDraw schedules a repaint, imageWriter forwards to the render
 * library, and paintEvent draws the widget's whole rect, leaving the covered corner.
 */
#include "gui/widgets/GraphView.h"

#include "render/GraphImageWriter.h"
#include "render/GraphPainter.h"

#include <QPainter>

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    // Qt clears no background first, so drawGraph must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_graph.onDraw = [this] { update(); };
    m_graph.imageWriter = [](const dv::GraphModel& graph, const QString& path) {
        return dv::writeGraphImage(graph, path);
    };
}

void GraphView::setCoveredCorner(QSize size) {
    m_coveredCorner = size;
    update();
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    dv::drawGraph(painter, m_graph, QRectF(rect()), QSizeF(m_coveredCorner));
}
