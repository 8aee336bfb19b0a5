#include "core/common/IniFile.h"
#include "core/common/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;

namespace {

class SettingsFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Settings settings{dir.path()};
    QString program = dir.path() + QStringLiteral("/prog");

    QString ddir() const { return settings.ReadIni(kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir")); }
    void setDdir(const QString& v) const { settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), v, kVaneIni); }
    QByteArray fileBytes(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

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
    settings.WriteIni(QStringLiteral("S"), QStringLiteral("k"), v127 + QStringLiteral("bc"), QStringLiteral("a.ini"));
    EXPECT_EQ(settings.ReadIni(QStringLiteral("a.ini"), QStringLiteral("S"), QStringLiteral("k")), v127);
}

TEST_F(SettingsFiles, HandWrittenFileKeepsCommentsAndLineEndsOnRewrite) {
    QFile f(dir.filePath(QStringLiteral("Teams.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; my teams\r\n[teams]\r\nteamname = \\Owls\\\r\nTEAMNAME=\\Second\\\r\n\r\n[LOCO]\r\nLASE=/media/usb/\r\n");
    f.close();
    EXPECT_EQ(settings.ReadIni(QStringLiteral("Teams.ini"), QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME")),
              QStringLiteral("\\Owls\\"))
        << "first key wins";

    settings.WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("\\Hawks\\"), QStringLiteral("Teams.ini"));
    settings.WriteIni(QStringLiteral("NEW"), QStringLiteral("k"), QStringLiteral("v"), QStringLiteral("Teams.ini"));
    EXPECT_EQ(fileBytes(QStringLiteral("Teams.ini")),
              QByteArray("; my teams\r\n[teams]\r\nTEAMNAME=\\Hawks\\\r\nTEAMNAME=\\Second\\\r\n\r\n[LOCO]\r\n"
                         "LASE=/media/usb/\r\n[NEW]\r\nk=v\r\n"));
    EXPECT_EQ(settings.ReadIni(QStringLiteral("Teams.ini"), QStringLiteral("loco"), QStringLiteral("lase")),
              QStringLiteral("/media/usb/"));
}

TEST_F(SettingsFiles, NewKeyJoinsItsSectionAndQuotesAreDropped) {
    EXPECT_EQ(IniFile::withValue(QStringLiteral("[A]\nx=1\n\n[B]\ny=2\n"), QStringLiteral("a"), QStringLiteral("z"),
                                 QStringLiteral("3")),
              QStringLiteral("[A]\nx=1\nz=3\n\n[B]\ny=2\n"));
    EXPECT_EQ(IniFile::find(QStringLiteral("[A]\nk=\"quoted\"\n"), QStringLiteral("A"), QStringLiteral("k")),
              QStringLiteral("quoted"));
    EXPECT_FALSE(IniFile::find(QStringLiteral("[A]\n;k=1\n"), QStringLiteral("A"), QStringLiteral("k")));
}

TEST_F(SettingsFiles, OutputFolderDefaultsAndRemembering) {
    writeDefaultOutputFolder(settings, program);
    EXPECT_EQ(ddir(), program + QStringLiteral("/Reports/"));
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere/");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    setDdir(elsewhere);
    writeDefaultOutputFolder(settings, program);
    EXPECT_EQ(ddir(), elsewhere) << "only written when not set";

    EXPECT_EQ(ReadOutputFolder(settings, program), elsewhere);
    RememberOutputFolder(settings, QStringLiteral("/home/coach/pages/Hawks-Schedule.htm"));
    EXPECT_EQ(ddir(), QStringLiteral("/home/coach/pages/"));
}

TEST_F(SettingsFiles, TheSweepClearsTheOutputFolderAndTheProgramsOwn) {
    const QString own = program + QStringLiteral("/Reports/");
    const QString chosen = dir.path() + QStringLiteral("/pages/");
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QDir().mkpath(chosen));
    setDdir(chosen);
    for (const QString& path : {own + ".a.jpg.abcdef", chosen + ".b.htm.ABCDEF", chosen + "b.htm"})
        ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    sweepOutputFolders(settings, program);
    EXPECT_FALSE(QFile::exists(own + ".a.jpg.abcdef"));
    EXPECT_FALSE(QFile::exists(chosen + ".b.htm.ABCDEF"));
    EXPECT_TRUE(QFile::exists(chosen + "b.htm"));
}

TEST_F(SettingsFiles, ViewerCancelRule) {
    // A folder ending in "/" stays as it was.
    setDdir(QStringLiteral("/home/coach/pages/"));
    restoreOutputFolderAfterCancel(settings, storedOutputFolder(settings, program));
    EXPECT_EQ(ddir(), QStringLiteral("/home/coach/pages/"));

    // Not set: the program folder is stored, and the cancel leaves its parent.
    setDdir(QString());
    const QString read = storedOutputFolder(settings, program);
    EXPECT_EQ(read, program);
    EXPECT_EQ(ddir(), program);
    restoreOutputFolderAfterCancel(settings, read);
    EXPECT_EQ(ddir(), dir.path() + QStringLiteral("/"));

    // No "/" at all: empty, which reads as not set.
    restoreOutputFolderAfterCancel(settings, QStringLiteral("pages"));
    EXPECT_EQ(ddir(), kNotSet);
}

TEST_F(SettingsFiles, FileNamedWithoutFolderLivesInTheSettingsFolder) {
    EXPECT_EQ(settings.resolve(kVaneIni), QDir(dir.path()).filePath(kVaneIni));
    EXPECT_EQ(settings.resolve(QStringLiteral("/x/Teams.ini")), QStringLiteral("/x/Teams.ini"));
    Settings nested(dir.path() + QStringLiteral("/not/yet"));
    nested.WriteIni(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), kVaneIni);
    EXPECT_EQ(nested.ReadIni(kVaneIni, QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("v"));
}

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
        settings.WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), lastTeam, teams);
        settings.WriteIni(QStringLiteral("LOCO"), QStringLiteral("LASE"), QStringLiteral("/media/usb/"), teams);
        const QByteArray before = fileBytes(teams);

        IniFile ini(dir.filePath(teams));
        const Status written = ini.setValue(c.section, c.key, c.value);
        EXPECT_FALSE(written.ok()) << c.what;
        EXPECT_FALSE(written.error().isEmpty()) << c.what;
        settings.WriteIni(c.section, c.key, c.value, teams);
        EXPECT_EQ(fileBytes(teams), before) << c.what;
        EXPECT_EQ(settings.ReadIni(teams, QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME")), lastTeam) << c.what;
        EXPECT_EQ(IniFile::withValue(QString::fromUtf8(before), c.section, c.key, c.value),
                  QString::fromUtf8(before))
            << c.what;
    }
}
