/*
 * Helpers and dialog state for the Game Filter. The helpers cover date text in one fixed English
 * form and counting the session's games that match a date range, game type and opponent. They also
 * enable month buttons and build the summary text. GameFilterState holds the dialog's panel texts
 * and shares FilterGameType, FilterRecountPending, CalendarTarget and FilterDateChanged with the
 * calendar through Session. Most changes end in recount, which refreshes the count, can rebuild
 * the opponent list and repairs a reversed range. A calendar trip instead defers the recount to
 * activate.
 */
#include "core/stats/GameFilter.h"

#include "core/platform/Prompts.h"
#include "core/session/Session.h"
#include "core/stats/CellValue.h"
#include "core/store/FixedText.h"
#include "core/store/OleDate.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace dv {

namespace {

// The C locale gives English month abbreviations whatever the system locale is; being static, it
// is built once.
const QLocale& english() {
    static const QLocale c = QLocale::c();
    return c;
}

bool isBlank(const QString& text) {
    return trimBlanks(text).isEmpty();
}

} // namespace

QString formatFilterDate(QDate date) {
    if (!date.isValid())
        return QString();
    // For example, March 5 is written "Mar. 05, " followed by the four-digit year.
    return english().toString(date, QStringLiteral("MMM. dd, yyyy"));
}

QString formatFilterYearDate(QDate date) {
    if (!date.isValid())
        return QString();
    // The same form without the blank after the comma; parseFilterDate reads both forms.
    return english().toString(date, QStringLiteral("MMM. dd,yyyy"));
}

QDate parseFilterDate(const QString& text) {
    QString t = trimBlanks(text);
    // Text without a comma yields an invalid date, which callers treat as no range.
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    // Both forms: with and without the blank after the comma.
    t = t.left(comma + 1) + QLatin1Char(' ') + trimBlanks(t.mid(comma + 1));
    return english().toDate(t, QStringLiteral("MMM. dd, yyyy"));
}

bool meansAllTeams(const QString& opponent) {
    // Only the exact text "ALL TEAMS" after trimming counts; the comparison is case-sensitive.
    return trimBlanks(opponent) == QLatin1String("ALL TEAMS");
}

namespace {

FilterCount countMatching(const std::vector<GamesListEntry>& games, QDate from, QDate to, qint16 gameType,
                          const QString& opponent) {
    FilterCount result;
    // With either date invalid, the result is a count of 0 and an empty opponent list.
    if (!from.isValid() || !to.isValid())
        return result;
    const bool everyOpponent = meansAllTeams(opponent);
    const QString wanted = trimBlanks(opponent);
    for (const GamesListEntry& game : games) {
        const QDate day = oleToDate(game.GameDate);
        if (day < from || day > to)
            continue;
        // A gameType of 0 lets every entry type through.
        if (gameType != 0 && game.EntryType != gameType)
            continue;
        if (!everyOpponent && game.Opponent.trimmed() != wanted)
            continue;
        ++result.count;
        const QString& name = game.Opponent.str();
        // Each opponent enters the list once, in the order first met. With a type chosen, blank
        // names are left out; with all types, a blank name can be listed.
        if (result.opponents.contains(name))
            continue;
        if (gameType != 0 && isBlank(name))
            continue;
        result.opponents << name;
    }
    return result;
}

} // namespace

FilterCount CountFilterGames(const std::vector<GamesListEntry>& games, QDate from, QDate to,
                             const QString& opponent) {
    return countMatching(games, from, to, 0, opponent);
}

FilterCount CountFilterGamesOfType(const std::vector<GamesListEntry>& games, QDate from, QDate to,
                                   qint16 gameType, const QString& opponent) {
    return countMatching(games, from, to, gameType, opponent);
}

// Reads the leading number and floors it; for example, "1999.7" gives 1999. Anything below
// kFirstFilterYear, text with no number included, becomes kFirstFilterYear, and anything above
// kLastFilterYear becomes kLastFilterYear.
int filterYear(const QString& entry) {
    const double y = std::floor(CellValue(trimBlanks(entry)));
    if (!(y >= kFirstFilterYear))
        return kFirstFilterYear;
    if (y > kLastFilterYear)
        return kLastFilterYear;
    return int(y);
}

