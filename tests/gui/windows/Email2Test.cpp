/*
 * Tests the email2 dialog with a fake platform, a temporary folder for the program's paths and a
 * team with a head coach who has an address, an assistant who has none and players whose addresses
 * alternate. The session's ActiveManager chooses the dialog's captions and how it sends: through
 * the shell as a mailto address, or through the mail fake with the report file attached. The tests
 * check which rows exist and are enabled, what select all and deselect all do, the dialog's height
 * for the roster size, the Enter and Escape keys, closing when another window becomes active, and
 * how names with "&" are shown.
 */
#include "gui/windows/email2.h"
#include "gui/support/Keys.h"
#include "gui/windows/Forms.h"
#include "render/Twips.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;

namespace {

class EmailDialog : public ::testing::Test {
protected:
    // Members are built in declaration order, so dir exists before context takes its path and
    // context exists before forms takes it.
    EmailDialog() : context(AppPaths(dir.path(), dir.path()), fakes.platform()), forms(context) {
        context.team.AdminRecs.HeadCoach = QStringLiteral("Hank Coach");
        context.team.AdminRecs.HeadCoachEmail = QStringLiteral("hank@example.org");
        context.team.AdminRecs.AssistCoach1 = QStringLiteral("Al Help");
        context.team.AdminRecs.AssistCoach1Email = QString();
        setPlayers(4);
        context.session.ReportFile = QStringLiteral("/pages/Hawks-Schedule.htm");
    }
    // Deletes any dialog still loaded, so none outlives the forms and context it was made with.
    ~EmailDialog() override { delete forms.ifLoaded<email2>(); }

    // Player i is named "P<i>" with surname "L"; only even i gets an address, so of four players
    // only P0 and P2 have one.
    void setPlayers(int count) {
        context.team.Players.clear();
        for (int i = 0; i < count; ++i)
            context.team.Players.push_back(
                aPlayer()
                    .named(QStringLiteral("P%1").arg(i), QStringLiteral("L"))
                    .email(i % 2 ? QString() : QStringLiteral("p%1@x.org").arg(i)));
    }

    QTemporaryDir dir;
    FakePlatform fakes;
    AppContext context;
    Forms forms;
};

} // namespace

TEST_F(EmailDialog, FromTheTeamManagerRowsSelectAllAndDeselectAll) {
    context.session.ActiveManager = 3; // left behind by a refused Lineup Manager command
    email2& d = email2::showForTeam(forms);
    // Opening from the team manager resets ActiveManager to 1, whatever was left there.
    EXPECT_EQ(context.session.ActiveManager, 1);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("email"));
    EXPECT_EQ(d.cmdPrint->text(), QStringLiteral("&Compose email"));
    EXPECT_FALSE(d.Command3->isVisible());
    ASSERT_EQ(d.c1.size(), 8u); // the template, three coaches, four players
    EXPECT_FALSE(d.c1[0]->isVisible());
    EXPECT_EQ(d.c1[1]->text(), QStringLiteral("Hank Coach"));
    EXPECT_EQ(d.c1[4]->text(), QStringLiteral("P0  L"));
    // The expected top of row 2 is -180 + 2*285 = 390 twips.
    EXPECT_EQ(d.c1[2]->y(), twipsToPixels(-180 + 2 * 285));
    // A row is enabled only when its person has an address: Hank yes, the assistant and the unset
    // third coach no, then P0 yes, P1 no, P2 yes, P3 no.
    const bool enabled[] = {true, false, false, true, false, true, false};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(d.c1[size_t(k)]->isEnabled(), enabled[k - 1]) << k;
    EXPECT_FALSE(d.cmdPrint->isEnabled());

    // Compose is enabled only while at least one row is checked, so toggling P0 twice disables it
    // again.
    d.c1[4]->click();
    EXPECT_TRUE(d.cmdPrint->isEnabled());
    d.c1[4]->click();
    EXPECT_FALSE(d.cmdPrint->isEnabled());

    // Select all checks only the enabled rows, so the checked states equal the enabled ones.
    d.Command1->click();
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(d.c1[size_t(k)]->isChecked(), enabled[k - 1]) << k;
    EXPECT_TRUE(d.cmdPrint->isEnabled());
    d.Command2->click();
    EXPECT_FALSE(d.cmdPrint->isEnabled());

    // Rows 1 and 6 are Hank and P2, so one mailto address joins both with a comma and nothing goes
    // through the mail fake.
    d.c1[1]->click();
    d.c1[6]->click();
    QPointer<email2> alive(&d);
    d.cmdPrint->click();
    EXPECT_EQ(fakes.shell->opened, QStringList{QStringLiteral("mailto:hank@example.org,p2@x.org")});
    EXPECT_TRUE(fakes.mail->sent.empty());
    // After composing, the dialog is either deleted or hidden.
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_F(EmailDialog, HeightFollowsTheRoster) {
    // From 5 players up each player adds 285 twips: 2850 + 20*285 = 8550 for 25. The width stays
    // 4680.
    for (const auto& [players, height] : {std::pair{4, 2220}, {5, 2850}, {25, 8550}}) {
        setPlayers(players);
        context.session.ActiveManager = 1;
        email2& d = email2::showFresh(forms);
        EXPECT_EQ(d.height(), twipsToPixels(height)) << players;
        EXPECT_EQ(d.width(), twipsToPixels(4680));
    }
}

