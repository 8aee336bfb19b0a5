/*
 * Tests the schedule's web page: the proposed file name, the HTML written for a season compared
 * with a golden file, escaping of user texts, and SaveScheduleHtml, EmailReport and the menu
 * commands run through a fake platform. The save tests share a fixture that builds an AppContext
 * from a temporary team program folder, a temporary settings folder and the fakes. They queue
 * file-dialog answers and expected prompts on the fakes. They then check the written file, the
 * session's ReportFile and EmailAfterSave, and the remembered output folder read back from the
 * settings.
 */
#include "core/schedule/SchedulePage.h"
#include "core/common/IniFile.h"
#include "core/pages/HtmlPageWriter.h"
#include "core/pages/HtmlReportSave.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;
using Answer = Prompts::Answer;

namespace {

// Returns an empty array when the file can't be opened.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A season of three entries, none with a result yet: a game, a practice
// without time or place, and a game without a place.
SchedulePage owlsPage() {
    TeamStore team;
    team.TeamName = QStringLiteral("Mt. Vernon Owls");
    team.ScheduleRecs = {
        aGame(1).on(2004, 6, 5).at(QStringLiteral("6:00 PM"), QStringLiteral("Memorial Field")),
        aGame(2).on(2004, 6, 8).practice().at(QString(), QString()),
        aGame(3).on(2004, 7, 12).at(QStringLiteral("10:00 AM"), QString())};
    // The list texts are passed as the schedule list would show them: results of two blanks for
    // the unplayed games and empty for the practice, zero wins, losses and ties, and an empty win
    // percentage.
    return makeSchedulePage(team, QStringLiteral("Mt. Vernon Owls  "),
                            {QStringLiteral("Eagles at Mt. Vernon Owls"), QStringLiteral("Practice"),
                             QStringLiteral("Mt. Vernon Owls at Caf\u00e9 Rivals")},
                            {QStringLiteral("Memorial Field"), QString(), QString()},
                            {QStringLiteral("  "), QString(), QStringLiteral("  ")}, QStringLiteral("0"),
                            QStringLiteral("0"), QStringLiteral("0"), QString());
}

class SchedulePageSave : public ::testing::Test {
protected:
    // The context is built in the initializer list from the team's program folder and the settings
    // path; team, settingsDir and fakes are declared before context, so they already exist.
    SchedulePageSave() : context(AppPaths(team.programFolder(), settingsDir.path()), fakes.platform()) {}

    QString ddir() const {
        // The remembered output folder is key ddir in section dELTA of kVaneIni; ReadIni takes the
        // file first, while WriteIni below takes it last.
        return context.settings.ReadIni(kVaneIni, QStringLiteral("dELTA"), QStringLiteral("ddir"));
    }
    void setDdir(const QString& value) {
        context.settings.WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), value, kVaneIni);
    }
    QString pagePath(const QString& name = QStringLiteral("owls.htm")) const {
        return out.path() + "/" + name;
    }

    TempTeam team;
    QTemporaryDir settingsDir;
    QTemporaryDir out;
    FakePlatform fakes;
    AppContext context;
    // The golden page is read for each test, and the save tests compare the written page with it
    // byte for byte.
    QByteArray golden = readFile(QStringLiteral(DUGVANE_TEST_DATA "/schedule-page.htm"));
};

} // namespace

TEST(SchedulePageNames, ProposedNameKeepsOnlyPlainLettersAfterTheLastBackslash) {
    const struct {
        const char* team;
        const char* proposed;
    } cases[] = {
        {"Mt. Vernon Owls", "Mt Vernon Owls-Schedule"},
        {"A/B Team", "AB Team-Schedule"},
        {"Old\\Hawks", "Hawks-Schedule"},
        {"  Caf\u00e9 \u00dcnion 9  ", "Caf nion 9-Schedule"},
        {"R&D_#1", "RD1-Schedule"},
    };
    // The name keeps letters, digits and blanks after the last backslash, drops every other
    // character including accented letters, trims outer blanks and adds "-Schedule".
    for (const auto& c : cases)
        EXPECT_EQ(scheduleProposedName(QString::fromUtf8(c.team)), QString::fromUtf8(c.proposed)) << c.team;
    // A name made only of dropped characters cleans to nothing.
    EXPECT_EQ(CleanFileName(QStringLiteral("...")), QString());
}