int monthDays(int year, int month) {
    return QDate(year, month, 1).daysInMonth();
}

MonthButtons EnableMonthButtons(const std::vector<GamesListEntry>& games, const QString& from,
                                const QString& to, MonthButtons buttons) {
    const QDate first = parseFilterDate(from);
    const QDate last = parseFilterDate(to);
    // When a date does not parse, the buttons come back exactly as passed in.
    if (!first.isValid() || !last.isValid())
        return buttons;
    // A range that spans two years enables no month at all.
    if (first.year() != last.year())
        return MonthButtons{};
    const int year = last.year();
    for (const GamesListEntry& game : games) {
        const QDate day = oleToDate(game.GameDate);
        if (day.year() < year)
            continue;
        if (day.year() > year)
            break; // the list is in date order
        // month() counts from 1, so January sets element 0. Every month with a game in that year
        // is enabled, and buttons already set stay set.
        buttons[std::size_t(day.month() - 1)] = true;
    }
    return buttons;
}

QString FilterDescription(const QString& count, qint16 gameType, const QString& opponent, const QString& from,
                          const QString& to) {
    QString type;
    switch (gameType) {
    case 2:
        type = QStringLiteral("Regular");
        break;
    case 3:
        type = QStringLiteral("Playoff");
        break;
    case 4:
        type = QStringLiteral("Tournament");
        break;
    default:
        break;
    }
    // The singular form is used only when the count reads exactly 1. With a game type of 0, the
    // type word is empty, so two blanks separate the count from "Games".
    const QString games = CellValue(count) == 1 ? QStringLiteral("Game ") : QStringLiteral("Games ");
    const QString who = meansAllTeams(opponent) ? QStringLiteral("All Teams") : trimBlanks(opponent);
    return count + QLatin1Char(' ') + type + QLatin1Char(' ') + games + QStringLiteral("with ") + who +
           QStringLiteral(" - ") + from + QStringLiteral(" to ") + to;
}

QString noGamesMessage() {
    return QStringLiteral("There are NO GAMES for the filter conditions you have specified.") + QChar(10) +
           QStringLiteral("            You need at least 1 game...");
}

// ---- the dialog's state ---------------------------------------------------

GameFilterState::GameFilterState(Session& session, Prompts& prompts, const Asker& asker)
    : m_session(session), m_prompts(prompts), m_asker(asker) {}

void GameFilterState::load(int currentYear) {
    txtyear = QString::number(currentYear);
    allGamesReset();
}

// The dates come from the first and last game of the date-ordered list. With no games, the
// previous date texts stay.
void GameFilterState::allGamesReset() {
    pnlall = kAllTeams;
    const auto& games = m_session.GamesList;
    if (!games.empty()) {
        pnlfrom = formatFilterDate(oleToDate(games.front().GameDate));
        pnlto = formatFilterDate(oleToDate(games.back().GameDate));
    }
    m_session.FilterGameType = 0;
    recount(true);
    // The current buttons are passed in, so months enabled earlier stay enabled.
    monthEnabled = EnableMonthButtons(games, pnlfrom, pnlto, monthEnabled);
}

void GameFilterState::chooseGameType(qint16 type) {
    m_session.FilterGameType = type;
    recount(true);
}

void GameFilterState::allTeams() {
    pnlall = kAllTeams;
    recount(true);
}

void GameFilterState::chooseOpponent(const QString& entry) {
    // A blank entry means all teams. The opponent list is not rebuilt, since the entry is chosen
    // from it.
    pnlall = isBlank(entry) ? kAllTeams : entry;
    recount(false);
}

void GameFilterState::openCalendarFor(qint16 target) {
    // The calendar is about to change a date, so the count is owed to the next activate; the year
    // entry is hidden meanwhile.
    m_session.FilterRecountPending = 1;
    yearEntryShown = false;
    m_session.CalendarTarget = target;
}

