/*
 * Drives the roster print dialog on a team held in memory, with a fake printer. Each test opens
 * the dialog through the registry, picks an option, clicks a button or presses a key, then checks
 * what the printer recorded and that the dialog is gone from the registry. The last test bypasses
 * the dialog and prints nine players through PrintRoster into a real PDF file, to count its pages.
 */
#include "gui/team/FrmPrint.h"
#include "gui/support/Keys.h"
#include "gui/windows/Forms.h"
#include "gui/platform/QtPrinter.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/PdfFilePrinter.h"
#include "support/PdfPages.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using dv::test::FakePlatform;
using dv::test::FakePrinter;

namespace {

// A team named Hawks with a head coach and one player, Ann Lee wearing 7, set straight into the
// context; nothing is loaded from the temporary folder.
struct RosterDialog : ::testing::Test {
    QTemporaryDir dir;
    FakePlatform fakes;
    dv::AppContext context{dv::AppPaths(dir.path(), dir.path()), fakes.platform()};
    Forms forms{context};

    RosterDialog() {
        context.team.AdminRecs.Team = QStringLiteral("Hawks");
        context.team.AdminRecs.HeadCoach = QStringLiteral("Bob Hale");
        context.team.Players.push_back(
            dv::test::aPlayer().named(QStringLiteral("Ann"), QStringLiteral("Lee")).jersey(7));
    }

    FrmPrint& open() {
        FrmPrint& w = forms.get<FrmPrint>();
        w.show();
        return w;
    }

    // A close may leave the deletion posted, so deferred deletions are delivered before asking the
    // registry whether the dialog is still loaded.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return forms.ifLoaded<FrmPrint>() == nullptr;
    }
};

} // namespace

// With nothing chosen, the first option, the contact list, is the one printed, and its heading
// carries the team name and the head coach.
TEST_F(RosterDialog, OpensOnTheContactListAndPrintsItThenCloses) {
    FrmPrint& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dugvane 2000... Print "));
    EXPECT_EQ(w.size(), QSize(198, 102));
    EXPECT_TRUE(w.Option1[0]->isChecked());
    EXPECT_FALSE(w.Option1[1]->isChecked());

    w.cmdPrint->click();
    ASSERT_NE(fakes.printer->recording, nullptr);
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("Contact List for  Hawks")));
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("HEAD COACH:      Bob Hale")));
    EXPECT_TRUE(closed());
}

// The heading comes from the boxes handed to the dialog, not from the team in memory, while the
// players still come from the team.
TEST_F(RosterDialog, SecondOptionPrintsThePlayerInformationFromTheManagersBoxes) {
    FrmPrint& w = open();
    dv::RosterHeading boxes;
    boxes.teamName = QStringLiteral("Hawks Travel");
    w.setTeamBoxes(boxes);
    w.Option1[1]->click();
    w.cmdPrint->click();
    ASSERT_NE(fakes.printer->recording, nullptr);
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("Player Information for  Hawks Travel")));
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("Ann   Lee")));
    EXPECT_TRUE(closed());
}

// Cancel in the printer dialog leaves no recording and shows no message. Fail must raise exactly
// the print-failure message, with no icon and no title, and must not leave the printer busy.
TEST_F(RosterDialog, CancelledPrinterDialogClosesSilentlyAndAFailureTells) {
    fakes.printer->answer = FakePrinter::Answer::Cancel;
    open().cmdPrint->click();
    EXPECT_EQ(fakes.printer->recording, nullptr);
    EXPECT_TRUE(closed());

    fakes.printer->answer = FakePrinter::Answer::Fail;
    fakes.prompts->expect(dv::Prompts::Icon::None, QString(), dv::printFailureMessage());
    open().cmdPrint->click();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(fakes.printer->busy);
}

// Return goes to the focused second option and prints the player information. Escape on a freshly
// opened dialog closes it without a printer dialog, so only one was shown in all.
TEST_F(RosterDialog, EnterPrintsTheChoiceAndEscapeCancels) {
    FrmPrint& w = open();
    w.Option1[1]->setFocus();
    w.Option1[1]->setChecked(true);
    dv::test::pressKey(w, Qt::Key_Return);
    ASSERT_NE(fakes.printer->recording, nullptr);
    EXPECT_TRUE(fakes.printer->recording->find(QStringLiteral("PLAYER NOTES:")));
    EXPECT_TRUE(closed());

    dv::test::pressKey(open(), Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_EQ(fakes.printer->dialogsShown, 1);
}

// Cancel closes the dialog before any printer dialog is shown.
TEST_F(RosterDialog, CancelClosesWithoutPrinting) {
    open().cmdCancel->click();
    EXPECT_EQ(fakes.printer->dialogsShown, 0);
    EXPECT_TRUE(closed());
}

using dv::test::PdfFilePrinter;

// Nine players, each with a one-line note, must run onto a second page. PdfFilePrinter replaces
// the fake printer so that real pages are written to roster.pdf.
TEST(RosterPrintoutOnPaper, PlayerInformationOfNinePlayersIsTwoPdfPages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roster.pdf"));
    FakePlatform fakes;
    dv::Platform platform = fakes.platform();
    platform.printer = std::make_unique<PdfFilePrinter>(path);

    std::vector<dv::PlayerRecord> players;
    for (int i = 1; i <= 9; ++i) {
        dv::PlayerRecord p = dv::test::aPlayer()
                                 .named(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i))
                                 .jersey(i);
        p.Notes = QStringLiteral("Plays second base and pitches on weekends.");
        players.push_back(p);
    }
    dv::RosterHeading heading;
    heading.teamName = QStringLiteral("Hawks");
    ASSERT_EQ(
        dv::PrintRoster(platform, dv::Asker{}, dv::RosterPrintoutChoice::PlayerInformation, heading, players),
        dv::PrintJob::Result::Printed);
    EXPECT_EQ(dv::test::pdfPageCount(path), 2);
}
