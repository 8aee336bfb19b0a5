/*
 * Implements the windowless graph component. Setters store the title, the bottom text, the points
 * and the settings, and a 1-based current point picks which point the value and label setters
 * change. Title and text changes and the two draw actions call onDraw, and the write action hands
 * the model to imageWriter. Printing needs setPrintDevice, then setPrintInfo, then setDrawMode
 * with the print mode.
 */
#include "core/graphs/GraphModel.h"

#include "core/platform/PageSurface.h"
#include "core/stats/StatTexts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dv {

namespace {
// More points than a 16-bit count can name are refused.
constexpr int kMaxPoints = 32767;

// The first of 1, 2, 2.5 and 5 times a power of ten that is not below raw.
double niceStep(double raw) {
    // Needs raw above 0. Raw 7 tries 1, 2, 2.5 and 5 times 1 and gets 10; raw 0.3 gets 0.5.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * magnitude >= raw * (1 - 1e-12))
            return factor * magnitude;
    }
    return 10 * magnitude;
}
} // namespace

int GraphScale::steps() const {
    // The 1e-9 keeps a quotient that should be whole, such as 10 / 2.5 = 4, from flooring to 3.
    return int(std::floor(top / step + 1e-9));
}

// The texts show as soon as they are set: a save shows its own title while
// the Save dialog is up.
void GraphModel::setGraphTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    drawn();
}

void GraphModel::setGraphBottomText(const QString& text) {
    if (text == m_bottomText)
        return;
    m_bottomText = text;
    drawn();
}

void GraphModel::setGraphPointCount(int count) {
    // Out-of-range counts change nothing. Resize keeps the lower points with their labels and
    // values.
    if (count < 0 || count > kMaxPoints)
        return;
    m_points.resize(std::size_t(count));
    // A current point past the new end falls back to 0, meaning none is selected.
    if (m_currentPoint > count)
        m_currentPoint = 0;
}

void GraphModel::setGraphCurrentPoint(int point) {
    if (point >= 1 && point <= int(m_points.size()))
        m_currentPoint = point;
}

GraphPoint* GraphModel::current() {
    // Null when no point is selected or the index is past the end, so the per-point setters then
    // do nothing.
    if (m_currentPoint < 1 || m_currentPoint > int(m_points.size()))
        return nullptr;
    return &m_points[std::size_t(m_currentPoint - 1)];
}

void GraphModel::setGraphPointValue(double value) {
    if (GraphPoint* p = current(); p && std::isfinite(value))
        p->value = value;
}

void GraphModel::setGraphPointValue(const QString& formatted) {
    GraphPoint* p = current();
    if (!p)
        return;
    const QString text = formatted.trimmed();
    // Blank text clears the value. Text that does not parse, read in the C locale, leaves the old
    // value.
    if (text.isEmpty()) {
        p->value.reset();
        return;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value))
        p->value = value;
}

void GraphModel::setGraphPointLabel(const QString& label) {
    if (GraphPoint* p = current())
        p->label = label;
}

void GraphModel::setGraphPointLabelAt(int point, const QString& label) {
    if (point >= 1 && point <= int(m_points.size()))
        m_points[std::size_t(point - 1)].label = label;
}

void GraphModel::setGraphRefillFlag(int value) {
    m_refillFlag = value;
    // Only 1 clears values; labels stay either way.
    if (value == 1) {
        for (GraphPoint& p : m_points)
            p.value.reset();
    }
}

void GraphModel::setGraphBarOrder(int order) {
    if (order == kBarOrderGiven || order == kBarOrderLargestFirst)
        m_barOrder = order;
}

void GraphModel::setGraphStyleCode(int style) {
    if (style == 3 || style == 6)
        m_style = style;
}

void GraphModel::drawn() {
    if (onDraw)
        onDraw();
}

Status GraphModel::setGraphAction(int action) {
    switch (action) {
    case kGraphActionDraw:
        m_metafileReady = false;
        drawn();
        return Status::success();
    case kGraphActionMetafile:
        m_metafileReady = true;
        drawn();
        return Status::success();
    case kGraphActionWrite: {
        // A refusal leaves metafileReady as it was. After the writer has run, whether it succeeded
        // or not, the next metafile needs the metafile action again.
        if (m_imageFile.isEmpty())
            return Status::failure(QStringLiteral("No image file was named."));
        if (!imageWriter)
            return Status::failure(QStringLiteral("Images cannot be written here."));
        Status written = imageWriter(*this, m_imageFile);
        m_metafileReady = false;
        return written;
    }
    default:
        return Status::failure(QStringLiteral("Unknown graph action %1.").arg(action));
    }
}

GraphError GraphModel::setPrintDevice(PageSurface* page) {
    m_printDevice = page;
    return page ? 0 : kInvalidValue;
}

GraphError GraphModel::setPrintInfo(int index, double value) {
    if (index < 2 || index > 9 || !std::isfinite(value))
        return kInvalidValue;
    m_printInfo[std::size_t(index)] = value;
    return 0;
}

GraphError GraphModel::setDrawMode(int mode) {
    if (mode != kDrawModePrint)
        return kInvalidValue;
    const double left = m_printInfo[2];
    const double top = m_printInfo[3];
    const double width = m_printInfo[4];
    const double height = m_printInfo[5];
    // Indexes 2 to 5 are the box. One with no area or with a negative corner is refused before the
    // page is asked.
    if (!m_printDevice || width <= 0 || height <= 0 || left < 0 || top < 0)
        return kInvalidValue;
    return m_printDevice->drawGraph(*this, left, top, width, height) ? 0 : kPrintFailed;
}

std::vector<int> GraphModel::displayOrder() const {
    std::vector<int> order(m_points.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so equal values keep their given order; values 3, none, 5, 3 give
    // indexes 2, 0, 3, 1.
    if (m_barOrder == kBarOrderLargestFirst) {
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const auto& va = m_points[std::size_t(a)].value;
            const auto& vb = m_points[std::size_t(b)].value;
            if (!vb)
                return bool(va);
            return va && *va > *vb;
        });
    }
    return order;
}

GraphScale GraphModel::scale() const {
    double largest = 0;
    for (const GraphPoint& p : m_points) {
        if (p.value)
            largest = std::max(largest, *p.value);
    }
    GraphScale s;
    // A positive maximum that holds every value is the top as it stands: 12 gives a step of
    // niceStep(2.4) = 2.5.
    if (m_yMax > 0 && largest <= m_yMax) {
        s.top = m_yMax;
        s.step = niceStep(s.top / 5);
        return s;
    }
    // Otherwise the top rounds up to a whole step: 37 with no maximum gives step 10 and top 40.
    // Since largest starts at 0, negative values never raise it.
    const double top = std::max(largest, double(m_yMax));
    if (top <= 0)
        return s; // nothing above 0 still gets an axis from 0 to 1
    s.step = niceStep(top / 5);
    s.top = std::ceil(top / s.step - 1e-9) * s.step;
    return s;
}

QString GraphModel::axisLabel(double value) const {
    if (m_yFormat == QLatin1String("#.00"))
        return formatTwoDecimals(value);
    return plainDouble(value);
}

} // namespace dv