TEST(SchedulePageText, MatchesTheGoldenPage) {
    HtmlPageFile file;
    // A fixed time keeps the page's timestamp equal to the golden one; the closing tags are added
    // here because the golden file ends with them.
    writeSchedulePage(file, owlsPage(), QDateTime(QDate(2004, 6, 10), QTime(12, 0)));
    file.line(QStringLiteral("</body>"));
    file.line(QStringLiteral("</html>"));
    const QByteArray golden = readFile(QStringLiteral(DUGVANE_TEST_DATA "/schedule-page.htm"));
    // This guards against a missing golden file.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(file.bytes().toStdString(), golden.toStdString());
}

TEST(SchedulePageText, EscapesTheUsersTextsButNotTheMarkup) {
    SchedulePage page;
    page.TeamName = QStringLiteral("Tom & Jerry's <Cats>");
    page.teamLabel = page.TeamName;
    page.wins = QStringLiteral("1");
    page.losses = QStringLiteral("0");
    page.ties = QStringLiteral("0");
    page.winPercent = QStringLiteral("1000");
    page.entries.push_back({QDate(2004, 5, 4), QStringLiteral("<6 PM>"),
                            QStringLiteral("\"Dogs\" at Tom & Jerry's <Cats>"), QStringLiteral("R&D Park"),
                            QStringLiteral("3-7  WIN")});
    HtmlPageFile file;
    writeSchedulePage(file, page, QDateTime(QDate(2004, 6, 10), QTime(9, 5, 7)));
    const QStringList& l = file.lines();
    // Ampersand, angle brackets and double quotes are escaped; the apostrophe is left as it is.
    EXPECT_EQ(l[3], QStringLiteral("<title>\"Tom &amp; Jerry's &lt;Cats&gt;-Schedule\"</title>"));
    EXPECT_EQ(l[8], QStringLiteral("<td ALIGN=CENTER><b><font size=+1>Schedule for Tom &amp; Jerry's "
                                   "&lt;Cats&gt;</font></b></td>"));
    // The time is written as month/day/year with no leading zeros on a 12-hour clock, so 9:05:07
    // becomes 9:05:07 AM.
    EXPECT_TRUE(l[14].endsWith(QStringLiteral("</a> 6/10/2004 9:05:07 AM</b></td>"))) << l[14].toStdString();
    EXPECT_EQ(l[23], QStringLiteral("<td ALIGN=CENTER><font size=+1>Win%  1000</font></td>"));
    const QStringList row = l.mid(36, 5);
    EXPECT_EQ(row, (QStringList{"<td>04-May-04</td>", "<td>&lt;6 PM&gt;</td>",
                                "<td>&quot;Dogs&quot; at Tom &amp; Jerry's &lt;Cats&gt;</td>",
                                "<td>R&amp;D Park</td>", "<td>3-7  WIN</td>"}));
}

