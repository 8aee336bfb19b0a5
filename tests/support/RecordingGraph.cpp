/*
 * Logs each graph call as one text line and then passes it to the real model, so tests can check
 * both the order of calls and the resulting state. Every setter builds its line through add,
 * except the per-point label, which puts its index between the role and the equals sign. The write
 * action never reaches the model. Print entries skip the model when printError is set, yet every
 * call is logged before that check, so failed calls still show in the log.
 */
#include "support/RecordingGraph.h"

#include "core/stats/StatTexts.h"

namespace dv::test {

namespace {
// Wraps text in double quotes without escaping, so an empty title logs as "" and is still visible
// in the line.
QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

void RecordingGraph::add(const QString& role, const QString& value) {
    log << role + QStringLiteral(" = ") + value;
}

QStringList RecordingGraph::only(const QStringList& roles) const {
    QStringList kept;
    for (const QString& line : log) {
        // The role is everything before the first space, so "GraphPointLabelAt 2 = "A"" gives
        // GraphPointLabelAt. Roles must match whole, not as prefixes, so GraphPoint selects
        // nothing.
        const QString role = line.section(QLatin1Char(' '), 0, 0);
        if (roles.contains(role))
            kept << line;
    }
    return kept;
}

void RecordingGraph::setGraphTitle(const QString& title) {
    add(QStringLiteral("GraphTitle"), quoted(title));
    model.setGraphTitle(title);
}

void RecordingGraph::setGraphBottomText(const QString& text) {
    add(QStringLiteral("GraphBottomText"), quoted(text));
    model.setGraphBottomText(text);
}

void RecordingGraph::setGraphPointCount(int count) {
    add(QStringLiteral("GraphPointCount"), QString::number(count));
    model.setGraphPointCount(count);
}

void RecordingGraph::setGraphCurrentPoint(int point) {
    add(QStringLiteral("GraphCurrentPoint"), QString::number(point));
    model.setGraphCurrentPoint(point);
}

void RecordingGraph::setGraphPointValue(double value) {
    add(QStringLiteral("GraphPointValue"), plainDouble(value));
    model.setGraphPointValue(value);
}

void RecordingGraph::setGraphPointValue(const QString& formatted) {
    add(QStringLiteral("GraphPointValue"), quoted(formatted));
    model.setGraphPointValue(formatted);
}

void RecordingGraph::setGraphPointLabel(const QString& label) {
    add(QStringLiteral("GraphPointLabel"), quoted(label));
    model.setGraphPointLabel(label);
}

void RecordingGraph::setGraphPointLabelAt(int point, const QString& label) {
    // The index goes after the role word, so only() still picks these lines by GraphPointLabelAt.
    log << QStringLiteral("GraphPointLabelAt %1 = %2").arg(point).arg(quoted(label));
    model.setGraphPointLabelAt(point, label);
}

void RecordingGraph::setGraphYFormat(const QString& format) {
    add(QStringLiteral("GraphYFormat"), quoted(format));
    model.setGraphYFormat(format);
}

void RecordingGraph::setGraphYMax(int maximum) {
    add(QStringLiteral("GraphYMax"), QString::number(maximum));
    model.setGraphYMax(maximum);
}

void RecordingGraph::setGraphBarOrder(int order) {
    add(QStringLiteral("GraphBarOrder"), QString::number(order));
    model.setGraphBarOrder(order);
}

void RecordingGraph::setGraphStyleCode(int style) {
    add(QStringLiteral("GraphStyleCode"), QString::number(style));
    model.setGraphStyleCode(style);
}

void RecordingGraph::setGraphImageFile(const QString& path) {
    add(QStringLiteral("GraphImageFile"), quoted(path));
    model.setGraphImageFile(path);
}

Status RecordingGraph::setGraphAction(int action) {
    add(QStringLiteral("GraphAction"), QString::number(action));
    // The write action is answered here and the model is never called, so no image file is
    // written. Any other action returns the model's own status.
    if (action == kGraphActionWrite)
        return writeFailure ? Status::failure(*writeFailure) : Status::success();
    return model.setGraphAction(action);
}

GraphError RecordingGraph::setPrintDevice(PageSurface* page) {
    // Logged under the PrintInfo role as entry 1, beside the numbered entries of setPrintInfo, so
    // filtering on PrintInfo shows the device and the entries together in call order.
    add(QStringLiteral("PrintInfo"), page ? QStringLiteral("1 page") : QStringLiteral("1 none"));
    // A nonzero printError is returned in place of the model's result, and the model is not
    // called.
    return printError ? printError : model.setPrintDevice(page);
}

GraphError RecordingGraph::setPrintInfo(int index, double value) {
    add(QStringLiteral("PrintInfo"), QStringLiteral("%1 %2").arg(index).arg(plainDouble(value)));
    return printError ? printError : model.setPrintInfo(index, value);
}

GraphError RecordingGraph::setDrawMode(int mode) {
    add(QStringLiteral("DrawMode"), QString::number(mode));
    return printError ? printError : model.setDrawMode(mode);
}

void RecordingGraph::setGraphRefillFlag(int value) {
    add(QStringLiteral("GraphRefillFlag"), QString::number(value));
    model.setGraphRefillFlag(value);
}

void RecordingGraph::setGraphRefillMark(int value) {
    add(QStringLiteral("GraphRefillMark"), QString::number(value));
    model.setGraphRefillMark(value);
}

void RecordingGraph::setGraphPointSetting(int value) {
    add(QStringLiteral("GraphPointSetting"), QString::number(value));
    model.setGraphPointSetting(value);
}

void RecordingGraph::setGraphSaveSetting(int value) {
    add(QStringLiteral("GraphSaveSetting"), QString::number(value));
    model.setGraphSaveSetting(value);
}

void RecordingGraph::setGraphSaveFlag(int value) {
    add(QStringLiteral("GraphSaveFlag"), QString::number(value));
    model.setGraphSaveFlag(value);
}

} // namespace dv::test
