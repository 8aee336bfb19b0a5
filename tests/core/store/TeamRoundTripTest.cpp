// A whole team folder through the load and every save, compared byte for
// byte: a change of codec, writer or save routine must not move a byte.
#include "../stats/StatsTestGrid.h"

#include "core/schedule/ScheduleDates.h"
#include "core/schedule/ScheduleStore.h"
#include "core/stats/LoadGameStats.h"
#include "core/stats/StatsFile.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "core/team/TeamRecords.h"
#include "support/Builders.h"
#include "support/TempTeam.h"

#include <QCryptographicHash>
#include <QDir>

#include <functional>

#include <gtest/gtest.h>

namespace dv {
namespace {

// A fixed instant passed to every LoadTeam call, so each run loads against the same time instead
// of the wall clock.
const QDateTime kNow(QDate(2004, 6, 10), QTime(12, 0));

// Bytes that cover every value, the code page's gaps included, and differ
// from one seed to the next.
QByteArray noise(int size, quint32 seed) {
    QByteArray b(size, '\0');
    // The multiply spreads neighbouring seeds (1, 2, 3…) to distant starting states, and the +1
    // keeps a zero seed from starting the state at zero.
    quint32 x = seed * 2654435761u + 1;
    for (char& c : b) {
        // Each byte advances a 32-bit linear congruential generator, which wraps modulo 2^32 as
        // unsigned arithmetic does. Only the top 8 bits are kept. For seed 0, x starts at 1 and
        // becomes 1015568748, and 1015568748 >> 24 gives 60 as the first byte.
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    return b;
}

// Precondition: offset + bytes.size() must not exceed record.size(), because std::copy writes in
// place and never grows the array.
void overwrite(QByteArray& record, int offset, const QByteArray& bytes) {
    std::copy(bytes.begin(), bytes.end(), record.begin() + offset);
}

// A season as the program writes it, with noise in every reserved area.
struct Season : test::TempTeam {
    // Each table is built the same way: encode a filled-in record, stamp seeded noise over fixed
    // byte ranges, and hand the bytes to withFile. The tests below then load and save this folder
    // and compare hashes.
    Season() {
        QByteArray admin = [] {
            AdminRecord a;
            a.Innings = 7;
            a.League = QStringLiteral("Valley League");
            // Characters beyond ASCII go through the text codec on encode and must come back out
            // of a load and save as the same bytes.
            a.Team = QStringLiteral("Hawks \u0152\u20AC\u00E9");
            a.HomeTown = QStringLiteral("Springfield");
            a.HomeField = QStringLiteral("Elm Park");
            a.HeadCoach = QStringLiteral("Ann Coach");
            a.HeadCoachPhone = QStringLiteral("555-0100");
            a.HeadCoachEmail = QStringLiteral("ann@example.org");
            a.AssistCoach1 = QStringLiteral("Bo");
            a.AssistCoach1Phone = QStringLiteral("555-0101");
            a.AssistCoach1Email = QStringLiteral("bo@example.org");
            a.AssistCoach2 = QStringLiteral("Cy \u00C5");
            a.AssistCoach2Phone = QStringLiteral("555-0102");
            a.AssistCoach2Email = QStringLiteral("cy@example.org");
            a.AllowFloat = 1;
            return a.encode();
        }();
        overwrite(admin, 394, noise(64, 1));
        overwrite(admin, 610, noise(200, 2));
        withFile(kAdminFile, admin + noise(810, 3)); // a second record that nobody reads

        QByteArray roster;
        const char* const last[] = {"Adams", "Brown", "M\u00FCller", "Zed"};
        // Four players with ids 1 to 4, the same ids the stats records below put in their PlayerId
        // slots.
        for (int i = 0; i < 4; ++i) {
            PlayerRecord p = test::aPlayer()
                                 .named(QStringLiteral("First%1").arg(i), QString::fromUtf8(last[i]))
                                 .jersey(10 + i)
                                 .id(qint16(i + 1))
                                 .born(QStringLiteral("June 1%1, 1990").arg(i))
                                 .city(QStringLiteral("Town \u2122"));
            p.Age = QStringLiteral("%1").arg(i == 0 ? 14 : 13);
            // valuesOf later turns any nonzero CapIssued, this -1 included, into true.
            p.CapIssued = -1;
            p.ContactName = QStringLiteral("Parent %1").arg(i);
            p.Phone = QStringLiteral("555-01%1").arg(i);
            p.Address = QStringLiteral("%1 Main St.").arg(i);
            p.PostalCode = QStringLiteral("1234%1").arg(i);
            p.AltContact = QStringLiteral("Aunt");
            p.AltPhone = QStringLiteral("555-0200");
            p.Notes = QStringLiteral("Left-handed \u2020");
            p.Email = QStringLiteral("p%1@example.org").arg(i);
            QByteArray b = p.encode();
            overwrite(b, 79, noise(25, 10 + i));
            overwrite(b, 568, noise(108, 20 + i));
            overwrite(b, 678, noise(30, 30 + i));
            roster += b;
        }
        withFile(kRosterFile, roster);
        // Four bytes written as given, not through a record encoder. The "new player" step below
        // is the first whose expected line has a different playercnt.dax hash.
        withFile(kPlayerCounterFile, QByteArray::fromHex("0600ab12"));

        QByteArray schedule;
        for (int i = 0; i < 5; ++i) {
            // Games are one week apart and numbered 1 to 5; for example, i = 2 falls on
            // 2004-04-19.
            const QDate day = QDate(2004, 4, 5).addDays(7 * i);
            ScheduleRecord g = test::aGame(qint16(i + 1))
                                   .on(day.year(), day.month(), day.day())
                                   .against(QStringLiteral("Tigers %1").arg(i))
                                   .team(QStringLiteral("Hawks"))
                                   .at(QStringLiteral("6:00 PM"), QStringLiteral("Field \u00BD"));
            QByteArray b = g.encode();
            overwrite(b, 2, noise(2, 40 + i));
            overwrite(b, 152, noise(2, 50 + i));
            overwrite(b, 358, noise(29, 60 + i));
            schedule += b;
        }
        withFile(kScheduleFile, schedule);

        QByteArray stats;
        // Only games 2 and 4 get stats, so the schedule holds games with and without stats. The
        // "delete game with stats" step relies on game 4 being one that has them.
        for (qint16 game : {2, 4}) {
            GameStatsRecord r;
            r.GameNumber = game;
            // Slot j gets 3 + j at-bats and j hits; for example, j = 2 gives 5 at-bats and 2 hits.
            for (int j = 0; j < 4; ++j) {
                r.PlayerId[j] = qint16(j + 1);
                r.AtBats[j] = qint16(3 + j);
                r.Hits[j] = qint16(j);
            }
            r.GameNotes = QStringLiteral("Rain \u201Cdelay\u201D");
            QByteArray b = r.encode();
            // Seeds 70/80 + game give 72, 82, 74 and 84. None of these repeat another seed used in
            // this season, so no two noise areas share bytes.
            overwrite(b, 1262, noise(60, 70 + game));
            overwrite(b, 2642, noise(600, 80 + game));
            stats += b;
        }
        withFile(kStatsFile, stats);
        // One name padded with spaces to 50 bytes, followed by 50 noise bytes.
        withFile(kFieldsFile, QByteArray("North Field").leftJustified(50, ' ') + noise(50, 90));
    }
};

// Hidden and system files are listed too, and the list is sorted by name. This gives the
// fingerprint a stable order and shows any extra file a save leaves behind.
QStringList folderFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Every file of the folder with the start of its SHA-1, one line.
QString fingerprint(const test::TempTeam& t) {
    QStringList parts;
    for (const QString& name : folderFiles(t.folder())) {
        // Only the first 10 hex digits (40 bits) are kept. That is enough to tell contents apart
        // here and short enough to write into the expected lines below.
        const QByteArray hash = QCryptographicHash::hash(t.bytes(name), QCryptographicHash::Sha1).toHex();
        parts << name + QLatin1Char('=') + QString::fromLatin1(hash.left(10));
    }
    return parts.join(QLatin1Char(' '));
}

// Turns a loaded record back into the editor's input form so a save of these values should change
// nothing. Text fields are trimmed, PostalCode, BirthDate and Age pass through str() untrimmed,
// and CapIssued becomes a bool.
PlayerValues valuesOf(const PlayerRecord& p) {
    PlayerValues v;
    v.FirstName = p.FirstName.trimmed();
    v.LastName = p.LastName.trimmed();
    v.JerseyNumber = p.JerseyNumber.trimmed();
    v.City = p.City.trimmed();
    v.ContactName = p.ContactName.trimmed();
    v.Phone = p.Phone.trimmed();
    v.Address = p.Address.trimmed();
    v.AltContact = p.AltContact.trimmed();
    v.AltPhone = p.AltPhone.trimmed();
    v.Notes = p.Notes.trimmed();
    v.Email = p.Email.trimmed();
    v.PostalCode = p.PostalCode.str();
    v.BirthDate = p.BirthDate.str();
    v.Age = p.Age.str();
    v.CapIssued = p.CapIssued != 0;
    return v;
}

// The files hold nothing but noise, sized to whole records. They are loaded, and every table is
// then written back with RecordFile::writeAll directly, not through the save routines. Each decode
// and encode pair must therefore reproduce all 256 byte values exactly.
TEST(TeamRoundTrip, LoadThenRewriteOfEveryTableKeepsEveryByte) {
    // Nothing but noise (the schedule slot's tail aside, which is never
    // written), so every byte value passes through every field's codec.
    test::TempTeam t;
    t.withFile(kAdminFile, noise(AdminRecord::Size, 100));
    t.withFile(kPlayerCounterFile, noise(PlayerCounterRecord::Size, 101));
    // Several records per table, so the boundaries between concatenated records are also covered.
    t.withFile(kRosterFile, noise(3 * PlayerRecord::Size, 102));
    t.withFile(kStatsFile, noise(2 * GameStatsRecord::Size, 103));
    QByteArray schedule = noise(3 * ScheduleRecord::Size, 104);
    for (int k = 1; k <= 3; ++k)
        overwrite(schedule, k * ScheduleRecord::Size - 6, QByteArray(6, '\0'));
    t.withFile(kScheduleFile, schedule);
    t.withFile(kFieldsFile, noise(2 * FieldNameRecord::Size, 105));
    const QString before = fingerprint(t);

    TeamStore team;
    team.TeamFolder = t.folder();
    ASSERT_TRUE(LoadTeam(team, kNow));
    // Admin and the player counter are single records, so each is wrapped in a one-element list
    // for writeAll.
    ASSERT_TRUE(RecordFile<AdminRecord>::writeAll(team.file(kAdminFile), {team.AdminRecs}));
    ASSERT_TRUE(
        RecordFile<PlayerCounterRecord>::writeAll(team.file(kPlayerCounterFile), {team.PlayerCounterRecs}));
    ASSERT_TRUE(RecordFile<PlayerRecord>::writeAll(team.file(kRosterFile), team.Players));
    ASSERT_TRUE(RecordFile<GameStatsRecord>::writeAll(team.file(kStatsFile), team.StatsRecords()));
    ASSERT_TRUE(RecordFile<ScheduleRecord>::writeAll(team.file(kScheduleFile), team.ScheduleRecs));
    ASSERT_TRUE(RecordFile<FieldNameRecord>::writeAll(team.file(kFieldsFile), team.FieldNames));
    // Compared as std::string so that googletest prints both fingerprint lines readably when they
    // differ.
    EXPECT_EQ(fingerprint(t).toStdString(), before.toStdString());
}

// Loads the season, then drives each save path with exactly the values the load produced. The
// admin, player, schedule and stats saves together must leave every file byte-identical.
TEST(TeamRoundTrip, SavesThatChangeNothingWriteTheFilesAsTheyWere) {
    Season t;
    const QString before = fingerprint(t);
    TeamStore team;
    team.TeamFolder = t.folder();
    ASSERT_TRUE(LoadTeam(team, kNow));
    // The load alone must leave the folder as it was before any save is tried.
    EXPECT_EQ(fingerprint(t).toStdString(), before.toStdString());

    AdminValues admin;
    const AdminRecord& a = team.AdminRecs;
    admin.Team = a.Team.trimmed();
    admin.League = a.League.trimmed();
    admin.HomeTown = a.HomeTown.trimmed();
    admin.HomeField = a.HomeField.trimmed();
    admin.HeadCoach = a.HeadCoach.trimmed();
    admin.HeadCoachPhone = a.HeadCoachPhone.trimmed();
    admin.HeadCoachEmail = a.HeadCoachEmail.trimmed();
    admin.AssistCoach1 = a.AssistCoach1.trimmed();
    admin.AssistCoach1Phone = a.AssistCoach1Phone.trimmed();
    admin.AssistCoach1Email = a.AssistCoach1Email.trimmed();
    admin.AssistCoach2 = a.AssistCoach2.trimmed();
    admin.AssistCoach2Phone = a.AssistCoach2Phone.trimmed();
    admin.AssistCoach2Email = a.AssistCoach2Email.trimmed();
    // Set to the values the season encoded (Innings 7, AllowFloat 1) rather than read back from
    // the record.
    admin.Innings = QStringLiteral("7");
    admin.AllowFloat = true;
    ASSERT_TRUE(SaveAdminRecord(team, admin));
    // Rows are 1-based, so row r saves Players[r - 1].
    for (int row = 1; row <= team.PlayerCount(); ++row)
        ASSERT_TRUE(SavePlayer(team, row, valuesOf(team.Players[std::size_t(row - 1)])).status);

    ScheduleStore schedule(team);
    for (int k = 0; k < team.ScheduleCount(); ++k) {
        const ScheduleRecord& g = team.ScheduleRecs[std::size_t(k)];
        ScheduleEditorInput in;
        in.team = g.Team.str();
        in.opponent = g.Opponent.str();
        in.time = g.GameTime.str();
        in.location = g.Location.str();
        // The stored date is formatted back into editor text so the save parses it into the same
        // GameDate.
        in.dateText = formatScheduleDate(oleToDate(g.GameDate));
        in.entryType = g.EntryType;
        // The returned row must equal k, so the entry stays at its index after being saved.
        ASSERT_EQ(schedule.saveExistingEntry(k, in).row, k);
    }

    for (int index = 0; index < team.StatsRecordCount(); ++index) {
        test::TestGrid g(4);
        // Dereferenced without a check: each stats record must name a game in the schedule, as
        // games 2 and 4 do here.
        const ScheduleRecord& game =
            *std::find_if(team.ScheduleRecs.begin(), team.ScheduleRecs.end(), [&](auto& r) {
                return r.GameNumber == team.StatsRecords()[std::size_t(index)].GameNumber;
            });
        ShowGameInGrid(*g, team, game.GameNumber, game.GameDate, game.GameTime);
        // Set after the grid is shown, so the update reads this index whatever the show left in
        // the field.
        g->LoadedStatsIndex = index;
        ASSERT_TRUE(UpdateStatsRecord(*g, team));
    }
    EXPECT_EQ(fingerprint(t).toStdString(), before.toStdString());
}

// Each save of a season in turn; after each the folder's files must be
// exactly what the saves wrote when this test was made.
TEST(TeamRoundTrip, EverySaveWritesTheBytesItAlwaysWrote) {
    // All steps share one team, schedule store, session and grid, and run in order. Each expected
    // line therefore reflects every earlier step, and reordering or removing a step changes the
    // hashes after it.
    Season t;
    TeamStore team;
    team.TeamFolder = t.folder();
    ASSERT_TRUE(LoadTeam(team, kNow));
    ScheduleStore schedule(team);
    Session session;
    test::TestGrid grid(4);
    // Sets only these three grid fields rather than calling ShowGameInGrid. The first stats step
    // passes -1 as the index before appending.
    auto showGame = [&](qint16 number, int index) {
        grid->LoadedGameId = number;
        grid->LoadedStatsIndex = index;
        grid->Laway = QStringLiteral("Owls");
    };
    auto game = [](const char* date, const char* opponent) {
        ScheduleEditorInput in;
        in.team = QStringLiteral("Hawks");
        in.opponent = QString::fromUtf8(opponent);
        in.dateText = QString::fromLatin1(date);
        in.time = QStringLiteral("7:00 PM");
        in.teamScoreText = QStringLiteral("4");
        // The opponent score is given as non-integer text; only the bytes the save then writes are
        // checked.
        in.opponentScoreText = QStringLiteral("2.5");
        in.home = true;
        in.entryType = 2;
        return in;
    };

    struct Step {
        const char* what;
        std::function<bool()> save;
        const char* files;
    };
    const std::vector<Step> steps = {
        {"admin",
         [&] {
             AdminValues v;
             v.Team = QStringLiteral("Falcons \u0178");
             // Leading spaces, trailing text and padded addresses go through the save's own
             // parsing; only the resulting file bytes are compared.
             v.Innings = QStringLiteral(" 6 innings");
             v.AssistCoach2Email = QStringLiteral("  b@example.org ");
             return SaveAdminRecord(team, v).ok();
         },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=51bea12660 schedule.dax=6a876f0306 "
         "stats.dax=1d936728fe teammem.dax=85eafb0447"},
        {"new player",
         [&] {
             PlayerValues v;
             v.FirstName = QStringLiteral("Cy");
             v.LastName = QStringLiteral("Baker");
             v.BirthDate = QStringLiteral("May 2, 1991");
             v.Age = QStringLiteral("13");
             v.PostalCode = QStringLiteral(" 12345 ");
             v.BallsIssued = true;
             return SaveNewPlayer(team, v).status.ok();
         },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=6a876f0306 "
         "stats.dax=1d936728fe teammem.dax=7d30a25424"},
        {"player",
         [&] {
             // Players[3] is zero-based and is saved as row 4, so both refer to the same player.
             PlayerValues v = valuesOf(team.Players[3]);
             v.LastName = QStringLiteral("\u0160midt");
             v.PostalCode = QStringLiteral(" 54321 ");
             v.Notes = QStringLiteral("Bats left");
             return SavePlayer(team, 4, v).status.ok();
         },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=6a876f0306 "
         "stats.dax=1d936728fe teammem.dax=b14947de10"},
        {"remove player", [&] { return RemovePlayer(team, 1).ok(); },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=6a876f0306 "
         "stats.dax=1d936728fe teammem.dax=55274a618f"},
        {"new game", [&] { return schedule.saveNewEntry(game("Apr. 20, 2004", "Owls")).status.ok(); },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=248286c0db "
         "stats.dax=1d936728fe teammem.dax=55274a618f"},
        {"game",
         [&] { return schedule.saveExistingEntry(0, game("May 30, 2004", "Jays \u2013 B")).status.ok(); },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=1827490de2 "
         "stats.dax=1d936728fe teammem.dax=55274a618f"},
        {"first stats",
         [&] {
             showGame(6, -1);
             grid.type(StatCol::T3, 2, QStringLiteral("4"));
             grid.type(StatCol::T4, 2, QStringLiteral("2"));
             grid->setLineText(LineRow::Thome, 2, QStringLiteral("3"));
             grid->setNotes(QStringLiteral("Windy"));
             return AppendStatsRecord(*grid, team).ok();
         },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=1827490de2 "
         "stats.dax=a4478bc21d teammem.dax=55274a618f"},
        {"stats",
         [&] {
             grid.type(StatCol::T4, 3, QStringLiteral("1"));
             return UpdateStatsRecord(*grid, team).ok();
         },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=1827490de2 "
         "stats.dax=364a2857dc teammem.dax=55274a618f"},
        {"delete stats", [&] { return DeleteStatsRecord(*grid, team, 0).ok(); },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=1827490de2 "
         "stats.dax=da125e2d8a teammem.dax=55274a618f"},
        {"delete game with stats",
         [&] {
             // The position of game 4 is searched for because earlier steps have added and edited
             // games. Its expected line changes both schedule.dax and stats.dax, since game 4 has
             // stats.
             const int index = int(std::find_if(team.ScheduleRecs.begin(), team.ScheduleRecs.end(),
                                                [](auto& r) { return r.GameNumber == 4; }) -
                                   team.ScheduleRecs.begin());
             return schedule.deleteEntry(index, session).ok();
         },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 schedule.dax=57828e6e14 "
         "stats.dax=830d5bd04b teammem.dax=55274a618f"},
        {"delete every game",
         [&] {
             // Always deletes index 0 until the schedule is empty. The expected line then has no
             // schedule.dax or stats.dax, so both files are gone from the folder afterwards.
             while (team.ScheduleCount() > 0) {
                 if (!schedule.deleteEntry(0, session).ok())
                     return false;
             }
             return true;
         },
         "admin.dax=d76e6c656e fields.dax=ed39f2b6d7 playercnt.dax=ff980358e0 teammem.dax=55274a618f"},
    };
    for (const Step& step : steps) {
        // SCOPED_TRACE names the step in any failure. ASSERT_TRUE stops at the first failed save
        // because every later step depends on it.
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.save());
        EXPECT_EQ(fingerprint(t).toStdString(), step.files);
    }
}

} // namespace
} // namespace dv