TEST_F(EmailDialog, SchedulePageIsComposedWithTheAttachmentAndPreviewOpensIt) {
    // Manager 2 gives the schedule captions and shows the preview button.
    context.session.ActiveManager = 2;
    email2& d = email2::showFresh(forms);
    EXPECT_EQ(d.cmdPrint->text(), QStringLiteral("email Schedule"));
    EXPECT_TRUE(d.Command3->isVisible());
    EXPECT_EQ(d.Command3->text(), QStringLiteral("Preview Schedule"));

    // Preview opens the session's report file through the shell.
    d.Command3->click();
    EXPECT_EQ(fakes.shell->opened, QStringList{QStringLiteral("/pages/Hawks-Schedule.htm")});

    d.c1[1]->click();
    d.cmdPrint->click();
    ASSERT_EQ(fakes.mail->sent.size(), 1u);
    EXPECT_EQ(fakes.mail->sent[0].recipients, QStringList{QStringLiteral("hank@example.org")});
    EXPECT_EQ(fakes.mail->sent[0].attachment, QStringLiteral("/pages/Hawks-Schedule.htm"));
    // Each recipient is stored followed by a semicolon.
    EXPECT_EQ(context.session.EmailRecipients, QStringLiteral("hank@example.org;"));
}

TEST_F(EmailDialog, EnterComposesForTheChosenRowsAndEscapeCloses) {
    context.session.ActiveManager = 2;
    QPointer<email2> d(&email2::showFresh(forms));
    d->c1[1]->click();
    // With the focus on a checked row, Enter composes instead of toggling that row.
    d->c1[1]->setFocus();
    pressKey(*d, Qt::Key_Return);
    ASSERT_EQ(fakes.mail->sent.size(), 1u);
    EXPECT_EQ(fakes.mail->sent[0].recipients, QStringList{QStringLiteral("hank@example.org")});

    d = &email2::showFresh(forms);
    pressKey(*d, Qt::Key_Escape);
    // Escape closes the dialog; its deletion is deferred until these events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    // Still one message: Escape sent nothing.
    EXPECT_EQ(fakes.mail->sent.size(), 1u);
}

TEST_F(EmailDialog, StatisticsCallerHasItsOwnCaptions) {
    context.session.ActiveManager = 4;
    email2& d = email2::showFresh(forms);
    EXPECT_EQ(d.cmdPrint->text(), QStringLiteral("email Stats"));
    EXPECT_EQ(d.Command3->text(), QStringLiteral("Preview Stats"));
    EXPECT_TRUE(d.Command3->isVisible());
}

TEST_F(EmailDialog, ClosesWhenAnotherWindowOfTheProgramBecomesActive) {
    context.session.ActiveManager = 1;
    QPointer<email2> d(&email2::showFresh(forms));
    d->activateWindow();
    // Processing events lets the activation take effect before it is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(d->isActiveWindow());
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!d || !d->isVisible());
}

TEST_F(EmailDialog, NamesAreShownAsTypedWithoutShortcutKeys) {
    context.team.AdminRecs.HeadCoach = QStringLiteral("Smith & Sons");
    context.team.Players[0].FirstName = QStringLiteral("R&B");
    context.session.ActiveManager = 1;
    email2& d = email2::showFresh(forms);
    // "&&" is how a button text shows one "&" instead of underlining the
    // next letter and taking Alt with it.
    EXPECT_EQ(d.c1[1]->text(), QStringLiteral("Smith && Sons"));
    EXPECT_EQ(d.c1[4]->text(), QStringLiteral("R&&B  L"));
    // The "&" in a name must not turn into a shortcut key.
    EXPECT_EQ(d.c1[1]->shortcut(), QKeySequence());
    EXPECT_EQ(d.c1[4]->shortcut(), QKeySequence());
}
