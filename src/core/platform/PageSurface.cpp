#include "core/platform/PageSurface.h"

namespace dv {

void PageSurface::setOrientation(Orientation orientation) {
    m_orientation = orientation;
    if (usable())
        applyOrientation(orientation);
}

void PageSurface::breakPageIfFull() {
    // Only a line that begins below the top moves on: a line taller than
    // the page would otherwise start new pages without end.
    if (!m_onePage && m_y > 0 && m_y + lineHeight() > printableHeight()) {
        ++m_page;
        m_y = 0;
        startNewPage(true);
    }
}

void PageSurface::print(const QString& text, LineEnd end) {
    if (!text.isEmpty() && usable()) {
        breakPageIfFull();
        if (usable())
            drawText(m_x, m_y, text);
        m_x += measureWidth(text);
    }
    if (end == LineEnd::End)
        endLine();
}

void PageSurface::printFitted(const QString& text, double room, LineEnd end) {
    // Trailing blanks show nothing and take no room from a neighbour.
    QString shown = text;
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    if (shown.isEmpty() || !usable() || measureWidth(shown) <= room) {
        print(text, end);
        return;
    }
    // The page breaks as it would for the line's own font, so a smaller
    // first text never leaves the rest of its line on the page before.
    breakPageIfFull();
    constexpr double kSmallestPoints = 4.5;
    constexpr double kStep = 0.5;
    const Font own = m_font;
    const double ownHeight = lineHeight();
    while (measureWidth(shown) > room && m_font.size - kStep >= kSmallestPoints)
        m_font.size -= kStep;
    while (!shown.isEmpty() && measureWidth(shown) > room)
        shown.chop(1);
    if (usable() && !shown.isEmpty())
        drawText(m_x, m_y + (ownHeight - lineHeight()) / 2, shown);
    m_x += measureWidth(shown);
    m_font = own;
    if (end == LineEnd::End)
        endLine();
}

void PageSurface::tab(int column) {
    const double target = (column - 1) * averageCharWidth();
    // Half a twip of slack: a position computed to the column is at it.
    if (m_x > target + 0.5)
        endLine();
    m_x = target;
}

void PageSurface::endLine() {
    m_x = 0;
    m_y += lineHeight();
}

void PageSurface::line(double x1, double y1, double x2, double y2) {
    if (usable())
        drawLine(x1, y1, x2, y2);
}

void PageSurface::circle(double x, double y, double radius) {
    if (usable())
        drawCircle(x, y, radius);
}

bool PageSurface::drawGraph(const GraphModel& graph, double left, double top, double width, double height) {
    return usable() && drawGraphBox(graph, left, top, width, height) && usable();
}

void PageSurface::arc(double x, double y, double radius, double startAngle, double endAngle) {
    if (usable())
        drawArc(x, y, radius, startAngle, endAngle);
}

void PageSurface::newPage() {
    if (!usable())
        return;
    ++m_page;
    m_x = 0;
    m_y = 0;
    startNewPage(false);
}

void PageSurface::endDoc() {
    // After a failure too: what was drawn before it still goes out.
    if (m_ended)
        return;
    m_ended = true;
    finishDocument();
}

void PageSurface::fail(const QString& error) {
    if (m_status.ok())
        m_status = Status::failure(error);
}

} // namespace dv
