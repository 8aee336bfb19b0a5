/*
 * Builds the HTML statistics page for one game, or for a filtered set of games, from the Stats
 * Manager grid, and saves or mails it. statsPageFromGrid copies the grid's labels, both line-score
 * rows and every player row into a StatsPage with blanks trimmed, so later steps no longer read
 * the grid. writeStatsPage then writes the page start, a win-loss table for a filtered set, the
 * line score, a separator, the player grid and the definitions for the page's mode. SaveStatsHtml
 * wraps that writer in the shared report save, and EmailStatsPage follows the save with the
 * hand-over that marks the Stats Manager active for mailing.
 */
#include "core/reports/StatsPage.h"

#include "core/common/Rounding.h"
#include "core/pages/HtmlPageWriter.h"
#include "core/pages/HtmlReportSave.h"
#include "core/stats/StatsGameChoices.h"
#include "core/stats/StatsGrid.h"
#include "core/store/FixedText.h"

namespace dv {

namespace {

using C = StatCol;
// Written to session.ActiveManager when a stats page is handed on for mailing.
constexpr qint16 kStatsManager = 4;

// A column of the page's grid: its head, the grid column it shows (none for
// the defensive page's two group columns, which stay empty), and what an
// empty cell shows.
struct PageColumn {
    const char* head;
    std::optional<C> column;
    const char* empty;
};

// The order here is the page's column order, not the grid's: Bavg (t13) comes first, and hp (T18)
// sits right after bb.
const std::vector<PageColumn>& pageColumns(bool defensive) {
    static const std::vector<PageColumn> offensive = {
        {"Bavg", C::t13, "."}, {"ab", C::T1, "-"},   {"hits", C::T2, "-"},  {"so", C::T3, "-"},
        {"oo", C::T4, "-"},    {"sac", C::T5, "-"},  {"bb", C::T6, "-"},    {"hp", C::T18, "-"},
        {"bo", C::T7, "-"},    {"1b", C::T8, "-"},   {"2b", C::T9, "-"},    {"3b", C::T10, "-"},
        {"hr", C::T11, "-"},   {"sb", C::T12, "-"},  {"runs", C::T14, "-"}, {"rbi", C::T15, "-"},
        {"slg", C::T16, "-"},  {"oba", C::T17, "-"},
    };
    // The two group columns have no grid column, so every row gets an empty cell under them.
    static const std::vector<PageColumn> defence = {
        {"Fielding", std::nullopt, ""},
        {"po", C::T2, "-"},
        {"asi", C::T3, "-"},
        {"err", C::T4, "-"},
        {"chs", C::T5, "-"},
        {"flda", C::T6, "-"},
        {"Pitching", std::nullopt, ""},
        {"ip", C::T7, "-"},
        {"hits", C::T8, "-"},
        {"bb", C::T9, "-"},
        {"so", C::T10, "-"},
        {"er", C::T11, "-"},
        {"era", C::T12, "-"},
        {"W", C::T14, "-"},
        {"L", C::T15, "-"},
        {"S", C::T16, "-"},
    };
    return defensive ? defence : offensive;
}

// Each entry becomes one line of the file. Sentences split over two entries are joined with a
// space when the browser renders the page.
const char* const kOffensiveDefinitions[] = {
    "<p><b><font size=+1>Definitions:</font></b>",
    "<p><b><font size=-1>Batting Average(Bavg)</font></b>",
    "<br><font size=-1>Number of Hits / Number of At Bats</font>",
    "<br><font size=-1>Batting Averages are automatically calculated by Dugvane",
    "2000.</font>",
    "<p><b><font size=-1>At bat(ab)</font></b>",
    "<br><font size=-1>An At bat is counted when a player gets a hit, strikes",
    "out, bats out, gets to first base by an error or fielder s choice.</font>",
    "<br><font size=-1>It does not include sacrifices, walks or Hit By Pitch.</font>",
    "<br><font size=-1>At Bats are automatically calculated by Dugvane 2000.</font>",
    "<p><b><font size=-1>Hits (hit)</font></b>",
    "<br><font size=-1>When the batter reaches a base safely after hitting the",
    "ball.</font>",
    "<br><font size=-1>Hits are automatically calculated by Dugvane 2000.</font>",
    "<p><b><font size=-1>Strike Outs (so)</font></b>",
    "<br><font size=-1>Player does not make contact with the ball on his third",
    "strike.</font>",
    "<p><b><font size=-1>Other Outs (oo)</font></b>",
    "<br><font size=-1>Player does not get to first base because he popped out",
    "or grounded out and did not advance a base runner.</font>",
    "<p><b><font size=-1>Sacrifice (sac)</font></b>",
    "<br><font size=-1>Player bunts or pops out but advances a base runner.</font>",
    "<p><b><font size=-1>Walk(bb) Hit-by-Pitch(hp) Hit by Pitch (hp)</font></b>",
    "<p><b><font size=-1>Base Other(bo)</font></b>",
    "<br><font size=-1>Player gets to first base on error or fielder s choice.</font>",
    "<p><b><font size=-1>Single(1b) Double(2b) Triple(3b) Home Run(hr) Stolen",
    "base(sb) Double (2b) Triple (3b) Home Run(hr) Stolen base(sb)</font></b>",
    "<br><b><font size=-1>Triple (3b) Home Run(hr) Stolen base(sb)</font></b>",
    "<p><b><font size=-1>Runs (Runs)</font></b>",
    "<br><font size=-1>Player crosses home plate safely and scores a run</font>",
    "<p><b><font size=-1>Runs Batted in (rbi)</font></b>",
    "<br><font size=-1>Player hits the ball and scores a base runner</font>",
    "<p><b><font size=-1>Slugging Average / Percent (slg)</font></b>",
    "<br><font size=-1>Number of (Singles + [2 x Doubles] +[ 3 x Triples] +",
    "[4 x Home Runs]) / At Bats</font>",
    "<br><font size=-1>Slugging Averages are automatically calculated by Dugvane",
    "2000.</font>",
    "<p><b><font size=-1>On Base Average/Percentage (oba)</font></b>",
    "<br><font size=-1>(Hits + Walks + Hit-By-Pitch )/(At Bats + Walks + Hit-By-Pitch",
    "+ Sac)</font>",
    "<br><font size=-1>On Base Averages are automatically calculated by Dugvane",
    "2000.</font>",
};

const char* const kDefensiveDefinitions[] = {
    "<p><b><font size=+1>Definitions:</font></b>",
    "<p><b><font size=-1>PutOut(po) Assist(asi) Error(Err)</font></b>",
    "<p><b><font size=-1>Chances (chs)</font></b>",
    "<br><font size=-1>putouts + assists + errors</font>",
    "<br><font size=-1>Chances are automatically calculated by Dugvane 2000.</font>",
    "<p><b><font size=-1>Fielding Average / Percent (flda)</font></b>",
    "<br><font size=-1>(putouts + assists) / chances</font>",
    "<br><font size=-1>Fielding Averages are automatically calculated by Dugvane",
    "2000.</font>",
    "<p><b><font size=-1>Innings Pitched(ip)   Hits(hits)   Walk(bb)   Strike Out(so)</font></b>",
    "<p><b><font size=-1>Earned Run (er)</font></b>",
    "<br><font size=-1>The number of runners that score without an error.</font>",
    "<p><b><font size=-1>Earned Run Average (era)</font></b>",
    "<br><font size=-1>(earned runs x innings in a game ) / innings pitched",
    "= earned run average</font>",
    "<br><font size=-1>Earned Run Averages are automatically calculated by Dugvane",
    "2000.</font>",
    "<p><b><font size=-1>Win(W) Loss(L) Save(S)</font></b>",
};

// An empty cell shows the column's mark: "." for Bavg, "-" for the counts, nothing for the group
// columns.
QString orMark(const QString& text, const char* mark) {
    return text.isEmpty() ? QLatin1String(mark) : text;
}

// The text is escaped through htmlText before it goes into the cell.
void centred(HtmlPageFile& file, const QString& text) {
    file.line(QStringLiteral("<td ALIGN=CENTER>") + htmlText(text) + QStringLiteral("</td>"));
}

// The line score: a blank corner cell, thirteen heads (nine innings, X, then R, H and E), and one
// row each for home and away, with "-" in any empty cell.
void writeLineScore(HtmlPageFile& file, const StatsPage& page) {
    file.line(QStringLiteral("<br>"));
    file.line(QStringLiteral("<center><table BORDER=1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"90%\" >"));
    file.line(QStringLiteral("<tr>"));
    file.line(QStringLiteral("<td ALIGN=CENTER></td>"));
    for (const char* head : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "X", "R", "H", "E"})
        file.line(QStringLiteral("<td ALIGN=CENTER><b>") + QLatin1String(head) + QStringLiteral("</b></td>"));
    file.line(QStringLiteral("</tr>"));
    // row opens a tr and writes the bold label and the cells, but leaves the closing tag to its
    // caller.
    const auto row = [&](const QString& label, const std::array<QString, kLineScoreCells>& cells) {
        file.line(QStringLiteral("<tr>"));
        file.line(QStringLiteral("<td><b>") + htmlText(label) + QStringLiteral("</b></td>"));
        for (const QString& cell : cells)
            centred(file, orMark(cell, "-"));
    };
    row(page.Lhome, page.home);
    file.line(QStringLiteral("</tr>"));
    // The second row is left for the table's end to close.
    row(page.gameFilter ? QStringLiteral("Other Teams") : page.Laway, page.away);
    file.line(QStringLiteral("</table></center>"));
}

// An empty bordered table that serves only as a rule between the line score and the player grid.
void writeSeparator(HtmlPageFile& file) {
    file.line(QStringLiteral("<br>"));
    file.line(QStringLiteral("<center><table BORDER=1  WIDTH=\"60%\" >"));
    file.line(QStringLiteral("<tr>"));
    file.line(QStringLiteral("</tr>"));
    file.line(QStringLiteral("</table></center>"));
    file.line(QStringLiteral("<br>"));
}

// The heads are written both above and below the player rows.
void writeGrid(HtmlPageFile& file, const StatsPage& page) {
    const auto& columns = pageColumns(page.defensive);
    const auto heads = [&] {
        file.line(QStringLiteral("<tr>"));
        file.line(QStringLiteral("<td ALIGN=CENTER><b>Player</b></td>"));
        for (const PageColumn& c : columns)
            file.line(QStringLiteral("<td ALIGN=CENTER><b>") + QLatin1String(c.head) +
                      QStringLiteral("</b></td>"));
        file.line(QStringLiteral("</tr>"));
    };
    file.line(QStringLiteral("<center><table BORDER =1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"100%\">"));
    heads();
    for (const StatsPage::Row& row : page.rows) {
        file.line(QStringLiteral("<tr>"));
        file.line(QStringLiteral("<td>") + htmlText(row.label) + QStringLiteral("</td>"));
        for (const PageColumn& c : columns)
            centred(file, c.column ? orMark(row.cells[std::size_t(index(*c.column))], c.empty) : QString());
        file.line(QStringLiteral("</tr>"));
    }
    heads();
    file.line(QStringLiteral("</table></center>"));
}

} // namespace

