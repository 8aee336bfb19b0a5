#pragma once

#include "core/graphs/GraphModel.h"

#include <QStringList>

#include <optional>

namespace dv::test {

// The graph component of the tests: every call is logged as one line of
// text ("GraphTitle = HITS", "GraphAction = 3") and then goes to a real
// model, so reads give back what was set. Action 6 writes no file: it
// succeeds unless writeFailure is set.
class RecordingGraph : public GraphComponent {
public:
    QString GraphTitle() const override { return model.GraphTitle(); }
    void setGraphTitle(const QString& title) override;
    QString GraphBottomText() const override { return model.GraphBottomText(); }
    void setGraphBottomText(const QString& text) override;
    void setGraphPointCount(int count) override;
    void setGraphCurrentPoint(int point) override;
    void setGraphPointValue(double value) override;
    void setGraphPointValue(const QString& formatted) override;
    void setGraphPointLabel(const QString& label) override;
    void setGraphPointLabelAt(int point, const QString& label) override;
    void setGraphYFormat(const QString& format) override;
    void setGraphYMax(int maximum) override;
    int GraphBarOrder() const override { return model.GraphBarOrder(); }
    void setGraphBarOrder(int order) override;
    void setGraphStyleCode(int style) override;
    void setGraphImageFile(const QString& path) override;
    Status setGraphAction(int action) override;
    GraphError setPrintDevice(PageSurface* page) override;
    GraphError setPrintInfo(int index, double value) override;
    GraphError setDrawMode(int mode) override;
    void setGraphRefillFlag(int value) override;
    void setGraphRefillMark(int value) override;
    void setGraphPointSetting(int value) override;
    int GraphSaveSetting() const override { return model.GraphSaveSetting(); }
    void setGraphSaveSetting(int value) override;
    void setGraphSaveFlag(int value) override;

    // The lines logged since the last clear.
    QStringList log;
    // The lines that begin with any of the given roles, in order.
    QStringList only(const QStringList& roles) const;
    // Where the calls end up.
    GraphModel model;
    // Makes action 6 fail with this reason.
    std::optional<QString> writeFailure;
    // Makes the print entries fail with this error number.
    GraphError printError = 0;

private:
    void add(const QString& role, const QString& value);
};

} // namespace dv::test
