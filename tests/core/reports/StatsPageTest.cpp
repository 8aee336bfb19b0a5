/*
 * Checks how a StatsPage becomes an HTML file and how it is saved or mailed. Fixed pages built
 * with row() are rendered by writeStatsPage and compared byte for byte with golden files, using a
 * fixed time so the output repeats. Other cases cover escaping of user texts, proposed names and
 * the .htm suffix rule, and building a page from a grid. The StatsPageSave fixture runs
 * SaveStatsHtml and EmailStatsPage against a temporary team, settings folder and output folder,
 * with fake file dialogs, prompts and shell. It checks the session fields, the remembered folder
 * and the messages shown when a file call fails.
 */
#include "core/reports/StatsPage.h"

#include "core/common/IniFile.h"
#include "core/pages/HtmlPageWriter.h"
#include "core/stats/StatsTestGrid.h"
#include "core/store/FileCalls.h"
#include "support/FailingFileCall.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;
using Answer = Prompts::Answer;
using C = StatCol;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, which is why the golden comparisons first
    // assert that the expected bytes are non-empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray golden(const char* name) {
    // Golden pages live in a data folder whose path is fixed at build time.
    return readFile(QStringLiteral(DUGVANE_TEST_DATA "/") + QLatin1String(name));
}

// Every page is written with this fixed time, so its bytes can match the golden files.
const QDateTime kNow(QDate(2004, 6, 10), QTime(12, 0));

// Only the listed cells are set, each at index(column). All other cells keep their default empty
// text.
StatsPage::Row row(const QString& label, std::initializer_list<std::pair<C, const char*>> cells) {
    StatsPage::Row r;
    r.label = label;
    for (const auto& [column, text] : cells)
        r.cells[std::size_t(index(column))] = QLatin1String(text);
    return r;
}

// One game of two players: Ann batted, Bo only walked.
StatsPage offensiveGame() {
    StatsPage page;
    page.TeamName = "Hawks";
    page.gameText = "Hawks at Owls  4/5/2004";
    page.Ldate = "Apr. 05, 2004";
    page.Ltime = "6:00 PM";
    page.Lhome = "Hawks";
    page.Laway = "Owls";
    page.home = {"1", "", "2", "", "", "", "", "", "", "", "3", "5", ""};
    page.away = {"", "2", "", "", "", "", "", "", "", "", "2", "4", "1"};
    // The TOTALS row repeats the player cells, with its own value in T17 for the combined figure.
    page.rows = {row("Ann  Lee ----", {{C::t13, "667"},
                                       {C::T1, "3"},
                                       {C::T2, "2"},
                                       {C::T3, "1"},
                                       {C::T8, "2"},
                                       {C::T16, "667"},
                                       {C::T17, "667"}}),
                 row("Bo  Ray ----", {{C::T6, "1"}, {C::T17, "1000"}}),
                 row("TOTALS", {{C::t13, "667"},
                                {C::T1, "3"},
                                {C::T2, "2"},
                                {C::T3, "1"},
                                {C::T6, "1"},
                                {C::T8, "2"},
                                {C::T16, "667"},
                                {C::T17, "750"}})};
    return page;
}

