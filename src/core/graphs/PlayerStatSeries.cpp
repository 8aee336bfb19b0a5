/*
 * Draws one player's statistic as a per-game graph. PlayerStatSeries walks the schedule, skipping
 * entries whose EntryType is kPractice, and sends one point per matching statistics record, with a
 * value only where the player holds a slot. The y-axis comes from axisMaximum, so every player of
 * the team shares a scale. While values are sent, PlayerSums accumulates the player's figures,
 * which summaryText turns into the line under the graph. PlayerSeriesState receives the game ids
 * and dates in point order, and the graph is redrawn at the end even when the mode has no
 * statistic k.
 */
#include "core/graphs/PlayerStatSeries.h"

#include "core/graphs/PlayerStatRows.h"
#include "core/session/Session.h"
#include "core/stats/StatTexts.h"
#include "core/store/OleDate.h"
#include "core/store/TeamStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace dv {

namespace {

constexpr qint16 kPractice = 1;
constexpr int kPointSetting = 10;

// The player's figures gathered from the slots found, one sum per column a
// summary may need. Wide sums: a season's totals never wrap.
struct PlayerSums {
    // Set by any add, so the Total rule can tell a player who was in no game (label only) from one
    // whose total is 0.
    bool found = false;
    long long total = 0;
    // Filled only for rows read from a float column; left empty, it makes InningsTotal show only
    // the label.
    std::optional<float> singleTotal;
    long long hits = 0;
    long long atBats = 0;
    long long singles = 0;
    long long doubles = 0;
    long long triples = 0;
    long long homeRuns = 0;
    long long walks = 0;
    long long hitByPitch = 0;
    long long sacrifices = 0;
    long long putOuts = 0;
    long long assists = 0;
    long long chances = 0;
    long long earnedRuns = 0;
    // Becomes a value on the first add whatever the row, so playerEraText gets nullopt only when
    // the player was in no game.
    std::optional<float> inningsPitched;

    // The row's own value goes to singleTotal or total by the row's column kind, while every
    // counting column is summed regardless of the row so any summary rule can use them.
    void add(const PlayerStatRow& row, const GameStatsRecord& r, std::size_t s) {
        found = true;
        if (row.isSingle())
            singleTotal = singleTotal.value_or(0.0f) + (r.*row.single)[s];
        else
            total += static_cast<long long>(row.value(r, int(s)));
        hits += r.Hits[s];
        atBats += r.AtBats[s];
        singles += r.Singles[s];
        doubles += r.Doubles[s];
        triples += r.Triples[s];
        homeRuns += r.HomeRuns[s];
        walks += r.Walks[s];
        hitByPitch += r.HitByPitch[s];
        sacrifices += r.Sacrifices[s];
        putOuts += r.PutOuts[s];
        assists += r.Assists[s];
        chances += r.Chances[s];
        earnedRuns += r.EarnedRuns[s];
        inningsPitched = inningsPitched.value_or(0.0f) + r.InningsPitched[s];
    }
};

// Divides as floats and rounds with playerRoundThousandths; callers check the denominator for zero
// first. For example, 7 hits in 20 at bats is 0.35.
QString roundedAverage(long long numerator, long long denominator) {
    return QString::number(playerRoundThousandths(float(numerator) / float(denominator)));
}

// The line under the graph; nothing when it is to stay empty.
std::optional<QString> summaryText(const PlayerStatRow& row, const PlayerSums& sums, int inningsPerGame) {
    switch (row.summary) {
    case PlayerSummaryRule::Total:
        return sums.found ? row.label + QString::number(sums.total) : row.label;
    case PlayerSummaryRule::PlateAppearances:
        // Appends the total even when no slot was found, so the line reads the label followed by
        // 0.
        return row.label + QString::number(sums.total);
    case PlayerSummaryRule::InningsTotal:
        return sums.singleTotal ? row.label + plainSingle(*sums.singleTotal) : row.label;
    case PlayerSummaryRule::BattingAverage:
        if (sums.atBats == 0)
            return std::nullopt;
        return row.label + roundedAverage(sums.hits, sums.atBats);
    case PlayerSummaryRule::SluggingAverage: {
        // Total bases: 3 singles, 1 double and 1 home run give 3 + 2 + 4 = 9, which over 20 at
        // bats is 0.45.
        const long long bases = sums.singles + 2 * sums.doubles + 3 * sums.triples + 4 * sums.homeRuns;
        if (sums.atBats == 0)
            return row.label + QLatin1Char('0');
        return row.label + roundedAverage(bases, sums.atBats);
    }
    case PlayerSummaryRule::OnBaseAverage: {
        // 5 hits, 2 walks and 1 hit by pitch over 20 at bats, 2 walks, 1 hit by pitch and 1
        // sacrifice gives 8/24.
        const long long onBase = sums.hits + sums.walks + sums.hitByPitch;
        const long long chancesToReach = sums.atBats + sums.walks + sums.hitByPitch + sums.sacrifices;
        if (chancesToReach == 0)
            return row.label + QLatin1Char('0');
        return row.label + roundedAverage(onBase, chancesToReach);
    }
    case PlayerSummaryRule::FieldingAverage:
        if (sums.chances <= 0)
            return row.label + QLatin1Char('0');
        return row.label + roundedAverage(sums.putOuts + sums.assists, sums.chances);
    case PlayerSummaryRule::EarnedRunAverage:
        return row.label + playerEraText(sums.earnedRuns, inningsPerGame, sums.inningsPitched);
    }
    return std::nullopt;
}

// The team's largest value of the row in any game and any slot, rounded up
// to a multiple of 10, so every player's graph of it has the same scale.
int axisMaximum(const PlayerStatRow& row, const std::vector<GameStatsRecord>& records) {
    if (row.axis == PlayerAxisRule::FixedOne)
        return 1;
    // Starts at 0 and only rises, so negative values never lower the axis and a team of zeros gets
    // an axis of 0.
    double m = 0;
    for (const GameStatsRecord& r : records) {
        for (int s = 0; s < GameStatsRecord::Slots; ++s) {
            const double v = row.value(r, s);
            if (!(v > m))
                continue;
            // A fractional value counts as its nearest whole number, a half
            // to the even one, so 4.5 gives an axis of 10 and 10.4 one of 10.
            m = row.isSingle() ? roundHalfEven(v) : v;
        }
    }
    constexpr double kTop = double(std::numeric_limits<int>::max());
    m = std::min(m, kTop);
    // Rounds up to the next multiple of 10 unless already on one: a maximum of 23 gives d = 3 and
    // an axis of 30, while 40 stays 40.
    const double d = std::fmod(m, 10.0);
    if (d != 0)
        m = m - d + 10;
    // The second clamp catches a rounding-up that passes the int limit.
    return int(std::min(m, kTop));
}

// A single is sent as the number it reads as, not its binary neighbour.
double sentValue(const PlayerStatRow& row, const GameStatsRecord& r, int s) {
    if (row.isSingle())
        return plainSingle((r.*row.single)[std::size_t(s)]).toDouble();
    return row.value(r, s);
}

} // namespace

