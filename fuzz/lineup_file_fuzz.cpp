// A game's lineup file of any content, read as the Lineup Manager reads it
// and shown inning by inning in both views on a team whose roster, schedule
// and administrative record (so its innings per game) also come from the
// input; then the input's script of the user's commands is played on the
// board: game and inning choices, presses and drops, double clicks, both
// saves, the copy from another game, the reset, the summary and the
// printout's preparation, with the questions answered as the script says.
// The input is the roster, the schedule, the lineup file of the first game,
// admin.dax, the lineup file of the last game and the script, separated by
// the marker.
#include "FuzzInput.h"

#include "core/lineup/InningPrintout.h"
#include "core/lineup/LineupBoard.h"
#include "core/lineup/LineupFile.h"
#include "core/lineup/LineupSummary.h"
#include "core/session/AppContext.h"
#include "core/store/LoadTeam.h"
#include "core/store/TeamFolders.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

// The bytes of the script, read one at a time; past its end every byte is 0.
class Script {
public:
    explicit Script(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool done() const { return m_at >= m_bytes.size(); }
    int next() { return done() ? 0 : static_cast<unsigned char>(m_bytes[m_at++]); }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// Each question takes its answer from the script, so both ways of every
// question are reached.
class ScriptedAnswers : public dv::Prompts {
public:
    explicit ScriptedAnswers(Script& script) : m_script(script) {}
    Answer ask(const dv::Asker&, Icon, const QString&, const QString&, Buttons buttons) override {
        const bool yes = (m_script.next() & 1) != 0;
        if (buttons == Buttons::OkCancel)
            return yes ? Answer::Ok : Answer::Cancel;
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return yes ? Answer::Yes : Answer::No;
    }
    void beep() override {}

private:
    Script& m_script;
};

class FixedClock : public dv::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2004, 6, 1), QTime(12, 0)); }
};

dv::Platform scriptedPlatform(Script& script) {
    dv::Platform p;
    p.prompts = std::make_unique<ScriptedAnswers>(script);
    p.clock = std::make_unique<FixedClock>();
    return p;
}

// Enough games and innings to reach every branch, few enough for many runs a second.
constexpr int kGamesShown = 2;
constexpr int kInningsShown = 9;
constexpr int kCommands = 48;

qint64 sizeOf(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

// What must hold after every command: a slot shows the player of its bench
// row, and no command grows a lineup past one record per inning of a game
// by more than the one record a single store may add for an inning that no
// record holds (a copy may bring a larger file from the other game).
void check(const dv::LineupBoard& board, const QStringList& lineups, qint64 bound) {
    for (int s = 1; s <= board.PlayerCount(); ++s) {
        const int row = board.T1Row(s);
        if (row < 0 || row > board.PlayerCount() || (row == 0) != board.T1(s).isEmpty() ||
            (row != 0 && board.T1(s) != board.l1(row)))
            std::abort();
    }
    if (board.InningsPerGame() < 5 || board.InningsPerGame() > 9)
        std::abort();
    for (const QString& lineup : lineups) {
        if (sizeOf(lineup) >
            std::max<qint64>(bound, qint64(9) * dv::LineupRecord::Size) + dv::LineupRecord::Size)
            std::abort();
    }
}

void play(dv::LineupBoard& board, dv::AppContext& context, Script& script, const QStringList& lineups) {
    const int rows = std::max(1, board.PlayerCount());
    for (int n = 0; n < kCommands && !script.done(); ++n) {
        const int command = script.next();
        const int a = script.next();
        qint64 bound = 0;
        for (const QString& lineup : lineups)
            bound = std::max(bound, sizeOf(lineup));
        switch (command % 17) {
        case 0:
            board.Combo1_Click(a % std::max<int>(1, int(board.Combo1().size())));
            break;
        case 1:
            board.setSinning(a % 11);
            break;
        case 2:
            board.L1_MouseDown(a % (rows + 2));
            break;
        case 3:
            board.lbl1_MouseDown(a % (dv::kPositionCount + 1));
            break;
        case 4:
            board.t1_MouseDown(a % (rows + 2));
            break;
        case 5:
            board.lbl1_DragDrop(a % (dv::kPositionCount + 1));
            break;
        case 6:
            board.t1_DragDrop(a % (rows + 2));
            break;
        case 7:
            board.lbl1_DblClick(a % (dv::kPositionCount + 1));
            break;
        case 8:
            board.t1_DblClick(a % (rows + 2));
            break;
        case 9:
            board.Command2_Click();
            break;
        case 10:
            board.Command6_Click();
            break;
        case 11:
            board.cmdcopy_Click();
            board.Combo2_Click(a % std::max<int>(1, int(board.Combo2().size())));
            bound = std::max(bound, sizeOf(context.team.file(dv::GameLineupFile(board.CopyFromGameNo))));
            board.Cgamcopy_Click();
            break;
        case 12:
            board.Command3_Click();
            break;
        case 13:
            board.Command5_Click();
            break;
        case 14:
            if (board.Command4_Click()) {
                const dv::LineupSummary summary =
                    dv::BuildLineupSummary(dv::SummaryInput::fromBoard(board, context.team));
                if (summary.SummaryLines.size() != board.PlayerCount())
                    std::abort();
                context.session.LineupReloadPending = 1;
                board.Form_GotFocus();
            }
            break;
        case 15:
            if (board.cmdPrint_Prepare())
                (void)dv::InningSheet::fromBoard(board);
            break;
        default:
            board.RebuildCopyList();
            break;
        }
        check(board, lineups, bound);
    }
    board.Form_Unload();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& folder = dv::fuzz::freshScratchFolder();
    const QList<QByteArray> parts = dv::fuzz::splitInput(data, size);
    dv::fuzz::writeOrAbort(folder + dv::kRosterFile, parts.value(0));
    dv::fuzz::writeOrAbort(folder + dv::kScheduleFile, parts.value(1));
    if (parts.size() > 3)
        dv::fuzz::writeOrAbort(folder + dv::kAdminFile, parts[3]);

    Script script(parts.value(5));
    dv::AppContext context(dv::AppPaths(folder, folder), scriptedPlatform(script));
    context.team.TeamFolder = folder;
    if (!dv::LoadTeam(context.team, context.clock().now()))
        return 0;
    // The lineup file of the first game, and one of the last for the copy.
    const auto& schedule = context.team.ScheduleRecs;
    const qint16 game = schedule.empty() ? 1 : schedule.front().GameNumber;
    const QString lineup = context.team.file(dv::GameLineupFile(game));
    if (parts.size() > 2)
        dv::fuzz::writeOrAbort(lineup, parts[2]);
    const QString other =
        context.team.file(dv::GameLineupFile(schedule.empty() ? game : schedule.back().GameNumber));
    if (parts.size() > 4 && other != lineup)
        dv::fuzz::writeOrAbort(other, parts[4]);

    const dv::LineupRead read = dv::readLineupFile(lineup);
    for (const dv::LineupRecord& r : read.records) {
        if (r.encode().size() != dv::LineupRecord::Size)
            std::abort();
    }

    dv::LineupBoard board(context, dv::Asker{});
    board.Form_Load();
    for (int k = 0; k < int(board.Combo1().size()) && k < kGamesShown; ++k) {
        if (!board.Combo1_Click(k))
            continue;
        for (int view = 0; view < 2; ++view) {
            for (int inning = 1; inning <= kInningsShown; ++inning)
                board.setSinning(inning);
            board.Command5_Click();
        }
    }
    play(board, context, script, {lineup, other});
    return 0;
}
