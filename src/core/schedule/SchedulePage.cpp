/*
 * Prepares and writes the schedule as an HTML page. makeSchedulePage pairs each stored entry's
 * date and time with the texts the schedule list produced. writeSchedulePage emits the shared page
 * start, the win-loss table and one table row per entry. The save and e-mail functions pass that
 * writer to saveHtmlReport under a name built from the team name.
 */
#include "core/schedule/SchedulePage.h"

#include "core/schedule/ScheduleDates.h"

#include "core/pages/HtmlPageWriter.h"
#include "core/pages/HtmlReportSave.h"
#include "core/store/FixedText.h"
#include "core/store/OleDate.h"

#include <QLocale>

namespace dv {

namespace {
// The manager number handed to the e-mail step.
constexpr qint16 kScheduleManager = 2;

QString pageTitle(const QString& teamName) {
    return trimBlanks(teamName) + QStringLiteral("-Schedule");
}

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

void cell(HtmlPageFile& file, const QString& text) {
    file.line(QStringLiteral("<td>") + htmlText(text) + QStringLiteral("</td>"));
}
} // namespace

SchedulePage makeSchedulePage(const TeamStore& team, const QString& teamLabel, const QStringList& matchups,
                              const QStringList& locations, const QStringList& results, const QString& wins,
                              const QString& losses, const QString& ties, const QString& winPercent) {
    SchedulePage page{team.TeamName, teamLabel, wins, losses, ties, winPercent, {}};
    page.entries.reserve(team.ScheduleRecs.size());
    for (qsizetype i = 0; i < qsizetype(team.ScheduleRecs.size()); ++i) {
        const ScheduleRecord& r = team.ScheduleRecs[size_t(i)];
        // QStringList::value gives the empty text past a list's end, so a list shorter than the
        // schedule leaves those cells empty.
        page.entries.push_back({oleToDate(r.GameDate), r.GameTime.str(), matchups.value(i),
                                locations.value(i), results.value(i)});
    }
    return page;
}

QString scheduleProposedName(const QString& teamName) {
    QString base = pageTitle(teamName);
    // lastIndexOf gives -1 when there is no backslash, so the whole title is kept; 'Club\Hawks'
    // becomes 'Hawks-Schedule' before cleaning.
    base = base.mid(base.lastIndexOf(QLatin1Char('\\')) + 1);
    return CleanFileName(base);
}

void writeSchedulePage(HtmlPageFile& file, const SchedulePage& page, const QDateTime& now) {
    WriteHtmlPageStart(file, pageTitle(page.TeamName), std::nullopt,
                       QStringLiteral("<td ALIGN=CENTER><b><font size=+1>Schedule for "),
                       trimBlanks(page.teamLabel), now);
    WriteWinLossTable(file, trimBlanks(page.wins), trimBlanks(page.losses), trimBlanks(page.ties),
                      trimBlanks(page.winPercent));
    file.line(QStringLiteral("<center><table BORDER=1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"100%\" >"));
    file.line(QStringLiteral("<tr>"));
    for (const char* heading : {"DATE", "TIME", "TEAMS", "LOCATION", "RESULT"})
        file.line(QStringLiteral("<td><b>") + QLatin1String(heading) + QStringLiteral("</b></td>"));
    file.line(QStringLiteral("</tr>"));
    for (const SchedulePageEntry& e : page.entries) {
        file.line(QStringLiteral("<tr>"));
        // The date cell gets no dash: an invalid date prints as an empty cell.
        cell(file, formatListDate(e.GameDate));
        cell(file, orDash(trimBlanks(e.GameTime)));
        cell(file, orDash(e.matchup));
        cell(file, orDash(e.location));
        cell(file, orDash(trimBlanks(e.result)));
        file.line(QStringLiteral("</tr>"));
    }
    file.line(QStringLiteral("</table></center>"));
}

bool SaveScheduleHtml(AppContext& context, const Asker& asker, const SchedulePage& page) {
    const HtmlReportRequest request{QStringLiteral("Save Schedule As"), scheduleProposedName(page.TeamName)};
    // Only the Written outcome counts as saved; any other outcome gives false.
    return saveHtmlReport(context, asker, request, [&](HtmlPageFile& file, const QDateTime& now) {
               writeSchedulePage(file, page, now);
           }) == HtmlSaveOutcome::Written;
}

bool EmailReport(AppContext& context, const Asker& asker, const SchedulePage& page) {
    (void)SaveScheduleHtml(context, asker, page);
    return emailHandOff(context.session, kScheduleManager);
}

} // namespace dv
