#pragma once

#include "core/graphs/GraphComponent.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace dv {

// One bar: its label and, once given, its value.
struct GraphPoint {
    QString label;
    std::optional<double> value;
};

// The value axis as drawn: from 0 to top in steps of step.
struct GraphScale {
    double top = 1;
    double step = 1;
    int steps() const;
};

// The graph component without a window: it keeps what the callers set and
// works out the order of the bars and the value axis; the render library
// draws it and the window repaints when told to draw.
class GraphModel : public GraphComponent {
public:
    GraphModel() = default;
    GraphModel(const GraphModel&) = delete;
    GraphModel& operator=(const GraphModel&) = delete;

    QString GraphTitle() const override { return m_title; }
    void setGraphTitle(const QString& title) override;
    QString GraphBottomText() const override { return m_bottomText; }
    void setGraphBottomText(const QString& text) override;
    void setGraphPointCount(int count) override;
    void setGraphCurrentPoint(int point) override;
    void setGraphPointValue(double value) override;
    void setGraphPointValue(const QString& formatted) override;
    void setGraphPointLabel(const QString& label) override;
    void setGraphPointLabelAt(int point, const QString& label) override;
    void setGraphYFormat(const QString& format) override { m_yFormat = format; }
    void setGraphYMax(int maximum) override { m_yMax = maximum; }
    int GraphBarOrder() const override { return m_barOrder; }
    void setGraphBarOrder(int order) override;
    void setGraphStyleCode(int style) override;
    void setGraphImageFile(const QString& path) override { m_imageFile = path; }
    Status setGraphAction(int action) override;
    GraphError setPrintDevice(PageSurface* page) override;
    GraphError setPrintInfo(int index, double value) override;
    GraphError setDrawMode(int mode) override;
    // 1 starts a refill: the points lose their values, so a point the new
    // series gives no value shows none rather than an earlier series' value.
    void setGraphRefillFlag(int value) override;
    void setGraphRefillMark(int value) override { m_refillMark = value; }
    void setGraphPointSetting(int value) override { m_pointSetting = value; }
    int GraphSaveSetting() const override { return m_saveSetting; }
    void setGraphSaveSetting(int value) override { m_saveSetting = value; }
    void setGraphSaveFlag(int value) override { m_saveFlag = value; }

    // What the drawing reads.
    const std::vector<GraphPoint>& points() const { return m_points; }
    const QString& yFormat() const { return m_yFormat; }
    int yMax() const { return m_yMax; }
    int styleCode() const { return m_style; }
    const QString& imageFile() const { return m_imageFile; }
    // Action 2 came after the last write: the next file is a metafile.
    bool metafileReady() const { return m_metafileReady; }

    // The points' indexes (0-based) left to right: as given, or largest value
    // first with equal values in the order given and points without a value last.
    std::vector<int> displayOrder() const;
    // An axis that holds every value and the maximum set, and is never empty.
    GraphScale scale() const;
    // A number on the value axis in the Y format.
    QString axisLabel(double value) const;

    // Told when the graph is to be drawn anew: on the draw actions and when
    // the title or the bottom text changes.
    std::function<void()> onDraw;
    // Writes the image file of action 6; set by whoever can draw.
    std::function<Status(const GraphModel& graph, const QString& path)> imageWriter;

private:
    GraphPoint* current();
    void drawn();

    QString m_title;
    QString m_bottomText;
    std::vector<GraphPoint> m_points;
    int m_currentPoint = 0;
    QString m_yFormat;
    int m_yMax = 0;
    int m_barOrder = kBarOrderGiven;
    int m_style = 3;
    QString m_imageFile;
    bool m_metafileReady = false;
    PageSurface* m_printDevice = nullptr;
    std::array<double, 10> m_printInfo{};
    int m_refillFlag = 0;
    int m_refillMark = 0;
    int m_pointSetting = 0;
    int m_saveSetting = 0;
    int m_saveFlag = 0;
};

} // namespace dv
