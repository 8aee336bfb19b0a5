/*
 * Turns the board's batting slots and fielding grid into fixed-width text lines and prints them.
 * fromBoard copies what the summary needs from the board and the team. BuildLineupSummary builds
 * the summary and batting-order lines and counts, for each inning, how many slots hold a code. The
 * two body printers lay those lines out on a PageSurface, and PrintLineup and PrintBattingOrder
 * wrap the bodies in a PrintJob framed for their printout kind.
 */
#include "core/lineup/LineupSummary.h"

#include "core/lineup/LineupBoard.h"
#include "core/lineup/Positions.h"
#include "core/store/TeamStore.h"

#include <algorithm>

namespace dv {

namespace {

const QString kCourier = QStringLiteral("courier new");
const QString kArial = QStringLiteral("arial");
const QString kNoPosition = QStringLiteral("--");
const QString kBattingHeading = QStringLiteral("Bats  #     Player    ");
constexpr int kNameWidth = 25;

QString lineupColumnHeading() {
    // Inning numbers sit in 4-character columns, matching a two-letter code plus the two blanks
    // that join codes on each summary line.
    QString heading = QStringLiteral("Bats #    Player").leftJustified(35);
    for (int v = 1; v <= 8; ++v)
        heading += QString::number(v).leftJustified(4);
    return heading + QStringLiteral("9");
}

const QString kRule = QString(121, QLatin1Char('-'));

void at(PageSurface& page, double x, const QString& text) {
    page.setCurrentX(x);
    page.print(text);
}

} // namespace

SummaryInput SummaryInput::fromBoard(const LineupBoard& board, const TeamStore& team) {
    SummaryInput in;
    in.innings = board.InningsPerGame();
    in.floatAllowed = board.floatAllowed();
    for (int i = 1; i <= board.PlayerCount(); ++i) {
        in.battingSlots.push_back(board.T1(i));
        in.battingRows.push_back(board.T1Row(i));
        in.benchNames.push_back(board.l1(i));
        // Indexes team.Players by bench row, so the team must hold at least PlayerCount players.
        in.jerseys.push_back(team.Players[std::size_t(i - 1)].JerseyNumber.str());
        for (int v = 1; v <= kGridInnings; ++v)
            in.grid[std::size_t(v - 1)].push_back(board.lf(v, i));
    }
    return in;
}

bool LineupSummary::anyIncomplete() const {
    return std::find(incomplete.begin(), incomplete.end(), true) != incomplete.end();
}

LineupSummary BuildLineupSummary(const SummaryInput& in) {
    LineupSummary s;
    const int players = int(in.battingSlots.size());
    // Clamping keeps every grid column index below kGridInnings, whatever the innings setting
    // says.
    const int innings = std::clamp(in.innings, 0, kGridInnings);
    s.needed = usedPositions(in.floatAllowed);
    // Each inning starts with every slot counted as filled and loses one for each slot without a
    // code, empty slots included. With 12 slots, 3 of them codeless in inning 2, filled is 9,
    // which meets needed 9 when there is no float.
    s.filled.assign(std::size_t(innings), players);
    const QString blankLine(LineupSummary::kLineWidth, QLatin1Char(' '));

    for (int i = 1; i <= players; ++i) {
        const QString name = trimBlanks(in.battingSlots[std::size_t(i - 1)]);
        // The slot's player is the bench row the board gave it, not the
        // first row of its name: a namesake's codes are his own.
        const int row = std::size_t(i - 1) < in.battingRows.size() ? in.battingRows[std::size_t(i - 1)] : 0;
        // The player is a 0-based bench index, or -1 when the slot is empty or its row is outside
        // the bench.
        const int player =
            !name.isEmpty() && row >= 1 && std::size_t(row) <= in.benchNames.size() ? row - 1 : -1;
        QStringList codes;
        for (int v = 1; v <= innings; ++v) {
            const auto& column = in.grid[std::size_t(v - 1)];
            QString code = player >= 0 && std::size_t(player) < column.size()
                               ? trimBlanks(column[std::size_t(player)])
                               : QString();
            if (code.isEmpty()) {
                code = kNoPosition;
                --s.filled[std::size_t(v - 1)];
            }
            codes << code;
        }
        // An empty slot still prints, as a blank line in both lists, so the lines stay aligned
        // with slot numbers.
        if (name.isEmpty()) {
            s.SummaryLines << blankLine;
            s.BattingOrderLines << blankLine;
            continue;
        }
        // A name that stands on no bench row has no jersey.
        const QString jersey = player >= 0 && std::size_t(player) < in.jerseys.size()
                                   ? in.jerseys[std::size_t(player)].leftJustified(4, QLatin1Char(' '), true)
                                   : QString(4, QLatin1Char(' '));
        // Slot 7 gives " 7  ", 4 characters; the jersey is padded or cut to 4 and the name to 25.
        const QString slot = QLatin1Char(' ') + QString::number(i).leftJustified(2) + QLatin1Char(' ');
        const QString line = slot + jersey + QLatin1Char(' ') +
                             name.leftJustified(kNameWidth, QLatin1Char(' '), true) +
                             codes.join(QStringLiteral("  "));
        s.SummaryLines << line.leftJustified(LineupSummary::kLineWidth, QLatin1Char(' '), true);
        s.BattingOrderLines << slot + jersey + QLatin1Char(' ') + name;
    }
    // An inning is incomplete when fewer slots hold a code than the positions needed.
    for (int v = 0; v < innings; ++v)
        s.incomplete.push_back(s.filled[std::size_t(v)] < s.needed);
    return s;
}

void printLineupBody(PageSurface& page, const QString& game, const QString& dateLine,
                     const LineupSummary& summary) {
    printCentredTitle(page, QStringLiteral("Lineup for ") + trimBlanks(game) + QStringLiteral(" on ") +
                                trimBlanks(dateLine));
    page.print();
    page.setFontBold(false);
    page.print();
    page.setFontName(kArial);
    page.setFontSize(12);
    at(page, 7200, QStringLiteral("INNING/POSITION"));
    page.print();

    page.setFontName(kCourier);
    page.setFontSize(12);
    at(page, 1000, lineupColumnHeading());
    at(page, 1000, kRule);
    page.print();
    for (int i = 1; i <= summary.SummaryLines.size(); ++i) {
        at(page, 1100, summary.SummaryLines[i - 1]);
        // A blank line after every third slot groups the rows for reading.
        if (i % 3 == 0)
            page.print();
    }
    at(page, 1000, kRule);
    at(page, 1000, lineupColumnHeading());
}

void printBattingOrderBody(PageSurface& page, const QString& game, const QString& dateLine,
                           const LineupSummary& summary) {
    printCentredTitle(page, QStringLiteral("Batting Order for ") + trimBlanks(game) + QStringLiteral(" on ") +
                                trimBlanks(dateLine));
    page.setFontBold(false);
    page.print();
    page.print();
    page.setFontName(kArial);
    page.setFontSize(12);
    at(page, 1200, kBattingHeading);

    page.setFontName(kCourier);
    page.setFontSize(12);
    page.print();
    // Each rule is drawn 200 twips above the current line, so every name gets a line over it; one
    // more rule follows the last name.
    const double right = page.pageWidth() - 1000;
    for (const QString& line : summary.BattingOrderLines) {
        page.line(1100, page.currentY() - 200, right, page.currentY() - 200);
        at(page, 1100, line);
        page.print();
    }
    page.setFontName(kArial);
    page.setFontSize(12);
    page.line(1100, page.currentY() - 200, right, page.currentY() - 200);
    at(page, 1200, kBattingHeading);
}

PrintJob::Result PrintLineup(Platform& platform, const Asker& asker, const QString& game,
                             const QString& dateLine, const LineupSummary& summary) {
    const FrameParameters& frame = frameParameters(PrintoutKind::Lineup);
    PrintJob job(platform, asker);
    // When the printout does not begin, the body is skipped, yet EndPrintout still runs and its
    // result is returned.
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        printLineupBody(job.page(), game, dateLine, summary);
    }
    return job.EndPrintout();
}

PrintJob::Result PrintBattingOrder(Platform& platform, const Asker& asker, const QString& game,
                                   const QString& dateLine, const LineupSummary& summary) {
    const FrameParameters& frame = frameParameters(PrintoutKind::BattingOrder);
    PrintJob job(platform, asker);
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        printBattingOrderBody(job.page(), game, dateLine, summary);
    }
    return job.EndPrintout();
}

} // namespace dv