StatsPage statsPageFromGrid(const StatsGrid& grid, const QString& gameText, const QString& teamName) {
    StatsPage page;
    page.TeamName = trimBlanks(teamName);
    page.gameText = gameText;
    // The page covers a filtered set of games when the trimmed game text equals the filter item;
    // this changes the file name, the subject line, the line score's second label, and adds the
    // win-loss table.
    page.gameFilter = trimBlanks(gameText) == kGameFilterItem;
    page.defensive = statsDefensive(grid.session());
    page.Label7 = trimBlanks(grid.Label7);
    page.Ldate = trimBlanks(grid.Ldate);
    page.Ltime = trimBlanks(grid.Ltime);
    page.Lhome = trimBlanks(grid.Lhome);
    page.Laway = trimBlanks(grid.Laway);
    // Line-score cells 1 to kLineScoreCells are stored in array slots 0 to kLineScoreCells - 1.
    for (int k = 1; k <= kLineScoreCells; ++k) {
        page.home[std::size_t(k - 1)] = trimBlanks(grid.lineText(LineRow::Thome, k));
        page.away[std::size_t(k - 1)] = trimBlanks(grid.lineText(LineRow::taway, k));
    }
    // Rows run from 1 through TotalsRow inclusive, so the totals row is copied as the last row. A
    // TotalsRow below 1 leaves the page with no rows.
    for (int r = 1; r <= grid.TotalsRow(); ++r) {
        StatsPage::Row row;
        row.label = trimBlanks(grid.Lplayer(r));
        for (C c : kAllStatColumns)
            row.cells[std::size_t(index(c))] = trimBlanks(grid.text(c, r));
        page.rows.push_back(row);
    }
    // The win, loss and tie counts are printed only on a filtered page.
    page.wins = grid.FilterWins;
    page.losses = grid.FilterLosses;
    page.ties = grid.FilterTies;
    return page;
}

