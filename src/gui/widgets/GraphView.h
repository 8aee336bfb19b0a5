#pragma once

#include "core/graphs/GraphModel.h"

#include <QWidget>

// The graph component on a window: it owns the graph's model, repaints when
// the model is told to draw, and writes image files through the render
// library.
class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);

    dv::GraphModel& graph() { return m_graph; }
    const dv::GraphModel& graph() const { return m_graph; }

    // The size of the controls that the window lays over the graph's bottom
    // right corner; the graph leaves that corner empty.
    void setCoveredCorner(QSize size);
    QSize coveredCorner() const { return m_coveredCorner; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    dv::GraphModel m_graph;
    QSize m_coveredCorner;
};
