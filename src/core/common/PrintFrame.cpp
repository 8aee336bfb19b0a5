/*
 * Frames every printout. A table gives each kind of printout its header text, orientation,
 * spacing, title size and title X. PrintJob takes a page from the printer dialog, hands it to the
 * body and ends the document. The notes helpers cut free text into lines and keep each printed
 * piece left of textRightEdge. A PrintJob moves from Idle through Printing, Cancelled or Failed to
 * Ended. The busy pointer is set only after a page is taken, and it is cleared once, by
 * EndPrintout or else by the destructor.
 */
#include "core/common/PrintFrame.h"

#include "core/common/GeneralDate.h"
#include "core/common/ProgramInfo.h"
#include "core/store/FixedText.h"

#include <QStringList>

namespace dv {

namespace {
using Orientation = PageSurface::Orientation;

const QString kArial = QStringLiteral("arial");
} // namespace

// Each entry is static, so it is built once and the returned reference stays valid for the
// program's life. Inning leaves no empty line after the header, GraphPage leaves one and the rest
// leave two. Only MonthCalendar is landscape, and only DefinitionsFromFileMenu uses a 14-point
// title.
const FrameParameters& frameParameters(PrintoutKind kind) {
    static const FrameParameters roster{kPrintedByHeader, Orientation::Portrait, 2, 12, 1100};
    static const FrameParameters schedule{kPrintedByHeader, Orientation::Portrait, 2, 12, 1100};
    static const FrameParameters monthCalendar{kPrintedByHeader, Orientation::Landscape, 2, 12, 800};
    static const FrameParameters statisticsSheet{kPrintedBy2000Header, Orientation::Portrait, 2, 12, 800};
    static const FrameParameters blankWorksheet{kPrintedBy2000Header, Orientation::Portrait, 2, 12, 800};
    static const FrameParameters definitionsFromFileMenu{kPrintedBy2000Header, Orientation::Portrait, 2, 14,
                                                         800};
    static const FrameParameters definitionsFromPrintStats{kPrintedBy2000Header, Orientation::Portrait, 2, 12,
                                                           800};
    static const FrameParameters inning{kPrintedBy2000Header, Orientation::Portrait, 0, 12, 1100};
    static const FrameParameters lineup{kPrintedBy2000Header, Orientation::Portrait, 2, 12, 1000};
    static const FrameParameters battingOrder{kPrintedBy2000Header, Orientation::Portrait, 2, 12, 1100};
    static const FrameParameters graphPage{kPrintedBy2000Header, Orientation::Portrait, 1, 12, 1100};
    switch (kind) {
    case PrintoutKind::Roster:
        return roster;
    case PrintoutKind::Schedule:
        return schedule;
    case PrintoutKind::MonthCalendar:
        return monthCalendar;
    case PrintoutKind::StatisticsSheet:
        return statisticsSheet;
    case PrintoutKind::BlankWorksheet:
        return blankWorksheet;
    case PrintoutKind::DefinitionsFromFileMenu:
        return definitionsFromFileMenu;
    case PrintoutKind::DefinitionsFromPrintStats:
        return definitionsFromPrintStats;
    case PrintoutKind::Inning:
        return inning;
    case PrintoutKind::Lineup:
        return lineup;
    case PrintoutKind::BattingOrder:
        return battingOrder;
    case PrintoutKind::GraphPage:
        return graphPage;
    }
    // Reached only by a value outside the enumerators, which falls back to the roster frame.
    return roster;
}

QString creditLine() {
    return QStringLiteral("\u00A9 %1 Dugvane  %2").arg(kCopyrightYear).arg(kProgramAddress);
}

double textRightEdge(const PageSurface& page) {
    // Six per cent of the width stays clear at the right: on a 12240-twip page the edge lies at
    // 11505.6.
    return 0.94 * page.pageWidth();
}

void printCentredTitle(PageSurface& page, const QString& title, double bottom) {
    // The margin is the room right of the text edge, 0.06 of the width, and it is taken off both
    // sides: a 12240-twip page has 734.4 on each side, which leaves 10771.2 for the title.
    const double margin = page.pageWidth() - textRightEdge(page);
    page.printWrapped(title, page.pageWidth() - 2 * margin, bottom, PageSurface::Placement::Centred);
}

QString printFailureMessage() {
    return QStringLiteral("Please set printer to High Resolution.\n"
                          "Check that the printer is installed, switched on and ready, "
                          "or choose to print to a PDF file.");
}

PrintJob::PrintJob(Platform& platform, const Asker& asker) : m_platform(platform), m_asker(asker) {}

PrintJob::~PrintJob() {
    // A job left without its end still gives the pointer back.
    if (m_busy)
        m_platform.printer->setBusy(false);
}

// A cancel is kept apart from every other failure so that EndPrintout can skip the message only
// for the cancel. A Ready choice whose page already reports a bad status still becomes Printing;
// the false return skips the body, and EndPrintout then takes the failure path.
bool PrintJob::BeginPrintout(PageSurface::Orientation orientation) {
    PrinterChoice choice = m_platform.printer->choosePrinter(m_asker);
    if (choice.outcome == PrinterChoice::Outcome::Cancelled) {
        m_state = State::Cancelled;
        return false;
    }
    if (choice.outcome != PrinterChoice::Outcome::Ready || !choice.page) {
        m_state = State::Failed;
        return false;
    }
    m_page = std::move(choice.page);
    m_state = State::Printing;
    m_page->setOrientation(orientation);
    m_page->setFontName(kArial);
    // m_busy records the pointer change so that EndPrintout or the destructor undoes it exactly
    // once.
    m_platform.printer->setBusy(true);
    m_busy = true;
    return m_page->status().ok();
}

void PrintJob::PrintPageHeader(const QString& headerText, int emptyLines, int titleSize, int xAfterHeader) {
    PageSurface& p = *m_page;
    p.setFontSize(8);
    p.setFontName(kArial);
    p.setFontBold(false);
    // Keep leaves the print position on this line, so the credit placed below shares the line with
    // the header and date.
    p.print(headerText + generalDateText(m_platform.clock->now()), PageSurface::LineEnd::Keep);

    const QString credit = creditLine();
    // The credit is measured in the 8-point font just set, and its X is chosen so that it ends
    // exactly at textRightEdge.
    p.setCurrentX(textRightEdge(p) - p.textWidth(credit));
    p.print(credit);

    for (int i = 0; i < emptyLines; ++i)
        p.print();

    p.setFontName(kArial);
    p.setFontBold(true);
    p.setFontItalic(false);
    p.setFontSize(titleSize);
    p.setCurrentX(xAfterHeader);
}

void PrintJob::PrintPageHeader(const FrameParameters& parameters) {
    PrintPageHeader(parameters.headerText, parameters.emptyLinesAfterHeader, parameters.titleSize,
                    parameters.xAfterHeader);
}

// Idle means BeginPrintout never ran and Ended means a second call; both return Failed with no
// message and no page call.
PrintJob::Result PrintJob::EndPrintout() {
    if (m_state == State::Idle || m_state == State::Ended)
        return Result::Failed;
    Result result = Result::Printed;
    if (m_state == State::Cancelled) {
        result = Result::Cancelled;
    } else if (m_state == State::Printing && m_page->status().ok()) {
        // The document is ended here on a healthy page so that a failure of the end itself can
        // still be told.
        m_page->endDoc();
        if (!m_page->status().ok()) {
            m_platform.prompts->tell(m_asker, Prompts::Icon::None, QString(), printFailureMessage());
            result = Result::Failed;
        }
    } else {
        // This branch covers the Failed state and a Printing page whose status went bad while the
        // body drew.
        m_platform.prompts->tell(m_asker, Prompts::Icon::None, QString(), printFailureMessage());
        result = Result::Failed;
    }
    // The pointer goes back before the final end, on every path that set it.
    if (m_busy) {
        m_platform.printer->setBusy(false);
        m_busy = false;
    }
    // m_page is set only by a Ready BeginPrintout, so after a cancel or a dialog failure there is
    // nothing to send.
    if (m_page)
        m_page->endDoc();
    m_state = State::Ended;
    return result;
}

// k is a 1-based position shared by all lines, so each line resumes where the last one stopped.
// Past the text's end, ch stays empty while c and k still count, so no blank can arrive: the open
// line runs on to position 600 and every later line is empty. For example, 100 characters with
// blanks at 76 and 90 give characters 1-76, then 77-100, then empty lines up to lineLimit; a
// lineLimit of 0 or less gives an empty list.
QStringList wrapNotesLines(const QString& notes, int lineLimit) {
    const QString text = trimBlanks(notes);
    QStringList lines;
    int k = 1;
    for (int n = 0; n < lineLimit; ++n) {
        QString line;
        int c = 0;
        do {
            QString ch;
            // Nothing is read past the 600th character.
            if (k <= text.size() && k <= 600) {
                ch = text.at(k - 1);
                const char16_t u = ch.at(0).unicode();
                if (u == '\r' || u == '\n' || u == '\b' || u == '\t')
                    ch = QStringLiteral(" ");
            }
            ++k;
            line += ch;
            ++c;
            if (c > 75 && ch == QLatin1String(" "))
                break;
        } while (k <= 600);
        lines << line;
    }
    return lines;
}

namespace {

// A notes line wider than the room left of the text's right edge goes on
// below, from where it started: after its last blank that fits, or inside a
// word too long for a line, which would otherwise run off the paper.
void printWithinPage(PageSurface& page, const QString& line) {
    // The start X is kept so that every continuation lines up under the first piece.
    const double startX = page.currentX();
    QString rest = line;
    for (;;) {
        const double room = textRightEdge(page) - page.currentX();
        QString shown = rest;
        // Trailing blanks are left out of the fit test, so a line cut just after its blank is not
        // judged too wide because of it, yet they are still printed.
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        if (page.textWidth(shown) <= room) {
            page.print(rest);
            return;
        }
        qsizetype cut = lineBreakWithin(page, rest, room);
        // The blank after a word stays with its line, as the wrap left it.
        if (cut < rest.size() && rest[cut] == QLatin1Char(' '))
            ++cut;
        page.print(rest.left(cut));
        rest = rest.mid(cut);
        // Leading blanks are dropped so that the continuation starts flush at startX.
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
        // A rest made only of blanks ends here instead of printing an empty continuation.
        if (rest.isEmpty())
            return;
        page.setCurrentX(startX);
    }
}

} // namespace

// A line that trims to nothing is skipped before any X is set, so with EachLineAtX1200 it leaves
// no gap. With TabbedFromX1200, X is set once before the first line, and each printed line then
// tabs to column 11.
void WrapNotesForPrint(PageSurface& page, const QString& notes, int lineLimit, NotesPlacement placement) {
    const QStringList lines = wrapNotesLines(notes, lineLimit);
    if (placement == NotesPlacement::TabbedFromX1200)
        page.setCurrentX(1200);
    for (const QString& line : lines) {
        if (trimBlanks(line).isEmpty())
            continue;
        if (placement == NotesPlacement::EachLineAtX1200) {
            page.setCurrentX(1200);
            printWithinPage(page, line);
        } else {
            // X 1200 lies past column 11, so the first line drops one line
            // and every line starts at the same column.
            page.tab(11);
            printWithinPage(page, line);
        }
    }
}

} // namespace dv
