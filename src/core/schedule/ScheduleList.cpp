/*
 * Builds the Schedule Manager's list. FillScheduleList walks the entries once and decides each
 * one's score text and result word, counting wins, losses and ties. For each entry it keeps texts
 * for the printout and the HTML page, along with a fixed-width row that Format_Columns lays out
 * from a bar-separated source.
 */
#include "core/schedule/ScheduleList.h"

#include "core/schedule/ScheduleDates.h"
#include "core/store/OleDate.h"

namespace dv {

QString Format_Columns(const QString& astring, QChar Delimiter, const std::vector<int>& width) {
    // Each column ends with a delimiter, so split yields one extra empty piece that the loop never
    // reads; 'ab|c|' with widths {3, 1} gives 'ab c'. A text that itself holds the delimiter
    // changes the count and yields the empty row.
    if (astring.count(Delimiter) != qsizetype(width.size()))
        return QString();
    const QStringList columns = astring.split(Delimiter);
    QString out;
    for (std::size_t i = 0; i < width.size(); ++i) {
        const int w = std::max(0, width[i]);
        out += columns[qsizetype(i)].left(w).leftJustified(w, QLatin1Char(' '));
    }
    return out;
}

QString MatchupText(const ScheduleRecord& entry) {
    const QString team = entry.Team.trimmed();
    const QString opponent = entry.Opponent.trimmed();
    if (entry.HomeGame == 1)
        return opponent + QStringLiteral(" at ") + team;
    return team + QStringLiteral(" at ") + opponent;
}

ScheduleListFill FillScheduleList(const std::vector<ScheduleRecord>& schedule) {
    ScheduleListFill fill;
    const QString win = QStringLiteral("WIN");
    const QString loss = QStringLiteral("LOSS");
    for (const ScheduleRecord& e : schedule) {
        QString result;
        // Only a scored, non-practice, non-default entry is judged by its scores: 5 to 3 is a win,
        // 3 to 3 a tie.
        const bool counted = e.TeamScore != ScheduleRecord::NoScoreMark && e.EntryType != 1 &&
                             e.DefaultWin != 1 && e.DefaultLoss != 1;
        if (counted) {
            const int d = int(e.TeamScore) - int(e.OpponentScore);
            if (d > 0) {
                result = win;
                ++fill.wins;
            } else if (d == 0) {
                result = QStringLiteral("TIE");
                ++fill.ties;
            } else {
                result = loss;
                ++fill.losses;
            }
        }

        // The away side's runs come first.
        QString score =
            e.HomeGame == 1
                ? QString::number(e.OpponentScore) + QLatin1Char('-') + QString::number(e.TeamScore)
                : QString::number(e.TeamScore) + QLatin1Char('-') + QString::number(e.OpponentScore);
        // With no stored opponent score, the score is a blank that trims to the empty text.
        if (e.OpponentScore == ScheduleRecord::NoScoreMark)
            score = QStringLiteral(" ");

        // A default replaces the score with 'DEF -' and sets the result and its count directly.
        if (e.DefaultWin == 1 || e.DefaultLoss == 1)
            score = QStringLiteral("DEF -");
        if (e.DefaultWin == 1) {
            result = win;
            ++fill.wins;
        }
        if (e.DefaultLoss == 1) {
            result = loss;
            ++fill.losses;
        }

        const bool practice = e.EntryType == 1;
        if (practice) {
            score.clear();
            result.clear();
        }

        const QString time = e.GameTime.trimmed();
        const QString location = e.Location.trimmed();
        const QString teams = practice ? QStringLiteral("Practice") : MatchupText(e);
        const QString scoreText = score.trimmed();
        const QString resultText = result.trimmed();

        fill.ScheduleLocations << location;
        fill.ScheduleMatchups << teams;
        // Example: '5-3  WIN'; with neither a score nor a result this is two blanks.
        fill.ScheduleResults << scoreText + QStringLiteral("  ") + resultText;

        const QChar bar = QLatin1Char('|');
        const QString source = formatListDate(oleToDate(e.GameDate)) + bar + time + bar + teams + bar +
                               location + bar + scoreText + bar + resultText + bar;
        fill.ScheduleRows << Format_Columns(source, bar, kScheduleColumnWidths);
    }
    return fill;
}

} // namespace dv