// The season's totals in the defensive grid: a win, a loss and a tie.
StatsPage defensiveFilter() {
    StatsPage page;
    page.TeamName = "Hawks";
    page.gameText = "Game Filter";
    page.gameFilter = true;
    page.defensive = true;
    page.Label7 = "3  Games with All Teams - Apr. 05, 2004 to May. 03, 2004";
    page.Ldate = "Apr. 05, 2004";
    page.Lhome = "Hawks";
    page.home = {"9", "0", "0", "0", "0", "0", "0", "0", "0", "0", "9", "12", "2"};
    page.away = {"9", "0", "0", "0", "0", "0", "0", "0", "0", "0", "9", "10", "0"};
    page.rows = {row("Ann  Lee ----", {{C::T2, "6"},
                                       {C::T3, "2"},
                                       {C::T5, "8"},
                                       {C::T6, "1000"},
                                       {C::T7, "3.3"},
                                       {C::T11, "1"},
                                       {C::T12, "2.73"},
                                       {C::T14, "1"}}),
                 row("Bo  Ray ----", {}),
                 row("TOTALS", {{C::T2, "6"},
                                {C::T3, "2"},
                                {C::T5, "8"},
                                {C::T6, "1000"},
                                {C::T7, "3.3"},
                                {C::T11, "1"},
                                {C::T12, "2.73"},
                                {C::T14, "1"}})};
    // One win, one loss and one tie give the page a nonzero game count for its win percentage.
    page.wins = page.losses = page.ties = 1;
    return page;
}

// The closing body and html lines are added here so the bytes compare with the complete golden
// files.
QByteArray pageBytes(const StatsPage& page) {
    HtmlPageFile file;
    writeStatsPage(file, page, kNow);
    file.line(QStringLiteral("</body>"));
    file.line(QStringLiteral("</html>"));
    return file.bytes();
}

TEST(StatsPageText, MatchesTheGoldenPages) {
    const struct {
        StatsPage page;
        const char* file;
        int lines;
    } cases[] = {
        {offensiveGame(), "stats-offensive-game.htm", 17 + 50 + 6 + 2 + 5 * 21 + 42 + 2},
        {defensiveFilter(), "stats-defensive-filter.htm", 17 + 9 + 50 + 6 + 2 + 5 * 19 + 18 + 2},
    };
    for (const auto& c : cases) {
        const QByteArray expected = golden(c.file);
        ASSERT_FALSE(expected.isEmpty()) << c.file;
        const QByteArray written = pageBytes(c.page);
        EXPECT_EQ(written.toStdString(), expected.toStdString()) << c.file;
        // Each line must end in CR LF, so a change of line ending or line count fails even when
        // the text matches.
        EXPECT_EQ(written.count("\r\n"), c.lines) << c.file;
    }
}

TEST(StatsPageText, EmptyWinPercentWithoutGamesAndUsersTextsEscaped) {
    StatsPage page = defensiveFilter();
    page.wins = page.losses = page.ties = 0;
    page.TeamName = "R&D <Sox>";
    page.Label7 = "1 Playoff Game with Cats & \"Dogs\" - Apr. 05, 2004 to Apr. 05, 2004";
    page.Lhome = "R&D <Sox>";
    page.rows[0].label = "Al & <Bo> ----";
    page.rows[0].cells[std::size_t(index(C::T2))] = "<1>";
    HtmlPageFile file;
    writeStatsPage(file, page, kNow);
    const QStringList& l = file.lines();
    // In the title element, ampersands, periods and commas are dropped and quotes are kept. In the
    // body, &, <, > and quotes are escaped as entities.
    EXPECT_EQ(l[3], "<title>\"1 Playoff Game with Cats  Dogs - Apr 05 2004 to Apr 05 2004\"</title>");
    EXPECT_EQ(l[6], "<center><b><font size=+2>R&amp;D &lt;Sox&gt;</font></b></center>");
    EXPECT_EQ(l[9], "<td ALIGN=CENTER><b><font size=+1>Defensive stats for 1 Playoff Game with Cats &amp; "
                    "&quot;Dogs&quot; - Apr. 05, 2004 to Apr. 05, 2004</font></b></td>");
    EXPECT_EQ(l[23], "<td ALIGN=CENTER><font size=+1>Win%  </font></td>");
    EXPECT_TRUE(l.contains("<td><b>R&amp;D &lt;Sox&gt;</b></td>"));
    EXPECT_TRUE(l.contains("<td>Al &amp; &lt;Bo&gt; ----</td>"));
    EXPECT_TRUE(l.contains("<td ALIGN=CENTER>&lt;1&gt;</td>"));
}

