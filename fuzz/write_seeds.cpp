// Writes the seed corpora of the harnesses: a few small, well-formed teams
// and settings files, and the odd shapes the loaders must take (short
// records, missing and empty files). Usage: write_seeds <fuzz/corpus>.
#include "FuzzInput.h"

#include "core/store/LineupRecord.h"
#include "core/store/RecordFile.h"
#include "core/store/SmallRecords.h"
#include "support/Builders.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

using namespace dv;
using dv::test::aGame;
using dv::test::aPlayer;

// Encodes the records back to back with RecordFile, giving the bytes a saved record file of that
// table holds.
template <typename T> QByteArray bytesOf(const std::vector<T>& records) {
    return RecordFile<T>::encodeAll(records);
}

// Puts fuzz::kSeparator between the parts, the separator the harnesses split on. An empty part
// still yields a present but empty file, while parts left off the end leave their files missing.
QByteArray joined(const QList<QByteArray>& files) {
    return files.join(QByteArray(fuzz::kSeparator));
}

// Ids, jerseys and name numbers run from 1 to players. They match the ids battingAndFielding
// writes into its first slots and the names lineup writes for its rows.
std::vector<PlayerRecord> roster(int players) {
    std::vector<PlayerRecord> r;
    for (int i = 1; i <= players; ++i)
        r.push_back(aPlayer()
                        .named(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i))
                        .jersey(i)
                        .id(qint16(i))
                        .born(QStringLiteral("June %1, 1990").arg(i)));
    return r;
}

// Games 1 to 3 are a scored game, a practice and a home game of type 3. The stats seeds and lineup
// seeds use games 1 and 3.
std::vector<ScheduleRecord> schedule() {
    return {aGame(1)
                .on(2004, 5, 4)
                .against(QStringLiteral("Hawks"))
                .team(QStringLiteral("Owls"))
                .at(QStringLiteral("6:30 PM"), QStringLiteral("Park"))
                .score(5, 3),
            aGame(2).on(2004, 5, 6).practice(),
            aGame(3).on(2004, 5, 11).against(QStringLiteral("Tigers")).type(3).home()};
}

// Fills the first players slots with counts that cycle on i % 2 and i % 3, so the rows differ: i =
// 1 gets 4 at bats, 1 hit, 1 run and 1 error. Only slot 0 pitches. The full-roster seeds ask for
// 30 slots against a 25-player roster, so ids 26 to 30 match no player.
GameStatsRecord battingAndFielding(qint16 game, int players) {
    GameStatsRecord r = test::statsFor(game);
    for (int i = 0; i < players; ++i) {
        const auto s = std::size_t(i);
        r.PlayerId[s] = qint16(i + 1);
        r.AtBats[s] = qint16(3 + i % 2);
        r.Hits[s] = qint16(i % 3);
        r.Singles[s] = qint16(i % 3);
        r.Walks[s] = 1;
        r.Runs[s] = qint16(i % 2);
        r.BattingAvg[s] = 333;
        r.Slugging[s] = 500.f;
        r.PutOuts[s] = qint16(i);
        r.Assists[s] = 1;
        r.Errors[s] = qint16(i % 2);
        r.InningsPitched[s] = i == 0 ? 6.1f : 0.f;
        r.EarnedRuns[s] = i == 0 ? 2 : 0;
        r.Wins[s] = i == 0 ? 1 : 0;
    }
    // The last entry is the total of the ten innings: 1 + 2 + 1 + 1 = 5 for the team and 1 + 2 = 3
    // for the opponent. This matches the 5 to 3 score schedule gives game 1.
    r.TeamLineScore = {1, 0, 2, 0, 0, 1, 0, 1, 0, 0, 5};
    r.OpponentLineScore = {0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 3};
    r.GameNotes = QStringLiteral("Rain in the fifth.\r\nWon anyway.");
    return r;
}

