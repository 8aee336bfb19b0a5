/*
 * Exercises EmailDialogModel, which lists recipient rows as coaches then players, and
 * composeEmail, which sends the checked addresses on. Caller 1 hands a mailto link to the shell;
 * callers 2 and 4 pass the session's report file as an attachment to the mail fake. A fixture
 * builds an AppContext on a temporary directory with FakePlatform, whose shell, mail and prompts
 * fakes record what was opened, sent or shown. Dialog height, captions per caller and reported
 * failures are checked as well.
 */
#include "core/team/EmailDialogModel.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;

namespace {

// Players get names only, no email, which is all the height test needs.
TeamStore teamWithPlayers(int players) {
    TeamStore team;
    for (int i = 0; i < players; ++i)
        team.Players.push_back(aPlayer().named(QStringLiteral("P%1").arg(i), QStringLiteral("L")));
    return team;
}

class EmailCompose : public ::testing::Test {
protected:
    // context can use dir.path() and fakes.platform() here because members are initialised in
    // declaration order, and dir and fakes are declared before context.
    EmailCompose() : context(AppPaths(dir.path(), dir.path()), fakes.platform()) {
        AdminRecord& a = context.team.AdminRecs; // never saved: every field NULs
        a.HeadCoach = QStringLiteral("Hank Coach");
        // Padded with spaces; the row and mailto tests expect the trimmed address.
        a.HeadCoachEmail = QStringLiteral("  hank@example.org  ");
        context.team.Players = {
            aPlayer().named(QStringLiteral("Ann"), QStringLiteral("Lee")).email(QStringLiteral("ann@x.org")),
            aPlayer().named(QStringLiteral("Bo"), QStringLiteral("Nix")),
            aPlayer()
                .named(QStringLiteral("Cy"), QStringLiteral("Ode"))
                .email(QStringLiteral("cy?cc=z@evil.org&x"))};
        context.session.ReportFile = QStringLiteral("/pages/Hawks-Schedule.htm");
    }
    EmailDialogModel model(qint16 caller) { return EmailDialogModel(context.team, caller); }

    QTemporaryDir dir;
    FakePlatform fakes;
    AppContext context;
};

} // namespace

TEST_F(EmailCompose, RowsAreCoachesThenPlayersEnabledOnlyWithAnAddress) {
    const EmailDialogModel m = model(1);
    // Six rows: the head coach at 0, two assistants at 1 and 2, then three players at 3 to 5.
    ASSERT_EQ(m.rows().size(), 6u);
    EXPECT_EQ(m.rows()[0].name, QStringLiteral("Hank Coach"));
    EXPECT_EQ(m.rows()[0].address, QStringLiteral("hank@example.org"));
    EXPECT_TRUE(m.rows()[0].enabled());
    // An assistant the Team Manager never saved has neither name nor address.
    EXPECT_EQ(m.rows()[1].name, QString());
    EXPECT_FALSE(m.rows()[1].enabled());
    EXPECT_EQ(m.rows()[3].name, QStringLiteral("Ann  Lee"));
    EXPECT_TRUE(m.rows()[3].enabled());
    EXPECT_FALSE(m.rows()[4].enabled());
    EXPECT_EQ(EmailDialogModel::boxTop(1), 105);
    // The two values fit a step of 285 per row: 105 + 5 * 285 = 1530.
    EXPECT_EQ(EmailDialogModel::boxTop(6), 1530);
}

TEST_F(EmailCompose, ComposeFollowsTheCheckedBoxesAndDisabledRowsStayUnchecked) {
    EmailDialogModel m = model(1);
    EXPECT_FALSE(m.composeEnabled());
    m.setChecked(4, true); // Bo has no address
    EXPECT_FALSE(m.composeEnabled());
    m.setChecked(3, true);
    EXPECT_TRUE(m.composeEnabled());
    m.setChecked(3, false);
    EXPECT_FALSE(m.composeEnabled());
}

