/*
 * Builds the Stats Manager's game list from the schedule, keeping four vectors in step with the
 * list items so that an item's index finds that game's id, date, stored time and title.
 */
#include "core/stats/StatsGameChoices.h"

#include "core/schedule/ScheduleList.h"
#include "core/store/OleDate.h"

#include <QLocale>

namespace dv {

namespace {

QString fixedTitle(const QString& text) {
    return text.left(kGameTitleWidth).leftJustified(kGameTitleWidth, QLatin1Char(' '));
}

} // namespace

StatsGameChoices BuildStatsGameChoices(const std::vector<ScheduleRecord>& schedule) {
    StatsGameChoices c;
    // Three blank titles are set before the schedule is checked, so an empty schedule still
    // returns them.
    c.GameTitles.assign(3, fixedTitle(QString()));
    if (schedule.empty())
        return c;
    c.items << kGameFilterItem;
    c.ListedGameId.push_back(0);
    c.ListedGameDate.push_back(0.0);
    c.ListedGameTime.push_back(QString());
    for (const ScheduleRecord& e : schedule) {
        if (e.EntryType == 1)
            continue; // practices have no statistics
        const QString matchup = MatchupText(e);
        c.ListedGameId.push_back(e.GameNumber);
        c.ListedGameDate.push_back(e.GameDate);
        c.ListedGameTime.push_back(e.GameTime.str());
        c.items << matchup + QStringLiteral("  ") +
                       QLocale().toString(oleToDate(e.GameDate), QLocale::ShortFormat);
        // The index of the item just added; skipped practices make it differ from the schedule
        // position, e.g. a practice first makes the second entry item 1.
        const std::size_t item = std::size_t(c.items.size() - 1);
        c.GameTitles.resize(item + 1, fixedTitle(QString()));
        c.GameTitles[item] = fixedTitle(matchup);
    }
    return c;
}

} // namespace dv
