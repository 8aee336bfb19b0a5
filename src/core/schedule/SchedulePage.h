#pragma once

#include "core/common/HtmlPageFile.h"
#include "core/session/AppContext.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace dv {

// One row of the schedule page: the entry's date and time from the table,
// the other texts as the schedule list worked them out.
struct SchedulePageEntry {
    QDate GameDate;
    QString GameTime; // as stored; trimmed on the page
    QString matchup;  // the teams text, or "Practice"
    QString location; // trimmed
    QString result;   // score text, two blanks, result word
};

// What the schedule page shows: the schedule as last saved and listed, and
// the record labels of the Schedule Manager.
struct SchedulePage {
    QString TeamName;
    QString teamLabel; // the caption of the team label above the list
    QString wins;
    QString losses;
    QString ties;
    QString winPercent; // empty while no game has a result
    std::vector<SchedulePageEntry> entries;
};

// Entry i of the schedule with element i of each of the list's texts.
SchedulePage makeSchedulePage(const TeamStore& team, const QString& teamLabel, const QStringList& matchups,
                              const QStringList& locations, const QStringList& results, const QString& wins,
                              const QString& losses, const QString& ties, const QString& winPercent);

// The name the Save dialog proposes: the team name and "-Schedule", only
// what follows a backslash, cleaned for a file name.
QString scheduleProposedName(const QString& teamName);

// The page from its start to its schedule table.
void writeSchedulePage(HtmlPageFile& file, const SchedulePage& page, const QDateTime& now);

// Saves the page through the Save dialog, offers to view it, remembers its
// folder. True when it was written; ReportFile names it, or is empty.
bool SaveScheduleHtml(AppContext& context, const Asker& asker, const SchedulePage& page);

// The e-mail request: saves the page without the view offer; true when the
// e-mail dialog is to be shown (ActiveManager is then 2).
bool EmailReport(AppContext& context, const Asker& asker, const SchedulePage& page);

} // namespace dv