TEST_F(SchedulePageSave, SavesAndOpensThePageAndRemembersItsFolder) {
    // The file dialog returns this path, and the View prompt answered Yes makes the shell open the
    // page.
    fakes.files->answers.push_back(pagePath());
    fakes.prompts->expect(Prompts::Icon::Question, QStringLiteral("View"),
                          "Would you like to view " + pagePath() + "?", Answer::Yes);
    EXPECT_TRUE(SaveScheduleHtml(context, Asker{}, owlsPage()));

    ASSERT_EQ(fakes.files->requests.size(), 1u);
    const FileDialogRequest& asked = fakes.files->requests[0];
    EXPECT_EQ(asked.title, QStringLiteral("Save Schedule As"));
    EXPECT_EQ(asked.initialFolder, team.programFolder()); // ddir was not set
    EXPECT_EQ(asked.fileName, QStringLiteral("Mt Vernon Owls-Schedule.htm"));
    EXPECT_EQ(asked.filter, QStringLiteral(" Files (*.htm)"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("htm"));

    EXPECT_EQ(readFile(pagePath()).toStdString(), golden.toStdString());
    EXPECT_EQ(context.session.ReportFile, pagePath());
    EXPECT_EQ(fakes.shell->opened, QStringList{pagePath()});
    // The folder is remembered with a trailing slash.
    EXPECT_EQ(ddir(), out.path() + "/");
}

TEST_F(SchedulePageSave, TheProgramsReportsFolderIsMadeBeforeTheDialogOpensOnIt) {
    // Setting the default output folder also makes the Reports folder under the program folder.
    writeDefaultOutputFolder(context.settings, team.programFolder());
    const QString reports = team.programFolder() + QStringLiteral("/Reports/");
    EXPECT_TRUE(QFileInfo(reports).isDir());
    // Removed while the program runs, it is made again for the dialog.
    ASSERT_TRUE(QDir(reports).removeRecursively());
    // With no dialog answer queued the dialog cancels, yet the Reports folder is made again before
    // it opens.
    EXPECT_FALSE(SaveScheduleHtml(context, Asker{}, owlsPage())); // cancelled
    EXPECT_EQ(fakes.files->requests.back().initialFolder, reports);
    EXPECT_TRUE(QFileInfo(reports).isDir());

    // Any other folder is the user's: a missing one is not made, and the
    // page goes to the program's own folder, not wherever the program was
    // started; the setting is changed only by a page saved.
    setDdir(team.programFolder() + QStringLiteral("/gone/"));
    fakes.files->answers.push_back(reports + QStringLiteral("owls.htm"));
    fakes.prompts->expect(QStringLiteral("View"), "Would you like to view " + reports + "owls.htm?",
                          Answer::No);
    EXPECT_TRUE(SaveScheduleHtml(context, Asker{}, owlsPage()));
    EXPECT_EQ(fakes.files->requests.back().initialFolder, reports);
    EXPECT_FALSE(QFileInfo::exists(team.programFolder() + QStringLiteral("/gone")));
    EXPECT_TRUE(QFileInfo::exists(reports + QStringLiteral("owls.htm")));
    EXPECT_EQ(ddir(), reports);
}

TEST_F(SchedulePageSave, AnsweredNoReplacesTheOldPageAndTheNextDialogOpensThere) {
    QFile old(pagePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is longer than the page, so equal bytes afterwards show it was truncated and
    // not just written over from the start.
    old.write(QByteArray(5000, 'x'));
    old.close();
    fakes.files->answers.push_back(pagePath());
    fakes.prompts->expect(QStringLiteral("View"), "Would you like to view " + pagePath() + "?", Answer::No);
    EXPECT_TRUE(SaveScheduleHtml(context, Asker{}, owlsPage()));
    EXPECT_EQ(readFile(pagePath()).toStdString(), golden.toStdString());
    EXPECT_TRUE(fakes.shell->opened.isEmpty());

    SaveScheduleHtml(context, Asker{}, owlsPage()); // cancelled
    // The next dialog opens where the last page was saved.
    EXPECT_EQ(fakes.files->requests.back().initialFolder, out.path() + "/");
}

TEST_F(SchedulePageSave, CancelWritesNothingAndKeepsTheFolderAndTheEmailRequest) {
    const QString elsewhere = settingsDir.path() + QStringLiteral("/else/");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    setDdir(elsewhere);
    context.session.ReportFile = QStringLiteral("/old/page.htm");
    context.session.EmailAfterSave = 1;
    EXPECT_FALSE(SaveScheduleHtml(context, Asker{}, owlsPage()));
    EXPECT_EQ(fakes.files->requests.back().initialFolder, elsewhere);
    // A cancelled save clears ReportFile but leaves the remembered folder and the email request.
    EXPECT_TRUE(context.session.ReportFile.isEmpty());
    EXPECT_EQ(ddir(), elsewhere);
    EXPECT_EQ(context.session.EmailAfterSave, 1);
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(SchedulePageSave, EmailRequestSavesWithoutTheViewQuestionAndHandsOverToTheDialog) {
    context.session.ActiveManager = 2;
    context.session.EmailAfterSave = 1;
    fakes.files->answers.push_back(pagePath());
    // With EmailAfterSave set, the save skips the View question and clears the flag; ActiveManager
    // is not changed.
    EXPECT_TRUE(EmailReport(context, Asker{}, owlsPage()));
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_EQ(context.session.ActiveManager, 2);
    EXPECT_EQ(context.session.ReportFile, pagePath());
    EXPECT_EQ(ddir(), out.path() + "/");
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(SchedulePageSave, CancelledEmailRequestShowsNothingAndTheNextSaveOffersTheView) {
    context.session.ActiveManager = 2;
    context.session.EmailAfterSave = 1;
    EXPECT_FALSE(EmailReport(context, Asker{}, owlsPage()));
    // The email flag is cleared even when the dialog is cancelled, so the next save asks about
    // viewing.
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_TRUE(fakes.prompts->shown.empty());

    fakes.files->answers.push_back(pagePath());
    fakes.prompts->expect(QStringLiteral("View"), "Would you like to view " + pagePath() + "?", Answer::No);
    EXPECT_TRUE(SaveScheduleHtml(context, Asker{}, owlsPage()));
}

TEST_F(SchedulePageSave, PageThatCannotBeWrittenIsReportedAndEndsAsACancel) {
    QFile old(pagePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old page");
    old.close();
    setDdir(QStringLiteral("/kept/"));
    context.session.ActiveManager = 2;
    context.session.EmailAfterSave = 1;
    fakes.files->answers.push_back(pagePath());
    fakes.prompts->expect(Prompts::Icon::Stop, QString(),
                          "The page was not saved.\nCannot write " + pagePath() + ": File too large");
    {
        // While this DiskFull object lives, writes fail and are reported as "File too large".
        DiskFull full;
        EXPECT_FALSE(EmailReport(context, Asker{}, owlsPage()));
    }
    // The old file keeps its content; ReportFile is cleared, the remembered folder is kept and the
    // email flag is cleared.
    EXPECT_EQ(readFile(pagePath()), QByteArray("old page"));
    EXPECT_TRUE(context.session.ReportFile.isEmpty());
    EXPECT_EQ(ddir(), QStringLiteral("/kept/"));
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_TRUE(fakes.shell->opened.isEmpty());

    // A folder that does not exist fails the same way.
    fakes.files->answers.push_back(out.path() + "/gone/owls.htm");
    fakes.prompts->expect(QString(), "The page was not saved.\nCannot write " + out.path() +
                                         "/gone/owls.htm: No such file or directory");
    EXPECT_FALSE(SaveScheduleHtml(context, Asker{}, owlsPage()));
}

TEST_F(SchedulePageSave, MenuCommandsRefuseAnEmptyScheduleWithoutLeavingAnEmailRequest) {
    const QString none = QStringLiteral("No games or practices in the Schedule.");
    // rows(n) makes a callable that gives n rows, and chosen(yes) makes one that gives whether
    // stats are chosen; notAsked fails the test if it is ever called.
    const auto rows = [](int n) { return [n] { return n; }; };
    const auto chosen = [](bool yes) { return [yes] { return yes; }; };
    // Asking opens the other manager's window: only the manager in front is asked.
    const auto notAsked = [] {
        ADD_FAILURE() << "asked a manager that is not in front";
        return 0;
    };
    context.session.ActiveManager = 2;
    fakes.prompts->expect(Prompts::Icon::None, QString(), none);
    // Manager 2 with no rows gets the message, no target and no email request.
    EXPECT_EQ(emailPageCommand(context.session, *fakes.prompts, Asker{}, rows(0), notAsked),
              HtmlPageTarget::None);
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    fakes.prompts->expect(Prompts::Icon::None, QString(), none);
    EXPECT_EQ(saveViewPageCommand(context.session, *fakes.prompts, Asker{}, rows(0)), HtmlPageTarget::None);

    EXPECT_EQ(saveViewPageCommand(context.session, *fakes.prompts, Asker{}, rows(3)),
              HtmlPageTarget::Schedule);
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_EQ(emailPageCommand(context.session, *fakes.prompts, Asker{}, rows(3), notAsked),
              HtmlPageTarget::Schedule);
    // Only the email command sets the request; the save command leaves it at 0.
    EXPECT_EQ(context.session.EmailAfterSave, 1);

    context.session.ActiveManager = 4;
    fakes.prompts->expect(Prompts::Icon::None, QString(), QStringLiteral("No Stats Selected."));
    // Manager 4 asks the chosen callable; with nothing chosen it shows the stats message and
    // clears the request left by the earlier manager-2 email.
    EXPECT_EQ(emailPageCommand(context.session, *fakes.prompts, Asker{}, notAsked, chosen(false)),
              HtmlPageTarget::None);
    EXPECT_EQ(context.session.EmailAfterSave, 0);
    EXPECT_EQ(emailPageCommand(context.session, *fakes.prompts, Asker{}, notAsked, chosen(true)),
              HtmlPageTarget::Stats);
    // For manager 4 the save command reaches Stats without asking anything.
    EXPECT_EQ(saveViewPageCommand(context.session, *fakes.prompts, Asker{}, notAsked), HtmlPageTarget::Stats);

    context.session.ActiveManager = 1;
    // For manager 1 neither callable is asked and both commands give None, leaving no email
    // request.
    EXPECT_EQ(emailPageCommand(context.session, *fakes.prompts, Asker{}, notAsked, notAsked),
              HtmlPageTarget::None);
    EXPECT_EQ(saveViewPageCommand(context.session, *fakes.prompts, Asker{}, notAsked), HtmlPageTarget::None);
    EXPECT_EQ(context.session.EmailAfterSave, 0);
}