TEST(StatsPageNames, ProposedNameOfAGameAndOfAFilter) {
    StatsPage game = offensiveGame();
    // The proposed name drops slashes, periods, colons and commas from the page name. It then adds
    // OFF- or DEF- for the mode; a filter page is named from its filter label.
    EXPECT_EQ(statsPageName(game), "Hawks at Owls  452004  Apr 05 2004 600 PM");
    EXPECT_EQ(statsProposedName(game), "OFF-Hawks at Owls  452004  Apr 05 2004 600 PM");
    StatsPage filter = defensiveFilter();
    EXPECT_EQ(statsProposedName(filter), "DEF-3  Games with All Teams - Apr 05 2004 to May 03 2004");
}

TEST(StatsPageNames, PageFileAlwaysEndsInHtm) {
    // A final .htm or .txt of any case is replaced by .htm, so .HTM becomes .htm. Any other
    // suffix, such as .v2 or .HTML, is kept with .htm appended. A dot in a folder name is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"/p/x.htm", "/p/x.htm"},   {"/p/x.txt", "/p/x.htm"},       {"/p/x", "/p/x.htm"},
        {"/p/x.v2", "/p/x.v2.htm"}, {"/p/x.HTML", "/p/x.HTML.htm"}, {"/p.d/x", "/p.d/x.htm"},
        {"/p/x.HTM", "/p/x.htm"},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(htmPageFileName(QLatin1String(chosen)), QLatin1String(written)) << chosen;
}

TEST(StatsPageFromGrid, TakesTheGridsTrimmedTextsAndTheFilterCounts) {
    TestGrid g(1, Defensive);
    // The grid's cell text has surrounding spaces that must be trimmed off, and the team name
    // passed below is trimmed the same way.
    g->setText(C::T2, 1, " 4 ");
    g->Lhome = FixedText<50>("Hawks").str();
    g->Label7 = "2  Games with All Teams - x";
    // Line column 13 lands in away[12], so grid columns count from 1 and page cells from 0.
    g->setLineText(LineRow::taway, 13, "3");
    g->FilterWins = 2;
    // The game text "Game Filter" marks the page as a filter page; the last call shows that an
    // ordinary game text does not.
    const StatsPage page = statsPageFromGrid(*g, "Game Filter", "  Hawks ");
    EXPECT_TRUE(page.gameFilter);
    EXPECT_TRUE(page.defensive);
    EXPECT_EQ(page.TeamName, "Hawks");
    EXPECT_EQ(page.Lhome, "Hawks");
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].label, "P1 ----");
    EXPECT_EQ(page.rows[0].cells[std::size_t(index(C::T2))], "4");
    EXPECT_EQ(page.rows[1].label, "TOTALS");
    EXPECT_EQ(page.away[12], "3");
    EXPECT_EQ(page.wins, 2);
    EXPECT_FALSE(statsPageFromGrid(*g, "Hawks at Owls  4/5/2004", "Hawks").gameFilter);
}

class StatsPageSave : public ::testing::Test {
protected:
    // context is declared after team, settingsDir and fakes, so they are built before its
    // initializer reads their paths and platform.
    StatsPageSave() : context(AppPaths(team.programFolder(), settingsDir.path()), fakes.platform()) {}