// An invalid date gives an empty label; for a valid one the month indexes the 12 abbreviations, so
// 7 March 2010 gives "Mar07/10".
QString playerPointLabel(const QDate& date) {
    static const std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date.isValid())
        return QString();
    return QString::fromLatin1(kMonths[std::size_t(date.month() - 1)]) +
           QStringLiteral("%1/%2")
               .arg(date.day(), 2, 10, QLatin1Char('0'))
               .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

void PlayerStatSeries(int k, GraphComponent& grfDif, const TeamStore& team, Session& session,
                      const SeriesPlayer& player, PlayerSeriesState& state) {
    // Cleared first so that a statistic setting no y format or summary does not inherit the
    // previous one's.
    grfDif.setGraphYFormat(QString());
    grfDif.setGraphBottomText(QString());
    session.StatIndex = qint16(k);
    state.ShownStat = qint16(k);
    grfDif.setGraphRefillMark(0);
    grfDif.setGraphRefillFlag(1);
    grfDif.setGraphRefillMark(0);

    // One point per game that is not a practice and has statistics, in
    // schedule order, which is date order.
    state.GraphGameIds.clear();
    state.GraphGameDates.clear();
    std::vector<const GameStatsRecord*> pointRecords;
    // The schedule drives the outer loop, so points follow schedule order; a scheduled game with
    // no matching record adds no point.
    for (const ScheduleRecord& entry : team.ScheduleRecs) {
        if (entry.EntryType == kPractice)
            continue;
        for (const GameStatsRecord& r : team.StatsRecords()) {
            if (r.GameNumber != entry.GameNumber)
                continue;
            // The three vectors grow together, so index n names the same game in GraphGameIds,
            // GraphGameDates and pointRecords.
            state.GraphGameIds.push_back(entry.GameNumber);
            state.GraphGameDates.push_back(oleToDate(entry.GameDate));
            pointRecords.push_back(&r);
        }
    }
    const int count = int(pointRecords.size());
    grfDif.setGraphPointCount(count);
    grfDif.setGraphPointSetting(kPointSetting);

    const std::optional<PlayerStatRow> row = playerStatRow(k, statsDefensive(session));
    if (row) {
        if (!row->yFormat.isEmpty())
            grfDif.setGraphYFormat(row->yFormat);
        grfDif.setGraphYMax(axisMaximum(*row, team.StatsRecords()));

        const QString title = row->title + player.caption.trimmed() + QStringLiteral(" - All Games");
        PlayerSums sums;
        for (int n = 0; n < count; ++n) {
            const int p = n + 1;
            grfDif.setGraphTitle(title);
            grfDif.setGraphCurrentPoint(p);
            grfDif.setGraphPointLabel(playerPointLabel(state.GraphGameDates[std::size_t(n)]));
            grfDif.setGraphCurrentPoint(p);
            const GameStatsRecord& r = *pointRecords[std::size_t(n)];
            for (int s = 0; s < GameStatsRecord::Slots; ++s) {
                // Only slots holding the player's id send a value and count toward the sums; a
                // game without the player keeps its label but gets no value.
                if (r.PlayerId[std::size_t(s)] != player.id)
                    continue;
                grfDif.setGraphPointValue(sentValue(*row, r, s));
                sums.add(*row, r, std::size_t(s));
            }
        }
        // When summaryText gives nothing, the bottom text keeps the empty value set at the start.
        if (const std::optional<QString> text = summaryText(*row, sums, team.InningsPerGame))
            grfDif.setGraphBottomText(*text);
    }
    (void)grfDif.setGraphAction(kGraphActionDraw);
}

} // namespace dv
