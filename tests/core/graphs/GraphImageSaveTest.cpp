/*
 * Checks how a graph is saved as an image: the file names proposed to the save dialog, the
 * caption-based title shown while the image is written, the image kind taken from the chosen name,
 * and the exact sequence of property writes that SaveGraphImage and savePlayerGraphImage send to a
 * RecordingGraph. The TeamGraphSave fixture joins fake file dialogs and prompts, a Settings kept
 * in a temporary folder, and a graph whose title, bottom text and save setting are already set.
 * Each save takes the next queued dialog answer, where std::nullopt acts as Cancel. Expected
 * prompts are queued before the save that shows them, and files.requests records every dialog
 * opened.
 */
#include "core/graphs/GraphImageSave.h"

#include "core/common/Settings.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/RecordingGraph.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::FakeFileDialogs;
using test::FakePrompts;
using test::RecordingGraph;

// The cases show the rules. The team is trimmed and loses '/', ':', '.' and the accented letter.
// The game text loses periods and commas but keeps its double space. A game text that trims to
// "Game Filter" is left out together with its dash. The title is kept as given, leading space
// included. An empty team still leaves the leading dash.
TEST(GraphImageSave, ProposedNames) {
    struct Case {
        QString team, title, game, expected;
    };
    // The 70 characters of team plus the 15 of "-RUNS BATTED IN" make 85, so the expected name is
    // cut back to 80.
    const QString longTeam(70, 'T');
    const std::vector<Case> cases = {
        {"  Hawks ", "HITS", "Eagles at Hawks  May. 04, 2004", "Hawks-HITS-Eagles at Hawks  May 04 2004"},
        {"Hawks", "HITS", "  Game Filter ", "Hawks-HITS"},
        {"H/a:w.k\u00e9s", " HIT BY PITCH", "Game Filter", "Hawks- HIT BY PITCH"},
        {"./:", "HITS", "Game Filter", "-HITS"},
        {longTeam, "RUNS BATTED IN", "Game Filter", (longTeam + "-RUNS BATTED IN").left(80)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proposedGraphFileName(c.team, c.title, c.game), c.expected) << c.team.toStdString();
}

// A "Batting Stats - " caption keeps only what follows its first dash, and the dates lose their
// slashes. A caption without such a dash is kept whole, without periods and commas. The kept title
// is then joined on with a dash. "Fielding Stats -" stays whole, but "Batting Stats -x" leaves
// nothing before the joining dash. A 100-character caption fills the 80-character limit alone, so
// the kept title is cut off entirely.
TEST(GraphImageSave, TemporaryTitles) {
    struct Case {
        QString caption, kept, expected;
    };
    const std::vector<Case> cases = {
        {"Batting Stats - 3  Regular Games with All Teams - 5/1/04 to 6/1/04", "HITS",
         "3  Regular Games with All Teams - 5104 to 6104-HITS"},
        {"Batting Stats for  Eagles at Hawks  May. 04, 2004  May. 04, 2004", "HITS",
         "Batting Stats for  Eagles at Hawks  May 04 2004  May 04 2004-HITS"},
        {"Fielding Stats -", "ERRORS", "Fielding Stats --ERRORS"},
        {"Batting Stats -x", "HITS", "-HITS"},
        {QString(100, 'a'), "HITS", QString(80, 'a')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(temporaryGraphTitle(c.caption, c.kept), c.expected) << c.caption.toStdString();
}

// Only the extension of the last path component counts, compared without case. ".jpeg", a bare
// trailing dot, a dot in a folder name and "a.gif.png" all give None. hasExtension looks at the
// same component but accepts any extension, so ".png" counts even though it names no kind.
TEST(GraphImageSave, KindComesFromTheFileNamesOwnExtension) {
    const std::vector<std::pair<QString, GraphImageKind>> cases = {
        {"/o/a.jpg", GraphImageKind::Jpg},     {"/o/a.JPG", GraphImageKind::Jpg},
        {"/o/a.Jpg", GraphImageKind::Jpg},     {"/o/a.gif", GraphImageKind::Gif},
        {"/o/a.bmp", GraphImageKind::Bmp},     {"/o/a.wmf", GraphImageKind::Wmf},
        {"/o/a.WmF", GraphImageKind::Wmf},     {"/o/a", GraphImageKind::None},
        {"/o/a.jpeg", GraphImageKind::None},   {"/o.gif/a", GraphImageKind::None},
        {"/o/a.gif.png", GraphImageKind::None}, {"/o/a.", GraphImageKind::None}};
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(graphImageKind(path), kind) << path.toStdString();
    EXPECT_FALSE(hasExtension("/o.gif/a"));
    EXPECT_TRUE(hasExtension("/o/a.png"));
}

// Each test gets a fresh temporary folder, which Settings is built on and which is given to
// GraphSaveServices. The graph starts with title HITS, bottom text "Team Total = 7" and save
// setting 5, the values a save must put back.
struct TeamGraphSave : testing::Test {
    TeamGraphSave() : settings(dir.path()), services{files, prompts, Asker{}, settings, dir.path()} {
        graph.model.setGraphTitle("HITS");
        graph.model.setGraphBottomText("Team Total = 7");
        graph.model.setGraphSaveSetting(5);
    }

    // Queues the dialog answer, then saves the "Hawks" team graph. The caption's part after the
    // dash, "2 Games", becomes the temporary title, and the callback counts redraws.
    GraphSaveResult saveAs(std::optional<QString> answer) {
        files.answers.push_back(std::move(answer));
        return SaveGraphImage(graph, services, "Hawks", "Eagles at Hawks  May. 04, 2004",
                              "Batting Stats - 2 Games", [this] { ++redraws; });
    }

    // Members are built in declaration order, so dir, settings, files and prompts exist before
    // services is built from them.
    QTemporaryDir dir;
    Settings settings;
    FakeFileDialogs files;
    FakePrompts prompts;
    GraphSaveServices services;
    RecordingGraph graph;
    int redraws = 0;
};

// A fresh Settings has no output folder, so the dialog opens in the temporary folder with the
// proposed name and an empty title. The first four writes set the flag to 0, the setting to 110,
// the temporary title, and the unchanged bottom text. Then come the image file and actions 3 and
// 6. Finally title, flag and setting 5 are restored and the view is redrawn once.
TEST_F(TeamGraphSave, WriteSendsTheCallsAndPutsTheTitleBack) {
    EXPECT_EQ(saveAs("/out/a.gif"), GraphSaveResult::Written);
    EXPECT_EQ(graph.log, QStringList({"GraphSaveFlag = 0", "GraphSaveSetting = 110",
                                      "GraphTitle = \"2 Games-HITS\"", "GraphBottomText = \"Team Total = 7\"",
                                      "GraphImageFile = \"/out/a.gif\"", "GraphAction = 3", "GraphAction = 6",
                                      "GraphTitle = \"HITS\"", "GraphSaveFlag = 0", "GraphSaveSetting = 5"}));
    EXPECT_EQ(redraws, 1);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].fileName, "Hawks-HITS-Eagles at Hawks  May 04 2004");
    EXPECT_EQ(files.requests[0].initialFolder, dir.path());
    EXPECT_EQ(files.requests[0].title, "");
}

// Names ending in .jpg, .gif or .bmp, in any case, are prepared with action 3, and .wmf with
// action 2. A name without an extension gets ".jpg" appended, even under a folder with a dot.
// ".jpeg" is refused with a warning, writes nothing and does not redraw. Whatever happens, title
// and save setting end as they were.
TEST_F(TeamGraphSave, ExtensionRule) {
    struct Case {
        QString chosen;
        GraphSaveResult result;
        QString imageFile; // "" when nothing is written
        QString prepare;   // the action before 6
    };
    const std::vector<Case> cases = {
        {"/out/a.jpg", GraphSaveResult::Written, "/out/a.jpg", "3"},
        {"/out/a.JPG", GraphSaveResult::Written, "/out/a.JPG", "3"},
        {"/out/a.Jpg", GraphSaveResult::Written, "/out/a.Jpg", "3"},
        {"/out/a.gif", GraphSaveResult::Written, "/out/a.gif", "3"},
        {"/out/a.bmp", GraphSaveResult::Written, "/out/a.bmp", "3"},
        {"/out/a.wmf", GraphSaveResult::Written, "/out/a.wmf", "2"},
        {"/out/a.WMF", GraphSaveResult::Written, "/out/a.WMF", "2"},
        {"/out/a", GraphSaveResult::Written, "/out/a.jpg", "3"},
        {"/out.v2/a", GraphSaveResult::Written, "/out.v2/a.jpg", "3"},
        {"/out/a.jpeg", GraphSaveResult::Refused, "", ""},
    };
    for (const Case& c : cases) {
        // The log and counter are reset so each case is checked on its own; dialog requests still
        // pile up across cases.
        graph.log.clear();
        redraws = 0;
        // Only the refused case expects a prompt, and allShown at the end checks that it appeared.
        if (c.result == GraphSaveResult::Refused)
            prompts.expect(Prompts::Icon::Warning, "",
                           "The graph was not saved as a.jpeg.\n"
                           "A graph can be saved only as a .jpg, .gif, .bmp or .wmf file.");
        EXPECT_EQ(saveAs(c.chosen), c.result) << c.chosen.toStdString();
        const QStringList written = graph.only({"GraphImageFile"});
        if (c.imageFile.isEmpty()) {
            EXPECT_TRUE(written.isEmpty());
            EXPECT_TRUE(graph.only({"GraphAction"}).isEmpty());
            EXPECT_EQ(redraws, 0);
        } else {
            EXPECT_EQ(written, QStringList{"GraphImageFile = \"" + c.imageFile + "\""});
            EXPECT_EQ(graph.only({"GraphAction"}),
                      QStringList({"GraphAction = " + c.prepare, "GraphAction = 6"}));
            EXPECT_EQ(redraws, 1);
        }
        EXPECT_EQ(graph.GraphTitle(), "HITS");
        EXPECT_EQ(graph.GraphSaveSetting(), 5);
    }
    EXPECT_TRUE(prompts.allShown());
}

TEST_F(TeamGraphSave, CancelPutsTitleAndSettingBackWithoutRedraw) {
    EXPECT_EQ(saveAs(std::nullopt), GraphSaveResult::Cancelled);
    // The first four entries are the writes made before the dialog. After a cancel only the title
    // and setting 5 follow: no flag write, no image file, no action and no redraw.
    EXPECT_EQ(graph.log.mid(4), QStringList({"GraphTitle = \"HITS\"", "GraphSaveSetting = 5"}));
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(TeamGraphSave, FailedWriteNamesTheFileAndStillRestoresAndRedraws) {
    graph.writeFailure = "Permission denied";
    prompts.expect(Prompts::Icon::Stop, "", "The graph could not be saved as /ro/a.bmp.\nPermission denied");
    EXPECT_EQ(saveAs("/ro/a.bmp"), GraphSaveResult::Failed);
    // The seven entries before these run up to action 6, the write that failed. The restore is
    // then the same as after a success, and the view is still redrawn.
    EXPECT_EQ(graph.log.mid(7),
              QStringList({"GraphTitle = \"HITS\"", "GraphSaveFlag = 0", "GraphSaveSetting = 5"}));
    EXPECT_EQ(redraws, 1);
}

// The first save writes the temporary folder into the unset ddir of kVaneIni even though it is
// cancelled. Once ddir names an existing folder, the dialog opens there and the value stays,
// although the image went to another folder.
TEST_F(TeamGraphSave, OutputFolderIsWrittenOnlyWhenUnset) {
    const auto ddir = [this] { return settings.ReadIni(kVaneIni, "dELTA", "ddir"); };
    saveAs(std::nullopt);
    EXPECT_EQ(ddir(), dir.path());
    const QString reports = dir.path() + "/reports/";
    ASSERT_TRUE(QDir().mkpath(reports));
    settings.WriteIni("dELTA", "ddir", reports, kVaneIni);
    saveAs("/elsewhere/a.jpg");
    EXPECT_EQ(files.requests.back().initialFolder, reports);
    EXPECT_EQ(ddir(), reports);
}

// A dialog told to open in a folder that is not there opens in the working
// folder, and the image lands there: the graph saves open in the program's
// own output folder instead, made on disk before the dialog opens.
TEST_F(TeamGraphSave, ADdirThatIsNoFolderOpensTheProgramsOwnOutputFolder) {
    const QString reports = dir.path() + "/Reports/";
    // A plain file and a POSIX named pipe give paths that exist but are not folders.
    ASSERT_TRUE(QFile(dir.filePath("file")).open(QIODevice::WriteOnly));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    // A missing folder, a file, a pipe, a relative path and a Windows-style path must each fall
    // back to Reports under the temporary folder.
    for (const QString& ddir : {dir.path() + "/gone/", dir.filePath("file"), dir.filePath("fifo"),
                                QStringLiteral("relative/"), QStringLiteral("C:\\Reports\\")}) {
        SCOPED_TRACE(ddir.toStdString());
        // Removing Reports on every round makes the isDir check prove that the save itself made
        // the folder.
        QDir(reports).removeRecursively();
        settings.WriteIni("dELTA", "ddir", ddir, kVaneIni);
        saveAs(std::nullopt);
        EXPECT_EQ(files.requests.back().initialFolder, reports);
        EXPECT_TRUE(QFileInfo(reports).isDir());
        files.answers.push_back(std::nullopt);
        EXPECT_EQ(savePlayerGraphImage(graph, services), GraphSaveResult::Cancelled);
        EXPECT_EQ(files.requests.back().initialFolder, reports);
        // The setting is the user's: it stays as it was.
        EXPECT_EQ(settings.ReadIni(kVaneIni, "dELTA", "ddir"), ddir);
    }
    // The missing folder named by ddir is never made.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/gone"));
}

// The player form proposes its title plus ".jpg", keeping spaces, colon, point and comma. It sends
// only the image file and actions 3 and 6, and leaves title, flag and setting alone. The second
// save, with no answer queued, ends as Cancelled and logs nothing.
TEST_F(TeamGraphSave, PlayerFormProposesItsTitleAndChangesNothingElse) {
    graph.model.setGraphTitle("Ann  Lee: 2.b, hits");
    files.answers.push_back(QStringLiteral("/out/p.bmp"));
    EXPECT_EQ(savePlayerGraphImage(graph, services), GraphSaveResult::Written);
    EXPECT_EQ(files.requests.back().fileName, "Ann  Lee: 2.b, hits.jpg");
    EXPECT_EQ(graph.log,
              QStringList({"GraphImageFile = \"/out/p.bmp\"", "GraphAction = 3", "GraphAction = 6"}));

    graph.log.clear();
    EXPECT_EQ(savePlayerGraphImage(graph, services), GraphSaveResult::Cancelled);
    EXPECT_TRUE(graph.log.isEmpty());
}

// The proposal accepted as it stands is written, whatever the player's name
// holds: a point ("J.R.") is no extension, and a "/" names no folder.
TEST_F(TeamGraphSave, ThePlayerGraphsOwnProposalIsNeverRefused) {
    for (const QString& title : {QStringLiteral("BATTING AVERAGE - J.R.  Adams - All Games"),
                                 QStringLiteral("HITS - Ann  Lee-Ray/Cruz - May04/04"),
                                 QStringLiteral("ERA - St. Clair  O'Neil. - All Games")}) {
        SCOPED_TRACE(title.toStdString());
        graph.log.clear();
        graph.model.setGraphTitle(title);
        files.answers.push_back(std::nullopt);
        (void)savePlayerGraphImage(graph, services);
        const QString proposed = files.requests.back().fileName;
        EXPECT_FALSE(proposed.contains('/'));
        files.answers.push_back(dir.path() + "/" + proposed);
        EXPECT_EQ(savePlayerGraphImage(graph, services), GraphSaveResult::Written);
        EXPECT_EQ(graph.only({"GraphImageFile"}),
                  QStringList{"GraphImageFile = \"" + dir.path() + "/" + proposed + "\""});
    }
    // The name keeps "J.R." and the dashes as they stand and only gains ".jpg".
    EXPECT_EQ(proposedPlayerGraphFileName("BATTING AVERAGE - J.R.  Adams - All Games"),
              "BATTING AVERAGE - J.R.  Adams - All Games.jpg");
}

} // namespace
} // namespace dv
