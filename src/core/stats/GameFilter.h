#pragma once

#include "core/platform/Asker.h"
#include "core/stats/GamesList.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace dv {

class Prompts;
struct Session;

// The opponent text that means every opponent, as the dialog writes it.
inline const QString kAllTeams = QStringLiteral(" ALL TEAMS");

// The Game Filter's dates: "Mar. 01, 2004"; the year entry writes them
// without the blank after the comma ("Jan. 01,2004"). Both forms read back.
QString formatFilterDate(QDate date);
QString formatFilterYearDate(QDate date);
QDate parseFilterDate(const QString& text);

// Whether an opponent text means every opponent: it trims to "ALL TEAMS",
// letter case counting.
bool meansAllTeams(const QString& opponent);

// What one recount finds: how many games match, and the opponents of the
// matching games, repeats removed, in list order. A blank opponent is kept
// only while every game type counts.
struct FilterCount {
    int count = 0;
    QStringList opponents;
};

// The games of the list dated from `from` to `to` (both included) and of
// the opponent (matched exactly once both are trimmed, or every opponent).
// An invalid date lets no game pass. The recount has two forms: every game
// type, and only the games of one type (an EntryType code).
FilterCount CountFilterGames(const std::vector<GamesListEntry>& games, QDate from, QDate to,
                             const QString& opponent);
FilterCount CountFilterGamesOfType(const std::vector<GamesListEntry>& games, QDate from, QDate to,
                                   qint16 gameType, const QString& opponent);

// The years the year entry takes: those the calendar can show.
inline constexpr int kFirstFilterYear = 1904;
inline constexpr int kLastFilterYear = 2099;
// The year a year entry's text stands for: its leading number held within
// the range; no number counts as 0 and gives the first year.
int filterYear(const QString& entry);
// Days of a month by the Gregorian calendar.
int monthDays(int year, int month);

// Which of the twelve month buttons are enabled.
using MonthButtons = std::array<bool, 12>;
// The month buttons after From and To changed by a reset or a year: all
// disabled when the two lie in different years; else the months of To's
// year that hold a listed game are enabled as well.
MonthButtons EnableMonthButtons(const std::vector<GamesListEntry>& games, const QString& from,
                                const QString& to, MonthButtons buttons);

// The words that name a filter: "5 Regular Games with All Teams - Mar. 01,
// 2004 to Jun. 30, 2004".
QString FilterDescription(const QString& count, qint16 gameType, const QString& opponent, const QString& from,
                          const QString& to);

// The order check's messages and their title.
inline const QString kDateChangeTitle = QStringLiteral("Date Change");
inline const QString kFromLaterMessage = QStringLiteral("The FROM date cannot be later then the TO date.");
inline const QString kToEarlierMessage = QStringLiteral("The TO date cannot be earlier then the FROM date.");
// Apply with no matching game.
inline const QString kNoGamesTitle = QStringLiteral("Filter Parameters");
QString noGamesMessage();

// What Apply hands to the Stats Manager: its four hidden labels.
struct FilterHandOver {
    QString pnlfrom;
    QString pnlto;
    QString pnlCall;
    QString Lgametype;
};

// The Game Filter dialog without its widgets: the date labels, the
// opponent box and list, the count, the year entry and the month buttons.
// The program-wide choices (game type, pending recount, the calendar's
// pick) live in the session, as they outlive the dialog.
class GameFilterState {
public:
    // Its messages stand over the Game Filter window (asker).
    GameFilterState(Session& session, Prompts& prompts, const Asker& asker);

    // The dialog's load: the year entry holds the current year, then the
    // whole range of the games list is chosen.
    void load(int currentYear);

    void allGamesReset();
    void chooseGameType(qint16 type);
    void allTeams();
    // A click on an entry of the opponent list; a blank one means all teams.
    void chooseOpponent(const QString& entry);
    // The opponent box typed into: taken as it is, without a recount.
    void typeOpponent(const QString& text) { pnlall = text; }
    // Before the calendar opens for the From (1) or To (2) date.
    void openCalendarFor(qint16 target);
    // Each time the dialog becomes active; true when a recount ran.
    bool activate();
    // Enter in the year entry, or the entry losing the focus.
    void takeYearOver();
    // Month button 0 ("Jan") to 11 ("Dec").
    void chooseMonth(int month);
    // The range becomes days 1 to `days` of the month (1 to 12) in the From
    // date's year; the opponent list is kept.
    void SetMonthRange(int month, int days);
    // Recounts, rebuilding the opponent list or keeping it; runs the order
    // check of the calendar's last pick, which may ask and count again.
    void recount(bool rebuildList);

    // Apply: nothing when no game matches (after telling so), else the
    // hand-over, a recount owed to the next showing.
    std::optional<FilterHandOver> apply();
    // The description of the filter as it stands.
    QString description() const;

    QString pnlfrom;
    QString pnlto;
    QString pnlall = kAllTeams;
    QString pnltotround;
    QString txtyear;
    // The opponent list, sorted as the combo box shows it.
    QStringList opponents;
    MonthButtons monthEnabled{};
    bool yearEntryShown = false;

    // Runs when the order check has put a refused date back, before its
    // message shows, so that the dialog behind the message never shows the
    // refused date.
    std::function<void()> dateCorrected;

private:
    Session& m_session;
    Prompts& m_prompts;
    Asker m_asker;
};

} // namespace dv