    QString ddir() const {
        // The folder remembered by the last save, read back from the settings file.
        return context.settings.ReadIni(kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir"));
    }
    QString out(const QString& name) const { return outDir.path() + "/" + name; }
    void viewQuestion(const QString& path, Answer answer) {
        // Queues the view question together with the answer the fake prompt will give.
        fakes.prompts->expect(Prompts::Icon::Question, "View", "Would you like to view " + path + "?",
                              answer);
    }

    TempTeam team;
    QTemporaryDir settingsDir;
    QTemporaryDir outDir;
    FakePlatform fakes;
    AppContext context;
};

TEST_F(StatsPageSave, NothingChosenTellsAndLeavesReportFile) {
    context.session.ReportFile = "/old.htm";
    // With no page, the message is shown, no file dialog opens and the earlier ReportFile is kept.
    fakes.prompts->expect(Prompts::Icon::None, QString(), "No Stats Selected");
    EXPECT_EQ(SaveStatsHtml(context, Asker{}, std::nullopt), StatsPageOutcome::NothingChosen);
    EXPECT_TRUE(fakes.files->requests.empty());
    EXPECT_EQ(context.session.ReportFile, "/old.htm");
}

TEST_F(StatsPageSave, WritesTheHtmNameRemembersTheFolderThenOffersTheView) {
    // Choosing a .txt name writes only the .htm file. The overwrite check is left to the save
    // itself, since the dialog saw the .txt name. The folder is remembered with a trailing slash,
    // and answering Yes opens the page in the shell.
    fakes.files->answers.push_back(out("season.txt"));
    viewQuestion(out("season.htm"), Answer::Yes);
    EXPECT_EQ(SaveStatsHtml(context, Asker{}, offensiveGame()), StatsPageOutcome::Written);
    const FileDialogRequest& asked = fakes.files->requests.at(0);
    EXPECT_EQ(asked.title, "Save Stats As");
    EXPECT_EQ(asked.fileName, "OFF-Hawks at Owls  452004  Apr 05 2004 600 PM.htm");
    EXPECT_EQ(asked.defaultSuffix, "htm");
    EXPECT_FALSE(asked.confirmOverwrite); // asked below, about the .htm
    EXPECT_EQ(asked.initialFolder, team.programFolder());
    EXPECT_FALSE(QFile::exists(out("season.txt")));
    EXPECT_EQ(readFile(out("season.htm")).toStdString(), golden("stats-offensive-game.htm").toStdString());
    EXPECT_EQ(context.session.ReportFile, out("season.htm"));
    EXPECT_EQ(ddir(), outDir.path() + "/");
    EXPECT_EQ(fakes.shell->opened, QStringList{out("season.htm")});
}

TEST_F(StatsPageSave, ReplacingAnExistingPageIsAskedAboutTheFileWritten) {
    QFile old(out("season.htm"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // No leaves the old content and ends as Cancelled. Yes replaces it and then asks about
    // viewing.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        fakes.files->answers.push_back(out("season.txt"));
        fakes.prompts->expect(Prompts::Icon::Warning, "Save Stats As",
                              QDir::toNativeSeparators(out("season.htm")) +
                                  " already exists.\nDo you want to replace it?",
                              answer);
        if (answer == Answer::Yes)
            viewQuestion(out("season.htm"), Answer::No);
        const StatsPageOutcome outcome = SaveStatsHtml(context, Asker{}, defensiveFilter());
        EXPECT_EQ(outcome, answer == Answer::Yes ? StatsPageOutcome::Written : StatsPageOutcome::Cancelled);
        EXPECT_EQ(readFile(out("season.htm")) == "old", answer == Answer::No);
    }
}

TEST_F(StatsPageSave, EmailRequestHandsThePageOverWithoutTheQuestion) {
    // With the email flag set, the saved page becomes the ReportFile and the flag is cleared. No
    // view question is asked, and ActiveManager is set to 4.
    context.session.EmailAfterSave = 1;
    fakes.files->answers.push_back(out("game"));
    EXPECT_TRUE(EmailStatsPage(context, Asker{}, offensiveGame()));
    EXPECT_EQ(context.session.ActiveManager, 4);
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_EQ(context.session.ReportFile, out("game.htm"));
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(StatsPageSave, CancelledEmailTellsNoStatsSelectedAndTheNextSaveAsksToView) {
    // No dialog answer is queued, so the file dialog is cancelled. ReportFile is cleared and the
    // remembered folder kept. Clearing the email flag is why the next save asks about viewing
    // again.
    context.settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/kept/"),
                              kVaneIni);
    context.session.ReportFile = "/old.htm"; // a page of an earlier save must not be mailed
    context.session.EmailAfterSave = 1;
    fakes.prompts->expect(Prompts::Icon::None, QString(), "No Stats Selected");
    EXPECT_FALSE(EmailStatsPage(context, Asker{}, offensiveGame()));
    EXPECT_EQ(fakes.files->requests.size(), 1u);
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_TRUE(context.session.ReportFile.isEmpty());
    EXPECT_EQ(ddir(), "/kept/");
    EXPECT_NE(context.session.ActiveManager, 4);

    fakes.files->answers.push_back(out("game.htm"));
    viewQuestion(out("game.htm"), Answer::No);
    EXPECT_EQ(SaveStatsHtml(context, Asker{}, offensiveGame()), StatsPageOutcome::Written);
}

TEST_F(StatsPageSave, PageThatCannotBeWrittenIsToldOnceAndEndsAsACancel) {
    context.settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/kept/"),
                              kVaneIni);
    context.session.EmailAfterSave = 1;
    // The path's folders do not exist, so the write fails. Its single Stop message replaces the
    // "No Stats Selected" message and leaves the settings untouched.
    const QString path = outDir.path() + "/missing/folder/page.htm";
    fakes.files->answers.push_back(path);
    fakes.prompts->expect(Prompts::Icon::Stop, QString(),
                          "The page was not saved.\nCannot write " + path + ": No such file or directory");
    EXPECT_FALSE(EmailStatsPage(context, Asker{}, offensiveGame()));
    EXPECT_TRUE(context.session.ReportFile.isEmpty());
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_EQ(ddir(), "/kept/");
    EXPECT_EQ(fakes.prompts->shown.size(), 1u); // no "No Stats Selected" after it
}

// The system's cause is named, whichever call of the write failed, and a
// settings file that cannot take the page's folder says so too.
TEST_F(StatsPageSave, FailuresOfThePageAndOfTheSettingsFileNameTheirCause) {
    const QString page = out("page.htm");
    context.settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), outDir.path() + "/", kVaneIni);
    // FailingFileCall fails the nth file call of the save with EROFS. The expected message names
    // the first failure as read-only and later ones as an input/output error, and the third as a
    // failed replace. No page file is ever left behind.
    for (int nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(nth);
        fakes.files->answers.push_back(page);
        const QString cause =
            nth == 1 ? QStringLiteral("Read-only file system") : QStringLiteral("Input/output error");
        fakes.prompts->expect(Prompts::Icon::Stop, QString(),
                              nth == 3 ? "The page was not saved.\nCannot replace " + page + ": " + cause
                                       : "The page was not saved.\nCannot write " + page + ": " + cause);
        FailingFileCall failing(nth, EROFS);
        EXPECT_EQ(SaveStatsHtml(context, Asker{}, offensiveGame()), StatsPageOutcome::Failed);
        EXPECT_FALSE(QFile::exists(page));
    }

    const QString ini = settingsDir.path() + "/" + kVaneIni;
    // Only writes to the settings file fail. The page is still written and the outcome is Written,
    // with a warning that the folder will not be remembered.
    setFileFaultHook([](FileCall call, const QString& path) {
        return call == FileCall::Write && path.contains(QStringLiteral("vanedug.ini")) ? EROFS : 0;
    });
    fakes.files->answers.push_back(page);
    fakes.prompts->expect(Prompts::Icon::Warning, QString(),
                          "The setting ddir could not be saved, and will not be remembered.\nCannot write " +
                              ini + ": Read-only file system");
    viewQuestion(page, Answer::No);
    EXPECT_EQ(SaveStatsHtml(context, Asker{}, offensiveGame()), StatsPageOutcome::Written);
    // The hook is cleared before the page is checked, so it cannot affect later file calls.
    setFileFaultHook(nullptr);
    EXPECT_TRUE(QFile::exists(page));
}

} // namespace