TEST(EmailDialogHeight, GrowsFromFivePlayersOn) {
    // With 0 to 4 players the height stays at 2220. From 5 to 25 players it grows 285 per player:
    // (8550 - 2850) / 20 = 285.
    for (const auto& [players, height] : {std::pair{0, 2220}, {4, 2220}, {5, 2850}, {25, 8550}})
        EXPECT_EQ(EmailDialogModel(teamWithPlayers(players), 1).heightTwips(), height) << players;
}

TEST(EmailDialogCaptions, FollowTheCaller) {
    const TeamStore team;
    const struct {
        qint16 caller;
        const char* compose;
        const char* preview;
        bool visible;
    } cases[] = {{1, "&Compose email", "&Preview Schedule", false},
                 {2, "email Schedule", "Preview Schedule", true},
                 {4, "email Stats", "Preview Stats", true}};
    for (const auto& c : cases) {
        const EmailDialogModel m(team, c.caller);
        EXPECT_EQ(m.composeCaption(), QLatin1String(c.compose));
        EXPECT_EQ(m.previewCaption(), QLatin1String(c.preview));
        EXPECT_EQ(m.previewVisible(), c.visible);
    }
}

TEST_F(EmailCompose, TeamManagerHandsAnEncodedMailtoToTheShell) {
    EmailDialogModel m = model(1);
    m.setChecked(0, true);
    m.setChecked(5, true);
    EXPECT_TRUE(composeEmail(m, context, Asker{}));
    ASSERT_EQ(fakes.shell->opened.size(), 1);
    // Addresses are joined by commas; ? and & are encoded while @ and = stay. The session keeps
    // the raw addresses, each followed by ";".
    EXPECT_EQ(fakes.shell->opened[0].toStdString(), "mailto:hank@example.org,cy%3Fcc=z@evil.org%26x");
    EXPECT_EQ(context.session.EmailRecipients, QStringLiteral("hank@example.org; cy?cc=z@evil.org&x;"));
    EXPECT_TRUE(fakes.mail->sent.empty());
}

TEST_F(EmailCompose, PageIsComposedWithTheReportAttached) {
    EmailDialogModel m = model(2);
    m.setChecked(3, true);
    // Checked in the order 3 then 0, yet the recipients list the coach first, so the order follows
    // the rows rather than the clicks.
    m.setChecked(0, true);
    EXPECT_TRUE(composeEmail(m, context, Asker{}));
    ASSERT_EQ(fakes.mail->sent.size(), 1u);
    EXPECT_EQ(fakes.mail->sent[0].recipients, (QStringList{"hank@example.org", "ann@x.org"}));
    EXPECT_EQ(fakes.mail->sent[0].attachment, QStringLiteral("/pages/Hawks-Schedule.htm"));
    EXPECT_EQ(context.session.EmailRecipients, QStringLiteral("hank@example.org; ann@x.org;"));
    EXPECT_TRUE(fakes.shell->opened.isEmpty());
}

TEST_F(EmailCompose, HandOffsThatFailAreReported) {
    EmailDialogModel page = model(4);
    page.setChecked(0, true);
    fakes.mail->failWith = QStringLiteral("The desktop's mail program could not be started.");
    fakes.prompts->expect(
        Prompts::Icon::Warning, QString(),
        QStringLiteral("The desktop's mail program could not be started. Please write the message "
                       "in your mail program and attach /pages/Hawks-Schedule.htm by hand."));
    // A mail hand-off failure is shown as a warning naming the report file, yet composeEmail still
    // returns true.
    EXPECT_TRUE(composeEmail(page, context, Asker{}));

    EmailDialogModel team = model(1);
    team.setChecked(0, true);
    fakes.shell->succeed = false;
    fakes.prompts->expect(
        Prompts::Icon::Warning, QString(),
        QStringLiteral("No mail program could be started for these addresses: no program on this desktop is "
                       "set up to open it. Please set up a mail program on your desktop."));
    EXPECT_TRUE(composeEmail(team, context, Asker{}));

    // With no box checked, composeEmail returns false.
    EXPECT_FALSE(
        composeEmail(model(1), context, Asker{})); // nothing chosen: nothing composed, the dialog stays
}