// Only the innings count differs between seeds: 7 and 9 in most, 0 cut to 100 bytes in
// short-records, and 32767, the largest qint16, in commands-stray-innings.
QByteArray admin(qint16 innings) {
    AdminRecord a;
    a.Team = QStringLiteral("Owls");
    a.League = QStringLiteral("County");
    a.Innings = innings;
    a.AllowFloat = 1;
    return a.encode();
}

QByteArray counter(qint16 lastId) {
    PlayerCounterRecord c;
    c.LastId = lastId;
    return c.encode();
}

QByteArray fields() {
    FieldNameRecord a;
    a.FieldName = QStringLiteral("Park");
    FieldNameRecord b;
    b.FieldName = QStringLiteral("School");
    return a.encode() + b.encode();
}

// A game's lineup: the players in the first positions and in batting order,
// moving one position along each inning.
QByteArray lineup(qint16 game, int players, int innings) {
    static const char* const kCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "F"};
    QByteArray bytes;
    for (int inning = 1; inning <= innings; ++inning) {
        LineupRecord r;
        r.GameNumber = game;
        r.Inning = qint16(inning);
        for (int row = 1; row <= players; ++row) {
            const auto s = std::size_t(row);
            const QString name = QStringLiteral("First%1 Last%1").arg(row);
            // Each row moves one position per inning: row 1 gets (1 + 1) % 10 = 2, "1B", in inning
            // 1 and 3, "2B", in inning 2. With ten players an inning uses every code once; with
            // fewer, some positions stay empty.
            const int position = (row + inning) % 10;
            r.PlayerId[s] = qint16(row);
            r.BenchName[s] = name;
            r.BattingName[s] = name;
            r.PositionCode[s] = QLatin1String(kCodes[position]);
            // PositionPlayer is indexed one past the code's place, from 1 to 10, so slot 0 is
            // never written here.
            r.PositionPlayer[std::size_t(position + 1)] = name;
        }
        bytes += r.encode();
    }
    return bytes;
}

// Makes the folder on every call and replaces any earlier file. Returns false unless the file
// opens and takes every byte.
bool write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// One inning of a lineup: a pitcher, a batter, and the fields never written.
QByteArray lineupInning() {
    LineupRecord r;
    r.GameNumber = 1;
    r.Inning = 1;
    // Unlike lineup, this fills PositionPlayer slot 0, uses a name with two spaces, and sets the
    // code "Pi", which is not in lineup's list.
    r.PositionPlayer[0] = QStringLiteral("Ann  Lee");
    r.BenchName[1] = QStringLiteral("Ann  Lee");
    r.BattingName[1] = QStringLiteral("Ann  Lee");
    r.PositionCode[1] = QStringLiteral("Pi");
    r.PlayerId[1] = 1;
    return r.encode();
}

} // namespace

