#pragma once

#include "core/platform/PageSurface.h"
#include "core/platform/Platform.h"

#include <QString>

#include <limits>
#include <memory>

namespace dv {

// Every printout of the program, for the frame's parameters.
enum class PrintoutKind {
    Roster, // contact list and player information
    Schedule,
    MonthCalendar,
    StatisticsSheet,
    BlankWorksheet, // batting or fielding
    DefinitionsFromFileMenu,
    DefinitionsFromPrintStats,
    Inning,
    Lineup,
    BattingOrder,
    GraphPage,
};

// How the printouts differ in their frame.
struct FrameParameters {
    QString headerText;
    PageSurface::Orientation orientation;
    int emptyLinesAfterHeader;
    int titleSize;    // points
    int xAfterHeader; // twips
};

inline const QString kPrintedByHeader = QStringLiteral("Printed by Dugvane    ");
inline const QString kPrintedBy2000Header = QStringLiteral("Printed by Dugvane 2000    ");

const FrameParameters& frameParameters(PrintoutKind kind);

// The maker's credit at the right of the header line.
QString creditLine();

// The message of a failed printout.
QString printFailureMessage();

// One printout from the printer dialog to the end of the document. Every
// printout runs BeginPrintout, PrintPageHeader, its body, EndPrintout, all
// within the handler that started it.
class PrintJob {
public:
    enum class Result { Printed, Cancelled, Failed };

    // The printer dialog and a failure's message stand over the asker.
    PrintJob(Platform& platform, const Asker& asker);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The printer dialog, then the page set up in the given orientation
    // whatever the dialog chose, Arial, and the hourglass. False when the
    // body is to be skipped (cancelled or failed); EndPrintout still runs.
    bool BeginPrintout(PageSurface::Orientation orientation);

    // The small header line with the print date and the credit, the empty
    // lines, then the title font and the print position for the title.
    void PrintPageHeader(const QString& headerText, int emptyLines, int titleSize, int xAfterHeader);
    void PrintPageHeader(const FrameParameters& parameters);

    // Valid between a successful BeginPrintout and EndPrintout.
    PageSurface& page() { return *m_page; }

    // The end of the document, or the failure path: the message (not after
    // a cancel), the pointer back, and whatever was drawn sent out.
    Result EndPrintout();

private:
    enum class State { Idle, Printing, Cancelled, Failed, Ended };

    Platform& m_platform;
    Asker m_asker;
    std::unique_ptr<PageSurface> m_page;
    State m_state = State::Idle;
    bool m_busy = false;
};

// The right edge of every printed text, where the header's credit ends: a
// printer's unprintable margin may cut off what reaches the paper's edge.
double textRightEdge(const PageSurface& page);

// A title centred on the page, between margins as wide as the one right of
// textRightEdge. One too wide is drawn smaller, down to the least size that
// reads, then wrapped at its blanks into centred lines of that size, none
// ending below bottom. The line is ended.
void printCentredTitle(PageSurface& page, const QString& title,
                       double bottom = std::numeric_limits<double>::infinity());

// Where each printed notes line goes.
enum class NotesPlacement {
    EachLineAtX1200,   // the print position X = 1200 before every line
    TabbedFromX1200,   // X = 1200 once, then every line after a tab to column 11
};

// Prints notes as up to lineLimit wrapped lines: a line ends at the first
// blank after its 75th character; line breaks and tabs count as blanks;
// only the first 600 characters are read; blank lines are skipped but
// count toward the limit.
void WrapNotesForPrint(PageSurface& page, const QString& notes, int lineLimit, NotesPlacement placement);

// All lineLimit lines as they were cut, untrimmed, the blank ones included.
QStringList wrapNotesLines(const QString& notes, int lineLimit);

} // namespace dv
