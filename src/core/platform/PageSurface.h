#pragma once

#include "core/base/Status.h"

#include <QString>

namespace dv {

class GraphModel;

// A printed page in twips (1440 to the inch), drawn like a line printer:
// a print statement puts its text at the print position and then keeps the
// line or ends it; the position moves down by itself and a line that no
// longer fits goes on at the top of a new page. Printouts draw only through
// this class. An implementation supplies the drawing primitives and the text
// metrics; the flow of the print position lives here, once.
//
// The first failure of the device sticks: every later call draws nothing,
// so a printout runs to its end and the frame reports the failure.
class PageSurface {
public:
    enum class Orientation { Portrait = 1, Landscape = 2 };

    // A column's number is kept whole at any size; a name or a title is
    // not drawn smaller than reads on paper.
    static constexpr double kSmallestColumnPoints = 4.5;
    static constexpr double kSmallestReadablePoints = 8;
    enum class LineEnd { Keep, End };

    struct Font {
        QString name = QStringLiteral("arial");
        double size = 10;
        bool bold = false;
        bool italic = false;
    };

    virtual ~PageSurface() = default;
    PageSurface(const PageSurface&) = delete;
    PageSurface& operator=(const PageSurface&) = delete;

    void setOrientation(Orientation orientation);
    Orientation orientation() const { return m_orientation; }

    void setFontName(const QString& name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    void setFontItalic(bool italic) { m_font.italic = italic; }
    const Font& font() const { return m_font; }

    // The print position, from the printable area's top left corner.
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    // The printable area.
    double pageWidth() const { return printableWidth(); }
    double pageHeight() const { return printableHeight(); }

    // In the current font.
    double textWidth(const QString& text) const { return measureWidth(text); }
    double textHeight() const { return lineHeight(); }

    // One print statement: the text at the print position, then the line is
    // kept (the next text follows right after) or ended (back to the left
    // edge, one line lower). A text that would pass the bottom of the page
    // starts a new page and goes on at its top.
    void print(const QString& text, LineEnd end = LineEnd::End);
    // A statement without items: ends the line, or leaves an empty line.
    void print() { endLine(); }
    // A print statement for a column of fixed width: a text wider than room
    // is drawn half a point smaller at a time until it fits, as the screen's
    // narrow cells draw theirs, centred on the line and without its trailing
    // blanks; below the smallest size it is cut after a word (inside one only
    // when the first word alone is too wide). The line keeps the height of
    // the current font.
    void printFitted(const QString& text, double room, LineEnd end = LineEnd::End,
                     double smallestPoints = kSmallestColumnPoints);
    // A print statement for a box that may take more than one line: a text
    // wider than room is drawn half a point smaller at a time, as a column's
    // is, but never below smallestPoints; one still too wide goes on in lines
    // of that size below, each broken after its last blank that fits (inside
    // a word only when the word alone is too wide), the lines starting at
    // the print position, or each centred on the page. No line ends below
    // bottom: what the last one cannot hold is left off after a whole word.
    // The first line is always drawn. The line is ended below the last line
    // drawn, at least one line of the current font lower.
    enum class Placement { AtPosition, Centred };
    void printWrapped(const QString& text, double room, double bottom,
                      Placement placement = Placement::AtPosition,
                      double smallestPoints = kSmallestReadablePoints);
    // Moves the print position to a character column (1 is the left edge),
    // the columns as wide as the font's average character. A position already
    // past the column goes on at that column of the next line.
    void tab(int column);

    // A one-page printout whose rules stand at fixed places keeps every line
    // on its page: a line past the bottom is cut off by the device there
    // instead of starting a page the rules would not follow.
    void setOnePage(bool onePage) { m_onePage = onePage; }

    void line(double x1, double y1, double x2, double y2);
    void circle(double x, double y, double radius);
    // Part of a circle, from one angle to another in radians, counted
    // anticlockwise on the page from the direction of growing x.
    void arc(double x, double y, double radius, double startAngle, double endAngle);
    // The width of lines, arcs and circles in printer pixels; 0 is the
    // thinnest line the device draws.
    void setDrawWidth(int pixels) { m_drawWidth = pixels; }
    int drawWidth() const { return m_drawWidth; }

    // Ends the page; the next text starts at the top of the next one.
    void newPage();
    // Sends the document to the printer. Nothing is drawn afterwards.
    void endDoc();

    // The printable area in device pixels: a graph is placed by fractions of
    // it, and wide printers pass 32767 pixels.
    double pixelWidth() const { return printablePixelWidth(); }
    double pixelHeight() const { return printablePixelHeight(); }
    // Draws a graph into a box given in device pixels on the page under way.
    // False when the device cannot draw it.
    bool drawGraph(const GraphModel& graph, double left, double top, double width, double height);

    // 1 on the first page.
    int pageNumber() const { return m_page; }
    const Status& status() const { return m_status; }
    bool ended() const { return m_ended; }

protected:
    PageSurface() = default;

    // Draws with font() at a point whose y is the top of the text.
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawCircle(double x, double y, double radius) = 0;
    virtual void drawArc(double x, double y, double radius, double startAngle, double endAngle) = 0;
    // automatic: the surface's own advance when a line did not fit.
    virtual void startNewPage(bool automatic) = 0;
    virtual void finishDocument() = 0;
    virtual void applyOrientation(Orientation orientation) = 0;
    virtual double printableWidth() const = 0;
    virtual double printableHeight() const = 0;
    virtual double measureWidth(const QString& text) const = 0;
    virtual double lineHeight() const = 0;
    virtual double printablePixelWidth() const = 0;
    virtual double printablePixelHeight() const = 0;
    virtual bool drawGraphBox(const GraphModel& graph, double left, double top, double width, double height) = 0;
    virtual double averageCharWidth() const = 0;

    // Called by an implementation when its device fails.
    void fail(const QString& error);
    bool usable() const { return m_status.ok() && !m_ended; }

private:
    void endLine();
    // Makes the font half a point smaller at a time until text fits room or
    // the next step would pass smallestPoints.
    void shrinkToFit(const QString& text, double room, double smallestPoints);
    // A line about to start below the bottom goes to the top of a new page.
    void breakPageIfFull();

    Orientation m_orientation = Orientation::Portrait;
    Font m_font;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    int m_drawWidth = 0;
    bool m_ended = false;
    bool m_onePage = false;
    Status m_status = Status::success();
};

// The length of the longest start of text that fits room in the page's
// current font and ends before a blank; where even the first word does not
// fit, the longest start that does, at least one character so that a narrow
// room still moves on.
qsizetype lineBreakWithin(const PageSurface& page, const QString& text, double room);
// The length of the longest start of text that fits room, at least one
// character.
qsizetype fittingLength(const PageSurface& page, const QString& text, double room);

} // namespace dv