// Returns 2 on a wrong argument count, otherwise 1 if any write failed and 0 if none did. Because
// ok &= never skips a write, every seed is still tried after a failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds <corpus folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const auto in = [&](const char* harness) { return QDir(root).filePath(QLatin1String(harness)); };
    const QByteArray sched = bytesOf(schedule());
    // One statistics record for game 1 with three players, reused by the team-load seeds and the
    // decoder seed.
    const QByteArray stats = bytesOf(std::vector{battingAndFielding(1, 3)});
    bool ok = true;

    // schedule | stats | roster | admin | player counter | fields
    const QString team = in("team_load_fuzz");
    ok &= write(team, QStringLiteral("typical"),
                joined({sched, stats, bytesOf(roster(3)), admin(7), counter(3), fields()}));
    // Six empty parts joined by five separators, so every file is present and empty.
    ok &= write(team, QStringLiteral("all-empty"), joined({{}, {}, {}, {}, {}, {}}));
    // Each part is cut shorter, with left giving the whole array when the count passes its end.
    // The fields part is left off, so that file is missing.
    ok &= write(team, QStringLiteral("short-records"),
                joined({sched.left(sched.size() - 6), stats.left(2000), bytesOf(roster(2)).left(1000),
                        admin(0).left(100), counter(2).left(2)}));
    ok &= write(team, QStringLiteral("schedule-only"), sched);

    // roster | schedule | stats | admin
    const QString grid = in("stats_grid_fuzz");
    // Game 1 has three players and game 3 only two, so the third player has statistics in one game
    // only.
    ok &= write(grid, QStringLiteral("three-players"),
                joined({bytesOf(roster(3)), sched,
                        bytesOf(std::vector{battingAndFielding(1, 3), battingAndFielding(3, 2)}), admin(7)}));
    ok &= write(
        grid, QStringLiteral("full-roster"),
        joined({bytesOf(roster(25)), sched, bytesOf(std::vector{battingAndFielding(3, 30)}), admin(9)}));
    // The same parts; the first byte of the roster picks the filter and the image kind.
    const QString outputs = in("stats_output_fuzz");
    ok &= write(outputs, QStringLiteral("three-players"),
                joined({bytesOf(roster(3)), sched,
                        bytesOf(std::vector{battingAndFielding(1, 3), battingAndFielding(3, 2)}), admin(7)}));
    ok &= write(
        outputs, QStringLiteral("full-roster"),
        joined({bytesOf(roster(25)), sched, bytesOf(std::vector{battingAndFielding(3, 30)}), admin(9)}));

    // the file | the value | its section | its key | read-only when odd
    const QString settings = in("settings_file_fuzz");
    // Holds a comment line, CR LF endings and two TEAMNAME keys that differ only in case. The
    // value follows the one separator, so the section and key fall back to the harness's LOCO and
    // LASE, and the file stays writable.
    ok &= write(settings, QStringLiteral("teams"),
                "; my teams\r\n[TEAMS]\r\nTEAMNAME=\\Owls\\\r\nteamname = \\Second\\\r\n\r\n[LOCO]\r\n"
                "LASE=/media/usb/\r\n" +
                    QByteArray(fuzz::kSeparator) + "/home/coach/backups/");
    // The separator falls inside the text, so the file ends after the first TEAMNAME line and the
    // rest becomes a value holding line breaks.
    ok &= write(settings, QStringLiteral("vanedug"),
                "[dELTA]\nddir=\"/home/coach/Reports/\"\n[TEAMS]\nTEAMNAME=\\Hawks\\" +
                    QByteArray(fuzz::kSeparator) + "x\n[TEAMS]\nTEAMNAME=\\Eagles\\");
    ok &= write(settings, QStringLiteral("empty"), QByteArray());
    ok &= write(settings, QStringLiteral("last-team"),
                joined({"[dELTA]\nddir=/home/coach/Reports/\n", "\\Hawks\\", "TEAMS", "TEAMNAME"}));
    // The last part's byte has its lowest bit set, so the harness makes the file read-only before
    // writing.
    ok &= write(settings, QStringLiteral("read-only"),
                joined({"[dELTA]\r\nddir=/home/coach/Reports/\r\n", "/media/usb/", "dELTA", "ddir", "\x01"}));

    // the folder's choice | one entry a part: its kind, then its name
    const QString sweep = in("output_sweep_fuzz");
    // The first part is the single byte of the folder's choice, and each further part is one
    // entry.
    const auto entries = [](char choice, const QList<QByteArray>& named) {
        return joined(QList<QByteArray>{QByteArray(1, choice)} + named);
    };
    // kinds: 0 file, 1 folder, 2 pipe, 3 link to a file, 4 link to a folder,
    // 5 second name of a file, 6 cut-off write of the name
    const auto e = [](char kind, const char* name) { return QByteArray(1, kind) + name; };
    const QList<QByteArray> lookAlikes = {e(6, "Hawks-Schedule.htm"),
                                          e(6, "HITS.JPG"),
                                          e(0, ".photo.jpg.backup"),
                                          e(0, ".index.htm.BACKUP"),
                                          e(0, ".a.htm.Ab12Cd"),
                                          e(3, ".b.jpg.dugvane-Ab12Cd"),
                                          e(1, ".c.gif.dugvane-Ab12Cd"),
                                          e(2, ".d.bmp.dugvane-Ab12Cd"),
                                          e(5, ".e.wmf.dugvane-Ab12Cd"),
                                          e(4, ".f.htm.dugvane-Ab12Cd"),
                                          e(6, "notes.txt")};
    ok &= write(sweep, QStringLiteral("reports"), entries(0, lookAlikes));
    ok &= write(sweep, QStringLiteral("reports-link"), entries(1, lookAlikes));
    ok &= write(sweep, QStringLiteral("ddir"), entries(2, lookAlikes));
    ok &= write(sweep, QStringLiteral("team-folder"),
                entries(3, {e(6, "stats.dax"), e(6, " 12.dax"), e(0, "teammem0.dax"), e(2, "stats0.dax"),
                            e(3, "schedule.dap"), e(0, ".stats.dax.Ab12Cd"),
                            e(1, ".admin.dax.dugvane-folder"), e(6, "page.htm")}));
    const QList<QByteArray> settingsLookAlikes = {e(6, "Teams.ini"),
                                                  e(6, "vanedug.ini"),
                                                  e(0, ".dugvane.lock"),
                                                  e(1, "Hawks"),
                                                  e(0, ".Teams.ini.Ab12Cd"),
                                                  e(3, ".Teams.ini.dugvane-Ab12Cd"),
                                                  e(2, ".vanedug.ini.dugvane-Ab12Cd"),
                                                  e(5, ".Teams.ini.dugvane-Twice1"),
                                                  e(6, "notes.ini")};
    ok &= write(sweep, QStringLiteral("program-folder"), entries(4, settingsLookAlikes));
    ok &= write(sweep, QStringLiteral("settings-folder"), entries(5, settingsLookAlikes));

    // roster | schedule | lineup file of the schedule's first game
    const QString lineups = in("lineup_file_fuzz");
    ok &= write(lineups, QStringLiteral("four-innings"),
                joined({bytesOf(roster(10)), sched, lineup(1, 10, 4)}));
    // Two lineup records cut down to the first record and at most 100 bytes of the second.
    ok &= write(lineups, QStringLiteral("short-file"),
                joined({bytesOf(roster(3)), sched, lineup(1, 3, 2).left(LineupRecord::Size + 100)}));
    ok &= write(lineups, QStringLiteral("no-file"), joined({bytesOf(roster(3)), sched}));
    // ... | admin.dax | lineup file of the schedule's last game | the script:
    // pairs of a command and its argument, with the answers to the
    // questions between them.
    static const char kCommands[] = "\x00\x00\x02\x01\x05\x00\x02\x02\x06\x01\x09\x00\x01\x04\x06\x02"
                                    "\x0a\x00\x00\x01\x0b\x00\x01\x07\x00\x08\x01\x0d\x00\x0e\x00\x01"
                                    "\x0f\x00\x0c\x00\x01\x10\x00\x01\x03\x04\x00\x03\x05";
    // The length leaves out the NUL that ends the string literal, while the zero bytes inside it
    // stay because the length is given explicitly.
    const QByteArray everyCommand(kCommands, sizeof kCommands - 1);
    // The last game's lineup has nine innings while admin.dax gives seven.
    ok &= write(
        lineups, QStringLiteral("commands-seven-innings"),
        joined({bytesOf(roster(10)), sched, lineup(1, 10, 4), admin(7), lineup(3, 10, 9), everyCommand}));
    // Both lineup parts are empty, and the innings count is the largest qint16.
    ok &= write(lineups, QStringLiteral("commands-stray-innings"),
                joined({bytesOf(roster(3)), sched, {}, admin(32767), {}, everyCommand}));

    const QString records = in("record_decoders_fuzz");
    ok &= write(records, QStringLiteral("admin"), admin(7));
    ok &= write(records, QStringLiteral("stats"), stats);
    ok &= write(records, QStringLiteral("player"), bytesOf(roster(1)));
    ok &= write(records, QStringLiteral("schedule"), bytesOf(std::vector{schedule().front()}));
    ok &= write(records, QStringLiteral("lineup"), lineupInning());
    return ok ? 0 : 1;
}