QString statsPageName(const StatsPage& page) {
    // For a single game the name is the game text, two blanks, the date, one blank and the time; a
    // filtered page uses Label7 instead. CleanFileName then turns either into a file name.
    const QString source =
        page.gameFilter ? page.Label7
                        : page.gameText + QStringLiteral("  ") + page.Ldate + QLatin1Char(' ') + page.Ltime;
    return CleanFileName(source);
}

QString statsProposedName(const StatsPage& page) {
    // The OFF- or DEF- prefix keeps the two modes of the same game from proposing the same name.
    return (page.defensive ? QStringLiteral("DEF-") : QStringLiteral("OFF-")) + statsPageName(page);
}

void writeStatsPage(HtmlPageFile& file, const StatsPage& page, const QDateTime& now) {
    const QString prefix = page.defensive
                               ? QStringLiteral("<td ALIGN=CENTER><b><font size=+1>Defensive stats for ")
                               : QStringLiteral("<td ALIGN=CENTER><b><font size=+1>Offensive stats for ");
    // The subject matches the file name's source except that a comma and a blank, rather than one
    // blank, come before the time.
    const QString subject = page.gameFilter ? page.Label7
                                            : page.gameText + QStringLiteral("  ") + page.Ldate +
                                                  QStringLiteral(", ") + page.Ltime;
    WriteHtmlPageStart(file, statsPageName(page), page.TeamName, prefix, subject, now,
                       HtmlPageVariant::Statistics);
    // Only a filtered page gets the win-loss table, with the percentage from ComputeWinPercent.
    if (page.gameFilter)
        WriteWinLossTable(file, QString::number(page.wins), QString::number(page.losses),
                          QString::number(page.ties), ComputeWinPercent(page.wins, page.losses, page.ties),
                          HtmlPageVariant::Statistics);
    writeLineScore(file, page);
    writeSeparator(file);
    writeGrid(file, page);
    if (page.defensive) {
        for (const char* line : kDefensiveDefinitions)
            file.line(QLatin1String(line));
    } else {
        for (const char* line : kOffensiveDefinitions)
            file.line(QLatin1String(line));
    }
}