// Returns whether a recount ran, so the caller knows the panel changed.
bool GameFilterState::activate() {
    if (m_session.FilterRecountPending != 1)
        return false;
    m_session.FilterRecountPending = 0;
    recount(false);
    return true;
}

void GameFilterState::takeYearOver() {
    const int year = filterYear(txtyear);
    // The entry shows the year taken, whatever was typed around it.
    txtyear = QString::number(year);
    pnlfrom = formatFilterYearDate(QDate(year, 1, 1));
    pnlto = formatFilterYearDate(QDate(year, 12, 31));
    yearEntryShown = false;
    // Starts from all buttons off, so only months of the new year are enabled.
    monthEnabled = EnableMonthButtons(m_session.GamesList, pnlfrom, pnlto, MonthButtons{});
    recount(true);
}

void GameFilterState::chooseMonth(int month) {
    const QDate from = parseFilterDate(pnlfrom);
    // month is a 0-based button index: 1 means February, and its length follows the From date's
    // year, leap years included.
    if (!from.isValid() || month < 0 || month > 11)
        return;
    SetMonthRange(month + 1, monthDays(from.year(), month + 1));
}

void GameFilterState::SetMonthRange(int month, int days) {
    const QDate from = parseFilterDate(pnlfrom);
    if (!from.isValid())
        return;
    pnlfrom = formatFilterDate(QDate(from.year(), month, 1));
    pnlto = formatFilterDate(QDate(from.year(), month, days));
    recount(false);
}

void GameFilterState::recount(bool rebuildList) {
    // A repaired range has From equal to To, so the next pass finds it in order and returns; the
    // loop runs at most twice.
    for (;;) {
        const QDate from = parseFilterDate(pnlfrom);
        const QDate to = parseFilterDate(pnlto);
        const qint16 type = m_session.FilterGameType;
        const FilterCount found = type == 0
                                      ? CountFilterGames(m_session.GamesList, from, to, pnlall)
                                      : CountFilterGamesOfType(m_session.GamesList, from, to, type, pnlall);
        if (rebuildList) {
            opponents = found.opponents;
            std::stable_sort(opponents.begin(), opponents.end(), [](const QString& a, const QString& b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        }
        pnltotround = QString::number(found.count);

        // For example, if From was moved past To with FilterDateChanged 5, From takes To's text
        // and the warning shows. The next pass then recounts that one-day range and rebuilds the
        // opponent list.
        const bool outOfOrder = from.isValid() && to.isValid() && from > to;
        if (!outOfOrder)
            return;
        if (m_session.FilterDateChanged == 5) {
            pnlfrom = pnlto;
            if (dateCorrected)
                dateCorrected();
            m_prompts.tell(m_asker, Prompts::Icon::Warning, kDateChangeTitle, kFromLaterMessage);
        } else if (m_session.FilterDateChanged == 10) {
            pnlto = pnlfrom;
            if (dateCorrected)
                dateCorrected();
            m_prompts.tell(m_asker, Prompts::Icon::Warning, kDateChangeTitle, kToEarlierMessage);
        } else {
            return;
        }
        m_session.FilterDateChanged = 0;
        rebuildList = true;
    }
}

std::optional<FilterHandOver> GameFilterState::apply() {
    // A count below 1, an empty panel included, refuses the hand-over and shows the no-games
    // message.
    if (CellValue(pnltotround) < 1) {
        m_prompts.tell(m_asker, Prompts::Icon::Information, kNoGamesTitle, noGamesMessage());
        return std::nullopt;
    }
    // Marks a recount as due on the dialog's next activation.
    m_session.FilterRecountPending = 1;
    // The type travels as its number text, which ShowFilterTotals reads back with CellValue.
    return FilterHandOver{pnlfrom, pnlto, pnlall, QString::number(m_session.FilterGameType)};
}

QString GameFilterState::description() const {
    return FilterDescription(pnltotround, m_session.FilterGameType, pnlall, pnlfrom, pnlto);
}

} // namespace dv
