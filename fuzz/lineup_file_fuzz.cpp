// A game's lineup file of any content, read as the Lineup Manager reads it
// and shown inning by inning in both views on a team whose roster and
// schedule also come from the input; the records read write back whole.
// The input is the roster, the schedule and the lineup file of the first
// game, separated by the marker.
#include "FuzzInput.h"

#include "core/lineup/LineupBoard.h"
#include "core/lineup/LineupFile.h"
#include "core/session/AppContext.h"
#include "core/store/LoadTeam.h"
#include "core/store/TeamFolders.h"

#include <QDateTime>

namespace {

// The board asks whether to save, copy or go on: the answer is always no, so
// a run never writes what it did not read.
class AnswersNo : public dv::Prompts {
public:
    Answer ask(Icon, const QString&, const QString&, Buttons) override { return Answer::No; }
    void beep() override {}
};

class FixedClock : public dv::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2004, 6, 1), QTime(12, 0)); }
};

dv::Platform quietPlatform() {
    dv::Platform p;
    p.prompts = std::make_unique<AnswersNo>();
    p.clock = std::make_unique<FixedClock>();
    return p;
}

// Enough games and innings to reach every branch, few enough for many runs a second.
constexpr int kGamesShown = 2;
constexpr int kInningsShown = 9;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& folder = dv::fuzz::freshScratchFolder();
    const QList<QByteArray> parts = dv::fuzz::splitInput(data, size);
    dv::fuzz::writeOrAbort(folder + dv::kRosterFile, parts.value(0));
    dv::fuzz::writeOrAbort(folder + dv::kScheduleFile, parts.value(1));

    dv::AppContext context(dv::AppPaths(folder, folder), quietPlatform());
    context.team.TeamFolder = folder;
    if (!dv::LoadTeam(context.team, context.clock().now()))
        return 0;
    // The lineup file belongs to the first game of the schedule.
    const qint16 game = context.team.ScheduleRecs.empty() ? 1 : context.team.ScheduleRecs.front().GameNumber;
    const QString lineup = context.team.file(dv::GameLineupFile(game));
    if (parts.size() > 2)
        dv::fuzz::writeOrAbort(lineup, parts[2]);

    const dv::LineupRead read = dv::readLineupFile(lineup);
    for (const dv::LineupRecord& r : read.records) {
        if (r.encode().size() != dv::LineupRecord::Size)
            std::abort();
    }

    dv::LineupBoard board(context);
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
    return 0;
}
