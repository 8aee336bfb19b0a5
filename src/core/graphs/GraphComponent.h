#pragma once

#include "core/base/Status.h"

#include <QString>

namespace dv {

class PageSurface;

// A call the component refused: its error number, 0 when it went through.
using GraphError = int;

// The graph component as the graph windows drive it: one role per call, in
// the order the callers send them. The series code and the saves talk only
// to this, so tests can log the calls and windows can hold the real model.
class GraphComponent {
public:
    // Error numbers of refused calls.
    static constexpr GraphError kInvalidValue = 380;
    static constexpr GraphError kPrintFailed = 482;

    virtual ~GraphComponent() = default;

    virtual QString GraphTitle() const = 0;
    virtual void setGraphTitle(const QString& title) = 0;
    virtual QString GraphBottomText() const = 0;
    virtual void setGraphBottomText(const QString& text) = 0;

    virtual void setGraphPointCount(int count) = 0;
    // From 1: the point the next value or label is for.
    virtual void setGraphCurrentPoint(int point) = 0;
    virtual void setGraphPointValue(double value) = 0;
    // A value already formatted; the empty text leaves the point without one.
    virtual void setGraphPointValue(const QString& formatted) = 0;
    virtual void setGraphPointLabel(const QString& label) = 0;
    virtual void setGraphPointLabelAt(int point, const QString& label) = 0;

    // "" or "#.00".
    virtual void setGraphYFormat(const QString& format) = 0;
    virtual void setGraphYMax(int maximum) = 0;
    // 1 the order given, 11 largest first.
    virtual int GraphBarOrder() const = 0;
    virtual void setGraphBarOrder(int order) = 0;
    // 3 or 6.
    virtual void setGraphStyleCode(int style) = 0;

    virtual void setGraphImageFile(const QString& path) = 0;
    // 3 draws what was set so far; 2 readies a metafile; 6 writes the image
    // file in the kind its extension names.
    virtual Status setGraphAction(int action) = 0;

    // Entry 1 of the print information: the page the graph is printed on.
    virtual GraphError setPrintDevice(PageSurface* page) = 0;
    // Entries 2 to 5: the box's left, top, width and height; 6 to 9 the
    // page's scale left, top, width and height; all in device pixels.
    virtual GraphError setPrintInfo(int index, double value) = 0;
    // 5 prints the graph into the box on the page under way.
    virtual GraphError setDrawMode(int mode) = 0;

    // Settings sent around a refill, a load and a save.
    virtual void setGraphRefillFlag(int value) = 0;
    virtual void setGraphRefillMark(int value) = 0;
    virtual void setGraphPointSetting(int value) = 0;
    virtual int GraphSaveSetting() const = 0;
    virtual void setGraphSaveSetting(int value) = 0;
    virtual void setGraphSaveFlag(int value) = 0;
};

// The actions and settings with a meaning of their own.
// Bars, and the values joined by a line with a marker at each point.
inline constexpr int kGraphStyleBars = 3;
inline constexpr int kGraphStyleLine = 6;
inline constexpr int kGraphActionDraw = 3;
inline constexpr int kGraphActionMetafile = 2;
inline constexpr int kGraphActionWrite = 6;
inline constexpr int kDrawModePrint = 5;
inline constexpr int kBarOrderGiven = 1;
inline constexpr int kBarOrderLargestFirst = 11;

} // namespace dv
