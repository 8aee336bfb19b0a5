#include "core/app/ReportViewer.h"
#include "core/pages/HtmlPageWriter.h"
#include "core/session/AppContext.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;

namespace {

class Viewer : public ::testing::Test {
protected:
    Viewer() : context(AppPaths(dir.path() + "/prog", dir.path() + "/cfg"), fakes.platform()) {
        context.team.TeamName = "  Hawks ";
        QDir().mkpath(dir.path() + "/prog");
        QDir().mkpath(dir.path() + "/data/reports");
    }
    QString ddir() const { return context.settings.ReadIni(kVaneIni, "dELTA", "ddir"); }
    void setDdir(const QString& v) { context.settings.WriteIni("dELTA", "ddir", v, kVaneIni); }
    // Runs the viewer; the picture loads when loadOk.
    void view(bool loadOk = true) {
        runReportViewer(context, Asker{}, kReportsAndGraphsFilter, [&](const QString& path) {
            shown << path;
            return loadOk;
        });
    }

    QTemporaryDir dir;
    test::FakePlatform fakes;
    AppContext context;
    QStringList shown;
};

} // namespace

TEST_F(Viewer, CancelKeepsAFolderEndingInSlashAndSetsReportFile) {
    setDdir(dir.path() + "/data/reports/");
    view();
    EXPECT_EQ(ddir(), dir.path() + "/data/reports/");
    EXPECT_EQ(context.session.ReportFile, dir.path() + "/prog/Hawks-Schedule.htm");
    ASSERT_EQ(fakes.files->requests.size(), 1u);
    EXPECT_EQ(fakes.files->requests[0].title, "View htm");
    EXPECT_EQ(fakes.files->requests[0].initialFolder, dir.path() + "/data/reports/");
    EXPECT_TRUE(fakes.shell->opened.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

// A cancel keeps ddir as written: the program folder stored when nothing
// was set, a folder without a closing "/" (hand-edited, or from an older
// version), each stays that folder, not its parent.
TEST_F(Viewer, CancelKeepsAFolderWithoutClosingSlash) {
    view();
    EXPECT_EQ(fakes.files->requests[0].initialFolder, dir.path() + "/prog");
    EXPECT_EQ(ddir(), dir.path() + "/prog");

    setDdir(dir.path() + "/data/reports");
    view();
    EXPECT_EQ(fakes.files->requests[1].initialFolder, dir.path() + "/data/reports");
    EXPECT_EQ(ddir(), dir.path() + "/data/reports");
}

TEST_F(Viewer, ChosenFileGoesToShellOrImageWindowAndItsFolderIsRemembered) {
    struct Case {
        const char* chosen;
        bool image;
    };
    for (const Case c : {Case{"/x/pages/Hawks-Schedule.htm", false}, Case{"/x/graphs/Runs.JPG", false},
                         Case{"/x/graphs/Runs.jpg", true}}) {
        setDdir("/data/reports/");
        shown.clear();
        fakes.shell->opened.clear();
        fakes.files->answers.push_back(QString(c.chosen));
        view();
        EXPECT_EQ(shown.size(), c.image ? 1 : 0) << c.chosen;
        EXPECT_EQ(fakes.shell->opened.size(), c.image ? 0 : 1) << c.chosen;
        EXPECT_EQ(ddir(), QFileInfo(c.chosen).path() + "/") << c.chosen;
    }
}

TEST_F(Viewer, PictureThatFailsToLoadPutsTheOutputFolderBack) {
    setDdir("/data/reports");
    fakes.files->answers.push_back(QString("/x/graphs/broken.jpg"));
    view(false);
    EXPECT_EQ(shown, QStringList{"/x/graphs/broken.jpg"});
    EXPECT_EQ(ddir(), "/data/reports");
}

// The desktop's opener may start and then find no program for the page: the
// hand-over, from the viewer, the schedule page's view offer or the e-mail
// dialog's preview, says so and names the page, even when the opener ends
// after the command has returned.
TEST_F(Viewer, APageTheDesktopCannotShowIsSaidWithItsName) {
    fakes.shell->succeed = false;
    fakes.shell->later = true;
    fakes.files->answers.push_back(QString("/x/pages/Hawks-Schedule.htm"));
    view();
    ASSERT_EQ(fakes.shell->opened, QStringList{"/x/pages/Hawks-Schedule.htm"});
    fakes.prompts->expect(Prompts::Icon::Warning, QString(),
                          "The file could not be shown: no program on this desktop is set up to open it.\n"
                          "It is /x/pages/Hawks-Schedule.htm");
    fakes.shell->endPending();

    context.session.EmailAfterSave = 0;
    fakes.prompts->expect(Prompts::Icon::Question, "View", "Would you like to view /x/p.htm?",
                          Prompts::Answer::Yes);
    OfferToViewReport(context.session, context.prompts(), Asker{}, context.shell(), "/x/p.htm");
    fakes.prompts->expect(Prompts::Icon::Warning, QString(),
                          "The page could not be shown: no program on this desktop is set up to open it.\n"
                          "It is /x/p.htm");
    fakes.shell->endPending();
    EXPECT_TRUE(fakes.prompts->allShown());
}
