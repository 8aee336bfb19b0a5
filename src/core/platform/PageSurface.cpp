#include "core/platform/PageSurface.h"

#include <algorithm>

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

namespace {

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString withoutLeadingBlanks(const QString& text) {
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == QLatin1Char(' '))
        ++begin;
    return text.mid(begin);
}

constexpr double kShrinkStep = 0.5;

} // namespace

void PageSurface::shrinkToFit(const QString& text, double room, double smallestPoints) {
    while (measureWidth(text) > room && m_font.size - kShrinkStep >= smallestPoints)
        m_font.size -= kShrinkStep;
}

void PageSurface::printFitted(const QString& text, double room, LineEnd end, double smallestPoints) {
    // Trailing blanks show nothing and take no room from a neighbour.
    QString shown = withoutTrailingBlanks(text);
    if (shown.isEmpty() || !usable() || measureWidth(shown) <= room) {
        print(text, end);
        return;
    }
    // The page breaks as it would for the line's own font, so a smaller
    // first text never leaves the rest of its line on the page before.
    breakPageIfFull();
    const Font own = m_font;
    const double ownHeight = lineHeight();
    shrinkToFit(shown, room, smallestPoints);
    if (measureWidth(shown) > room) {
        shown = withoutTrailingBlanks(shown.left(lineBreakWithin(*this, shown, room)));
        // Not even one character fits: nothing is drawn.
        if (measureWidth(shown) > room)
            shown.clear();
    }
    if (usable() && !shown.isEmpty())
        drawText(m_x, m_y + (ownHeight - lineHeight()) / 2, shown);
    m_x += measureWidth(shown);
    m_font = own;
    if (end == LineEnd::End)
        endLine();
}

void PageSurface::printWrapped(const QString& text, double room, double bottom, Placement placement,
                               double smallestPoints) {
    const QString shown = withoutTrailingBlanks(text);
    const auto place = [&](const QString& drawn) {
        if (placement == Placement::Centred)
            m_x = (printableWidth() - measureWidth(drawn)) / 2;
    };
    if (shown.isEmpty() || !usable() || measureWidth(shown) <= room) {
        place(text);
        print(text);
        return;
    }
    breakPageIfFull();
    const Font own = m_font;
    const double ownHeight = lineHeight();
    const double top = m_y;
    const double left = m_x;
    shrinkToFit(shown, room, smallestPoints);
    if (measureWidth(shown) <= room) {
        // One line still: placed on the line as a fitted column's text is.
        place(shown);
        if (usable())
            drawText(m_x, top + (ownHeight - lineHeight()) / 2, shown);
        m_font = own;
        endLine();
        return;
    }
    const double height = lineHeight();
    const int firstPage = m_page;
    QString rest = shown;
    double y = top;
    for (;;) {
        qsizetype length = lineBreakWithin(*this, rest, room);
        // A word wider than a whole line is cut where it stands, rather than
        // leaving the line before it nearly empty.
        const QString next = withoutLeadingBlanks(rest.mid(length));
        const qsizetype nextWord = next.indexOf(QLatin1Char(' '));
        if (!next.isEmpty() && measureWidth(next.left(nextWord < 0 ? next.size() : nextWord)) > room)
            length = fittingLength(*this, rest, room);
        const QString drawn = withoutTrailingBlanks(rest.left(length));
        // A flowing text goes on at the top of a new page as a line would.
        if (!m_onePage && y > top && y + height > printableHeight()) {
            ++m_page;
            y = 0;
            startNewPage(true);
        }
        m_x = left;
        place(drawn);
        if (usable())
            drawText(m_x, y, drawn);
        y += height;
        rest = withoutLeadingBlanks(rest.mid(length));
        // The last line that ends above the bottom takes what it can.
        if (rest.isEmpty() || y + height > bottom)
            break;
    }
    m_font = own;
    m_x = 0;
    m_y = m_page == firstPage ? std::max(y, top + ownHeight) : y;
}

qsizetype lineBreakWithin(const PageSurface& page, const QString& text, double room) {
    qsizetype wordEnd = 0;
    for (qsizetype n = 1; n <= text.size(); ++n) {
        const bool endsWord =
            (n == text.size() || text[n] == QLatin1Char(' ')) && text[n - 1] != QLatin1Char(' ');
        if (!endsWord)
            continue;
        if (page.textWidth(text.left(n)) > room)
            break;
        wordEnd = n;
    }
    return wordEnd > 0 ? wordEnd : fittingLength(page, text, room);
}

qsizetype fittingLength(const PageSurface& page, const QString& text, double room) {
    qsizetype low = 1;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (page.textWidth(text.left(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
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
