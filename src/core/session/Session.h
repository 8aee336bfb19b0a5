#pragma once

#include "core/store/FixedText.h"

#include <QString>

#include <vector>

namespace dv {

// One game of the games list the session keeps: a game for which statistics
// exist and that is not a practice (BuildGamesList in core/stats makes the list).
struct GamesListEntry {
    qint16 GameNumber = 0;
    FixedText<40> Opponent; // as stored, padded with blanks
    qint16 EntryType = 0;   // 2 game, 3 playoff game, 4 tournament game
    double GameDate = 0.0;  // as stored
};

// The program-wide variables that windows share to hand work to each other.
// Each subsystem adds its own here, beside the ones that exist.
struct Session {
    // Which manager is in front: 0 none, 1 team, 2 schedule, 3 lineup, 4 stats.
    qint16 ActiveManager = 0;
    // 1 select, 2 add, 3 delete.
    qint16 TeamsDialogMode = 1;
    qint16 HelpContext = 405;
    qint16 ChangesPending = 0;
    // The calendar's caller code, or the stats mode (Offensive 490, Defensive 496).
    qint16 FormState = 0;
    // The last HTML page written.
    QString ReportFile;
    qint16 EmailAfterSave = 0;
    // The game number chosen in the Lineup Manager, 0 when none.
    qint16 CurrentGameNo = 0;
    // FormState as it was before the calendar was opened for printing (999), 0 otherwise.
    qint16 SavedFormState = 0;
    // The team name last clicked in the Teams dialog, trimmed; "" until then.
    QString TeamFolderName;
    // 1 while a game load or the stats mode switch fills the stats grid.
    qint16 GridLoading = 0;
    // 1 while the Game Filter totals fill the stats grid.
    qint16 FilterFilling = 0;
    // The games with statistics, in date order (BuildGamesList); kept until the next build.
    std::vector<GamesListEntry> GamesList;
    // The folder the last backup of this run went to; empty until the first backup or Backup dialog closing.
    QString LastBackupFolder;
    // The addresses of the last e-mail composed, each followed by ";" and separated by a blank.
    QString EmailRecipients;
    // The graph windows' statistic to show first: 0 batting, 2 fielding (set by the stats mode).
    qint16 StatIndex = 0;
    // The graph windows' statistic kept while they change games; reset when the Stats Manager closes.
    qint16 KeepStatIndex = 0;
    // The player shown by the player graph; reset when the Stats Manager closes.
    qint16 GraphPlayerIndex = 0;
    // The Stats Manager's game list item handed to a graph window.
    qint16 SelectedGameIndex = 0;
    // The Stats Manager's game list item before the Filter button chose "Game Filter".
    qint16 SavedGameIndex = 0;
    // The Game Filter's choices that outlive its dialog: the game type (0 all,
    // 2 regular, 3 playoff, 4 tournament), a recount owed to the next
    // activation, which date label the calendar sets (1 From, 2 To, else
    // none), the date the calendar picked last (5 From, 10 To, 0 checked),
    // and the description of the last Apply.
    qint16 FilterGameType = 0;
    qint16 FilterRecountPending = 0;
    qint16 CalendarTarget = 0;
    qint16 FilterDateChanged = 0;
    QString FilterDescription;
    // Title (50 characters) of each item of the Stats Manager's game list; element 0 blank.
    std::vector<QString> GameTitles;
    // The inning the Lineup Manager moves to once the saves of an inning change have run.
    qint16 PendingInning = 0;
    // Handed from the Lineup Manager to the lineup summary when it opens.
    QString SummaryGame;
    QString SummaryDate;
    QString SummaryTime;
    qint16 SummaryReturnInning = 1;
    // 1 from the summary's Close until the Lineup Manager has read its game again.
    qint16 LineupReloadPending = 0;
    // The graph windows' hand-overs. GraphSource: the graph the Print Graph
    // dialog serves (0 team, 1 player). GraphDialogOpen, FilterFromGraph and
    // TeamGraphOpened keep the team graph open behind its dialogs and tell
    // the Game Filter to re-caption and redraw it; all three return to 0 when
    // the team graph closes. TeamGraphShownStat: the statistic the team graph
    // drew last, kept while it is closed.
    qint16 GraphSource = 0;
    qint16 GraphDialogOpen = 0;
    qint16 FilterFromGraph = 0;
    qint16 TeamGraphOpened = 0;
    qint16 TeamGraphShownStat = 0;
    // The player graph's style once a style button was used (3 or 6), 0 before.
    qint16 PlayerGraphStyle = 0;
};

constexpr qint16 Offensive = 490;
constexpr qint16 Defensive = 496;

// The calendar's caller codes, held in FormState.
constexpr qint16 CalendarForBirthDate = 1;
constexpr qint16 CalendarForGameDate = 3;
constexpr qint16 CalendarJumpDone = 12;
constexpr qint16 CalendarViewSchedule = 99;
constexpr qint16 CalendarPrintSchedule = 999;

// The Print Schedule calendar borrows FormState for its caller code while it
// is up, keeping the Stats Manager's mode in SavedFormState, and gives it back
// as it closes.
inline void borrowFormStateForPrintSchedule(Session& session) {
    session.SavedFormState = session.FormState;
    session.FormState = CalendarPrintSchedule;
}
inline void giveBackFormStateAfterPrintSchedule(Session& session) {
    if (session.FormState == CalendarPrintSchedule)
        session.FormState = session.SavedFormState;
    session.SavedFormState = 0;
}

// The Stats Manager's mode lives in FormState alone: the manager sets it when
// it opens and at each switch, the calendar reads it there (a Game Filter
// date), and every reader of the mode asks here. It keeps its value after
// the manager closes; while the Print Schedule calendar borrows FormState,
// the mode is the one it keeps aside.
inline bool statsDefensive(const Session& session) {
    const qint16 mode =
        session.FormState == CalendarPrintSchedule ? session.SavedFormState : session.FormState;
    return mode == Defensive;
}

} // namespace dv