StatsPageOutcome SaveStatsHtml(AppContext& context, const Asker& asker,
                               const std::optional<StatsPage>& page) {
    // No page means no game was chosen: the user is told and nothing is saved.
    if (!page) {
        context.prompts().tell(asker, Prompts::Icon::None, QString(), kNoStatsSelected);
        return StatsPageOutcome::NothingChosen;
    }
    const HtmlReportRequest request{QStringLiteral("Save Stats As"), statsProposedName(*page),
                                    HtmlPageVariant::Statistics};
    // The writer runs inside the save, which supplies the time stamped on the page.
    switch (saveHtmlReport(context, asker, request, [&](HtmlPageFile& file, const QDateTime& now) {
        writeStatsPage(file, *page, now);
    })) {
    case HtmlSaveOutcome::Written:
        return StatsPageOutcome::Written;
    case HtmlSaveOutcome::Cancelled:
        return StatsPageOutcome::Cancelled;
    // Failed leaves the switch, so it ends in the Failed return below, the same as any value the
    // switch does not list.
    case HtmlSaveOutcome::Failed:
        break;
    }
    return StatsPageOutcome::Failed;
}

bool EmailStatsPage(AppContext& context, const Asker& asker, const std::optional<StatsPage>& page) {
    const StatsPageOutcome outcome = SaveStatsHtml(context, asker, page);
    // With no page chosen the user has already been told, so only the pending mail is cleared.
    if (outcome == StatsPageOutcome::NothingChosen) {
        context.session.EmailAfterSave = 0;
        return false;
    }
    // emailHandOff succeeds whenever the session still holds a report file, and then marks the
    // Stats Manager active.
    if (emailHandOff(context.session, kStatsManager))
        return true;
    // With no report file left after a cancelled save, the user is told that no stats are
    // selected; after a failed save nothing more is shown here.
    if (outcome == StatsPageOutcome::Cancelled)
        context.prompts().tell(asker, Prompts::Icon::None, QString(), kNoStatsSelected);
    return false;
}

} // namespace dv
