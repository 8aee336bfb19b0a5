/*
 * Checks the settings layer: reading and rewriting ini files, the remembered output folder, and
 * the sweeps at start that remove leftover cut-off writes. The SettingsFiles fixture points a
 * Settings at a fresh temporary folder. It places the program folder at "prog" inside it. Helpers
 * read and write the output folder key ddir in section dELTA of kVaneIni, and read a file's raw
 * bytes. Writes go through Settings::WriteIni or IniFile, reads through ReadIni or IniFile::find.
 * The tests compare files byte for byte to show which lines survive a rewrite. Sweep tests build
 * leftovers with leaveCutOffWrite and lookalike entries with makeEntry, then check which ones the
 * sweep removes.
 */
#include "core/common/Settings.h"
#include "core/common/IniFile.h"
#include "core/platform/AppPaths.h"
#include "support/FailingFileCall.h"
#include "support/FakePlatform.h"
#include "support/FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace dv;

namespace {

class SettingsFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so the temporary folder exists before Settings is built on its path.
    Settings settings{dir.path()};
    QString program = dir.path() + QStringLiteral("/prog");

    QString ddir() const { return settings.ReadIni(kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir")); }
    void setDdir(const QString& v) const { settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), v, kVaneIni); }
    QByteArray fileBytes(const QString& name) const {
        QFile f(dir.filePath(name));
        // Returns empty bytes when the file cannot be opened, so a missing file compares equal to
        // an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

// A missing file, an empty value, the value stored under "marker" and a missing key all read as
// kNotSet. Section and key names match regardless of case.
TEST_F(SettingsFiles, MissingEmptyAndMarkerValuesReadAsNotSet) {
    EXPECT_EQ(settings.ReadIni(QStringLiteral("none.ini"), QStringLiteral("S"), QStringLiteral("k")), kNotSet);
    settings.WriteIni(QStringLiteral("S"), QStringLiteral("empty"), QString(), QStringLiteral("a.ini"));
    settings.WriteIni(QStringLiteral("S"), QStringLiteral("marker"), QStringLiteral("600"), QStringLiteral("a.ini"));
    settings.WriteIni(QStringLiteral("S"), QStringLiteral("real"), QStringLiteral("x"), QStringLiteral("a.ini"));
    EXPECT_EQ(settings.ReadIni(QStringLiteral("a.ini"), QStringLiteral("S"), QStringLiteral("empty")), kNotSet);
    EXPECT_EQ(settings.ReadIni(QStringLiteral("a.ini"), QStringLiteral("S"), QStringLiteral("marker")), kNotSet);
    EXPECT_EQ(settings.ReadIni(QStringLiteral("a.ini"), QStringLiteral("S"), QStringLiteral("missing")), kNotSet);
    EXPECT_EQ(settings.ReadIni(QStringLiteral("a.ini"), QStringLiteral("s"), QStringLiteral("REAL")), QStringLiteral("x"));
}

TEST_F(SettingsFiles, ValuesReadAtMost127Characters) {
    const QString v127(127, QLatin1Char('a'));
    settings.WriteIni(QStringLiteral("S"), QStringLiteral("k"), v127, QStringLiteral("a.ini"));
    EXPECT_EQ(settings.ReadIni(QStringLiteral("a.ini"), QStringLiteral("S"), QStringLiteral("k")), v127);
    // A 129-character value comes back cut to its first 127.
    settings.WriteIni(QStringLiteral("S"), QStringLiteral("k"), v127 + QStringLiteral("bc"), QStringLiteral("a.ini"));
    EXPECT_EQ(settings.ReadIni(QStringLiteral("a.ini"), QStringLiteral("S"), QStringLiteral("k")), v127);
}

TEST_F(SettingsFiles, HandWrittenFileKeepsCommentsAndLineEndsOnRewrite) {
    QFile f(dir.filePath(QStringLiteral("Teams.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Hand-written content: a comment, CRLF line ends, spaces around "=", and the same key twice
    // in one section.
    f.write("; my teams\r\n[teams]\r\nteamname = \\Owls\\\r\nTEAMNAME=\\Second\\\r\n\r\n[LOCO]\r\nLASE=/media/usb/\r\n");
    f.close();
    EXPECT_EQ(settings.ReadIni(QStringLiteral("Teams.ini"), QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME")),
              QStringLiteral("\\Owls\\"))
        << "first key wins";

    // Only the first TEAMNAME line is rewritten. It loses its spaces, and the second line stays. A
    // new section is appended at the end with CRLF line ends.
    settings.WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("\\Hawks\\"), QStringLiteral("Teams.ini"));
    settings.WriteIni(QStringLiteral("NEW"), QStringLiteral("k"), QStringLiteral("v"), QStringLiteral("Teams.ini"));
    EXPECT_EQ(fileBytes(QStringLiteral("Teams.ini")),
              QByteArray("; my teams\r\n[teams]\r\nTEAMNAME=\\Hawks\\\r\nTEAMNAME=\\Second\\\r\n\r\n[LOCO]\r\n"
                         "LASE=/media/usb/\r\n[NEW]\r\nk=v\r\n"));
    EXPECT_EQ(settings.ReadIni(QStringLiteral("Teams.ini"), QStringLiteral("loco"), QStringLiteral("lase")),
              QStringLiteral("/media/usb/"));
}

TEST_F(SettingsFiles, NewKeyJoinsItsSectionAndQuotesAreDropped) {
    // A new key goes after the last key of its section, before the blank line. Sections match
    // regardless of case.
    EXPECT_EQ(IniFile::withValue(QStringLiteral("[A]\nx=1\n\n[B]\ny=2\n"), QStringLiteral("a"), QStringLiteral("z"),
                                 QStringLiteral("3")),
              QStringLiteral("[A]\nx=1\nz=3\n\n[B]\ny=2\n"));
    EXPECT_EQ(IniFile::find(QStringLiteral("[A]\nk=\"quoted\"\n"), QStringLiteral("A"), QStringLiteral("k")),
              QStringLiteral("quoted"));
    // A key behind ";" is a comment and is not found.
    EXPECT_FALSE(IniFile::find(QStringLiteral("[A]\n;k=1\n"), QStringLiteral("A"), QStringLiteral("k")));
}

TEST_F(SettingsFiles, OutputFolderDefaultsAndRemembering) {
    // Writes program + "/Reports/" as the default, but only when ddir is not yet set.
    writeDefaultOutputFolder(settings, program);
    EXPECT_EQ(ddir(), program + QStringLiteral("/Reports/"));
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere/");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    setDdir(elsewhere);
    writeDefaultOutputFolder(settings, program);
    EXPECT_EQ(ddir(), elsewhere) << "only written when not set";

    EXPECT_EQ(ReadOutputFolder(settings, program), elsewhere);
    // Stores the folder part of a file path, keeping its trailing slash.
    RememberOutputFolder(settings, QStringLiteral("/home/coach/pages/Hawks-Schedule.htm"));
    EXPECT_EQ(ddir(), QStringLiteral("/home/coach/pages/"));
}

// A page or image whose write was cut off goes at the next start, from the
// output folder and from the program's own; a Reports that is a link to a
// folder elsewhere is not swept, whatever it holds.
TEST_F(SettingsFiles, TheSweepClearsTheOutputFolderAndTheProgramsOwn) {
    // own is the program's Reports folder. chosen is the output folder stored in ddir. The sweep
    // must cover both.
    const QString own = program + QStringLiteral("/Reports/");
    const QString chosen = dir.path() + QStringLiteral("/pages/");
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QDir().mkpath(chosen));
    setDdir(chosen);
    const QString inOwn = test::leaveCutOffWrite(own + "HITS.jpg", "cut off");
    const QString inChosen = test::leaveCutOffWrite(chosen + "b.htm", "cut off");
    ASSERT_TRUE(QFileInfo(inOwn).isFile() && QFileInfo(inChosen).isFile());
    // A finished page and a dot-named backup in the same folder must survive the sweep.
    ASSERT_TRUE(QFile(chosen + "b.htm").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(chosen + ".b.htm.BACKUP").open(QIODevice::WriteOnly));

    sweepOutputFolders(settings, program);
    EXPECT_FALSE(QFileInfo::exists(inOwn));
    EXPECT_FALSE(QFileInfo::exists(inChosen));
    EXPECT_TRUE(QFileInfo::exists(chosen + "b.htm"));
    EXPECT_TRUE(QFileInfo::exists(chosen + ".b.htm.BACKUP"));

    // Reports a link to a folder outside the program's home.
    QTemporaryDir outside;
    const QString there = test::leaveCutOffWrite(outside.filePath("HITS.jpg"), "cut off");
    ASSERT_TRUE(QFileInfo(there).isFile());
    ASSERT_TRUE(QDir(own).removeRecursively());
    // Reports is replaced by a link to a folder elsewhere. The sweep must neither clear its
    // contents nor remove the link.
    ASSERT_TRUE(QFile::link(outside.path(), program + QStringLiteral("/Reports")));
    setDdir(own);
    sweepOutputFolders(settings, program);
    EXPECT_TRUE(QFileInfo::exists(there));
    EXPECT_TRUE(QFileInfo(program + QStringLiteral("/Reports")).isSymLink());
}

// A write of Teams.ini or vanedug.ini cut off by a kill leaves its
// temporary file in the program folder or the settings folder; the start
// removes it there. Nothing else goes: not a link, folder, pipe or second
// name of the writer's shape, not another file's leftover, not the lock
// file, and nothing inside a team folder; a settings folder that is a link
// is not swept at all.
TEST_F(SettingsFiles, TheStartSweepsCutOffSettingsWritesAndNothingElse) {
    using test::EntryKind;
    const QString settingsFolder = dir.path() + QStringLiteral("/cfg");
    // A team folder, Hawks, inside the program folder, which the start sweep must not touch.
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/Hawks")) && QDir().mkpath(settingsFolder));
    const AppPaths paths(program, settingsFolder);
    QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(test::makeEntry(outsideFile, EntryKind::File, {}));

    // Leftovers of Teams.ini in the program folder and of kVaneIni in the settings folder. These
    // are the only entries expected to be removed.
    const QStringList gone = {test::leaveCutOffWrite(paths.teamsIni(), "[TEAMS]"),
                              test::leaveCutOffWrite(settingsFolder + "/" + kVaneIni, "[dELTA]")};
    for (const QString& path : gone)
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    // In the team folder only the load sweeps, by the team folder's names.
    const QString inTeamFolder = test::leaveCutOffWrite(program + "/Hawks/Teams.ini", "[TEAMS]");
    ASSERT_TRUE(QFileInfo(inTeamFolder).isFile());

    struct Kept {
        QString path;
        EntryKind kind;
        QString outside = {};
    };
    std::vector<Kept> kept;
    for (const QString& folder : {program, settingsFolder}) {
        // The leftover name prefix for each folder's own settings file. Each entry below keeps
        // that shape but is not a regular file of its own. The last two have the wrong name.
        const QString own = QStringLiteral("/.%1.dugvane-").arg(folder == program ? kTeamsIni : kVaneIni);
        kept.push_back({folder + own + "Lnk123", EntryKind::LinkToFile, outsideFile});
        kept.push_back({folder + own + "Fold12", EntryKind::Folder});
        kept.push_back({folder + own + "Pipe12", EntryKind::Fifo});
        // A second name for a file elsewhere, named per folder so the two folders get distinct
        // targets.
        const QString twiceNamed = elsewhere.filePath(QFileInfo(folder).fileName() + ".txt");
        ASSERT_TRUE(test::makeEntry(twiceNamed, EntryKind::File, {}));
        kept.push_back({folder + own + "Twice1", EntryKind::SecondName, twiceNamed});
        kept.push_back({folder + "/.notes.ini.dugvane-Ab12Cd", EntryKind::File});
        kept.push_back({folder + "/.Teams.ini.Ab12Cd", EntryKind::File});
    }
    kept.push_back({program + "/.dugvane.lock", EntryKind::File});
    // Each folder's sweep takes only its own settings file's leftovers.
    kept.push_back({program + "/.vanedug.ini.dugvane-Ab12Cd", EntryKind::File});
    kept.push_back({settingsFolder + "/.Teams.ini.dugvane-Ab12Cd", EntryKind::File});
    for (const Kept& k : kept)
        ASSERT_TRUE(test::makeEntry(k.path, k.kind, k.outside)) << k.path.toStdString();

    // The sweep must remove exactly the two entries in gone. Each kept entry must still be the
    // same kind, pointing at the same target.
    sweepSettingsFolders(paths);
    for (const QString& path : gone)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(inTeamFolder).isFile());
    for (const Kept& k : kept)
        EXPECT_TRUE(test::isEntry(k.path, k.kind, k.outside))
            << k.path.toStdString() << " (" << test::kindName(k.kind) << ")";
    EXPECT_TRUE(QFileInfo(outsideFile).isFile());

    // A settings folder that is a link to a folder elsewhere.
    const QString there = test::leaveCutOffWrite(elsewhere.filePath(kVaneIni), "[dELTA]");
    ASSERT_TRUE(QFileInfo(there).isFile());
    const QString linked = dir.path() + QStringLiteral("/cfg-link");
    ASSERT_TRUE(QFile::link(elsewhere.path(), linked));
    // The link's target holds a leftover of kVaneIni. It must survive because a linked settings
    // folder is not swept.
    sweepSettingsFolders(AppPaths(program, linked));
    EXPECT_TRUE(QFileInfo(there).isFile());
}

// A cancelled viewer leaves ddir exactly as written: without a closing "/",
// without any "/", longer than a read returns. After a failure that had
// already stored another folder, the value read at the start comes back.
TEST_F(SettingsFiles, ViewerCancelKeepsTheOutputFolderAsWritten) {
    // Four values: with and without a trailing slash, a bare name, and one longer than the 127
    // characters a read returns.
    for (const QString& value :
         {QStringLiteral("/home/coach/pages/"), QStringLiteral("/home/coach/pages"), QStringLiteral("pages"),
          QStringLiteral("/home/") + QString(200, QLatin1Char('p'))}) {
        SCOPED_TRACE(value.toStdString());
        setDdir(value);
        const QByteArray before = fileBytes(kVaneIni);
        // Restoring the value just read must leave the file's bytes unchanged.
        restoreOutputFolderAfterCancel(settings, storedOutputFolder(settings, program));
        EXPECT_EQ(fileBytes(kVaneIni), before);

        const QString read = storedOutputFolder(settings, program);
        // Simulates a failure that already stored another folder. The restore must then bring the
        // earlier read value back.
        RememberOutputFolder(settings, QStringLiteral("/x/graphs/broken.jpg"));
        restoreOutputFolderAfterCancel(settings, read);
        EXPECT_EQ(ddir(), read);
    }

    // Not set: the program folder is stored, and a cancel keeps it.
    setDdir(QString());
    // With ddir unset, the stored folder is the program folder itself, without "/Reports/".
    const QString read = storedOutputFolder(settings, program);
    EXPECT_EQ(read, program);
    restoreOutputFolderAfterCancel(settings, read);
    EXPECT_EQ(ddir(), program);
}

// A settings file the user made read-only is not replaced: the write fails
// with the system's cause, told to the user, and the file keeps its bytes
// and its mode. One the user may write keeps its mode through the rewrite.
TEST_F(SettingsFiles, AReadOnlySettingsFileStaysAsItIs) {
    const QString ini = dir.filePath(kVaneIni);
    struct Case {
        QFile::Permissions mode;
        bool written;
    };
    // Cases without owner write must be refused and prompted. Cases with it must be rewritten and
    // keep their exact mode.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const Case c :
         {Case{readOnly, false}, Case{QFile::ReadOwner, false}, Case{readOnly | QFile::WriteOwner, true},
          Case{QFile::ReadOwner | QFile::WriteOwner, true}}) {
        SCOPED_TRACE(int(c.mode));
        // Each case starts from a fresh file made by setDdir, then gets the case's mode.
        QFile::remove(ini);
        setDdir(QStringLiteral("/home/coach/pages/"));
        ASSERT_TRUE(QFile::setPermissions(ini, c.mode));
        const QByteArray before = fileBytes(kVaneIni);

        test::FakePrompts prompts;
        if (!c.written)
            prompts.expect(Prompts::Icon::Warning, QString(),
                           "The setting ddir could not be saved, and will not be remembered.\nCannot write " +
                               ini + ": Permission denied");
        // A second Settings on the same folder that reports write failures through prompts. The
        // fixture's Settings has no prompts.
        const Settings told(dir.path(), &prompts);
        told.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/media/usb/"),
                      kVaneIni);
        EXPECT_EQ(fileBytes(kVaneIni) == before, !c.written);
        EXPECT_EQ(ddir(), c.written ? QStringLiteral("/media/usb/") : QStringLiteral("/home/coach/pages/"));
        // The owner, group and other bits only: the "user" ones say what this user may do.
        EXPECT_EQ(QFile::permissions(ini) & 0x7077, c.mode & 0x7077);
        EXPECT_TRUE(prompts.allShown());
        // Gives the owner back read and write, so later tests and cleanup are not blocked by this
        // case's mode.
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(SettingsFiles, FileNamedWithoutFolderLivesInTheSettingsFolder) {
    // A bare file name resolves into the settings folder. An absolute path is kept as given.
    EXPECT_EQ(settings.resolve(kVaneIni), QDir(dir.path()).filePath(kVaneIni));
    EXPECT_EQ(settings.resolve(QStringLiteral("/x/Teams.ini")), QStringLiteral("/x/Teams.ini"));
    // The settings folder does not exist yet. The write must create it for the read to succeed.
    Settings nested(dir.path() + QStringLiteral("/not/yet"));
    nested.WriteIni(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), kVaneIni);
    EXPECT_EQ(nested.ReadIni(kVaneIni, QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("v"));
}

// A CR or LF in a section, key or value is refused by every writer. A forged line cannot add or
// replace settings such as TEAMNAME.
TEST_F(SettingsFiles, LineBreaksAreRefusedSoNoOtherSettingCanBeForged) {
    const QString teams = QStringLiteral("Teams.ini");
    const QString lastTeam = QStringLiteral("\\Owls\\");
    struct Case {
        const char* what;
        QString section, key, value;
    };
    const Case cases[] = {
        {"LF in a value", QStringLiteral("LOCO"), QStringLiteral("LASE"),
         QStringLiteral("x\n[TEAMS]\nTEAMNAME=\\Eagles\\")},
        {"CR LF in a value", QStringLiteral("LOCO"), QStringLiteral("LASE"),
         QStringLiteral("x\r\n[TEAMS]\r\nTEAMNAME=\\Eagles\\")},
        {"lone CR in a value", QStringLiteral("LOCO"), QStringLiteral("LASE"), QStringLiteral("x\r[TEAMS]")},
        {"value ending in LF", QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("\\Eagles\\\n")},
        {"LF in a key", QStringLiteral("LOCO"), QStringLiteral("k\n[TEAMS]\nTEAMNAME"), QStringLiteral("\\Eagles\\")},
        {"LF in a section", QStringLiteral("X]\n[TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("\\Eagles\\")},
    };
    for (const Case& c : cases) {
        QFile::remove(dir.filePath(teams));
        // Each case starts from a file with a known last team and drive path. The file's bytes
        // must not change.
        settings.WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), lastTeam, teams);
        settings.WriteIni(QStringLiteral("LOCO"), QStringLiteral("LASE"), QStringLiteral("/media/usb/"), teams);
        const QByteArray before = fileBytes(teams);

        IniFile ini(dir.filePath(teams));
        // IniFile::setValue reports the refusal as a Status with an error text.
        const Status written = ini.setValue(c.section, c.key, c.value);
        EXPECT_FALSE(written.ok()) << c.what;
        EXPECT_FALSE(written.error().isEmpty()) << c.what;
        settings.WriteIni(c.section, c.key, c.value, teams);
        EXPECT_EQ(fileBytes(teams), before) << c.what;
        EXPECT_EQ(settings.ReadIni(teams, QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME")), lastTeam) << c.what;
        // The text-level writer also returns the content unchanged.
        EXPECT_EQ(IniFile::withValue(QString::fromUtf8(before), c.section, c.key, c.value),
                  QString::fromUtf8(before))
            << c.what;
    }
}
