/*
 * Tests the Teams dialog (filefrm), which the main window shows in one of three modes kept in the
 * session: 1 applies a listed team, 2 adds a team from a typed name, and 3 deletes one. The
 * TeamsDialog fixture loads the Hawks team, opens the main window and then the dialog. It hands
 * the dialog back as a QPointer, because the dialog deletes itself once it closes and a test must
 * check the pointer before using it again. Prompts are scripted on the fake with expect before the
 * click that raises them, and beeps are counted there too.
 */
#include "gui/app/filefrm.h"
#include "gui/support/ShellFixture.h"
#include "gui/support/Keys.h"
#include "core/store/TeamFolders.h"
#include "gui/windows/CloseOnDeactivate.h"
#include "gui/app/frmShadow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <ostream>

using namespace dv;
using test::NamedWindow;
using Answer = Prompts::Answer;
using Icon = Prompts::Icon;

namespace {

struct TeamsDialog : test::ShellFixture {
    // Set by open or by the test itself, so that later steps can reach the main window's title,
    // MDI area and command windows.
    MDIForm1* main = nullptr;

    // The main window over Hawks, then the dialog in the given mode. The
    // dialog is deleted once it closes: a test checks the pointer before it
    // goes on with it.
    QPointer<filefrm> open(qint16 mode) {
        loadHawks();
        main = &mainWindow();
        // The mode must be in the session before showTeamsDialog, because the dialog's controls
        // and instruction follow it.
        context.session.TeamsDialogMode = mode;
        main->showTeamsDialog();
        return &required<filefrm>();
    }
    // Settles pending events first; the dialog counts as closed whether it is no longer loaded or
    // only hidden.
    bool closed() {
        settle();
        const filefrm* d = forms->ifLoaded<filefrm>();
        return !d || !d->isVisible();
    }
    // Makes a folder beside Hawks that holds an empty admin.dax, so the dialog lists it as a
    // second entry after Hawks.
    void addTeamFolder(const QString& name) {
        QDir().mkpath(hawks.programFolder() + QLatin1Char('/') + name);
        QFile f(hawks.programFolder() + QLatin1Char('/') + name + QStringLiteral("/admin.dax"));
        // Opening for writing creates the file empty; it is closed when f goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

} // namespace

TEST_F(TeamsDialog, EachModeShowsItsControlsAndInstruction) {
    struct Mode {
        qint16 mode;
        const char* label;
        bool text, add, del, apply;
    };
    // Each row gives the instruction text and which of the name box, Add, Delete and Apply are
    // shown; only Add mode shows the name box.
    const Mode modes[] = {{1, "Select Team then Click Apply", false, false, false, true},
                          {2, "Type in Team Name then Click Add", true, true, false, false},
                          {3, "Select Team to Remove then Click Delete", false, false, true, false}};
    loadHawks();
    main = &mainWindow();
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.mode);
        context.session.TeamsDialogMode = m.mode;
        main->showTeamsDialog();
        filefrm& d = required<filefrm>();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Teams"));
        EXPECT_EQ(d.Label1->text(), QLatin1String(m.label));
        // isVisibleTo is checked against the dialog itself, so the result holds whether or not the
        // frame is on screen yet.
        EXPECT_EQ(d.Text1->isVisibleTo(&d), m.text);
        EXPECT_EQ(d.Command1->isVisibleTo(&d), m.add);
        EXPECT_EQ(d.Command3->isVisibleTo(&d), m.del);
        EXPECT_EQ(d.Command4->isVisibleTo(&d), m.apply);
        EXPECT_FALSE(d.lblfile->isVisibleTo(&d));
        // Only Hawks exists, so the list has one entry in every mode.
        EXPECT_EQ(d.filelist->count(), 1);
        EXPECT_EQ(d.Command1->text(), QStringLiteral("Add"));
        EXPECT_EQ(d.Command3->text(), QStringLiteral("Delete"));
        EXPECT_EQ(d.Command4->text(), QStringLiteral("Apply"));
        // Placed in the work area, its shadow behind it to the lower right.
        const QWidget* frame = d.parentWidget();
        // The frame sits at (66, 40) in the work area and the shadow 16 pixels right and 13 down
        // from it, at (82, 53).
        EXPECT_EQ(frame->pos(), QPoint(66, 40));
        // The shadow's frame is held in a QPointer because unloading the dialog may delete it.
        const QPointer<QWidget> shadow = required<frmShadow>().parentWidget();
        ASSERT_TRUE(shadow);
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_EQ(shadow->pos(), QPoint(66 + 16, 40 + 13));
        Forms::unload(&d);
        EXPECT_TRUE(closed());
        // After the unload, the shadow is either deleted or hidden.
        EXPECT_FALSE(shadow && shadow->isVisible());
    }
    // Three beeps are expected across the three showings.
    EXPECT_EQ(fakes.prompts->beeps, 3);
}

TEST_F(TeamsDialog, AnEmptyListAsksForANewTeamAndLeavesNoTeamWhenClosed) {
    // With the Hawks folder removed there is no team, so creating the main window opens the dialog
    // by itself with an empty list.
    QDir(hawks.folder()).removeRecursively();
    main = &mainWindow(); // no team: its load opens the dialog
    filefrm& d = required<filefrm>();
    EXPECT_EQ(d.filelist->count(), 0);
    EXPECT_EQ(d.Label1->text(), QStringLiteral("NOTE: Type in Team Name then click 'Add' to get started"));
    EXPECT_TRUE(d.Text1->isVisibleTo(&d));
    EXPECT_TRUE(d.Command1->isVisibleTo(&d));
    EXPECT_FALSE(d.Command4->isVisibleTo(&d));
    EXPECT_FALSE(d.Command3->isVisibleTo(&d));
    EXPECT_EQ(fakes.prompts->beeps, 2);
    // NoTeam is still 0 while the dialog is up and becomes 1 only when it closes without a team
    // being chosen.
    EXPECT_EQ(context.team.NoTeam, 0);
    Forms::unload(&d);
    EXPECT_TRUE(closed());
    EXPECT_EQ(context.team.NoTeam, 1);
}

// A new user's first keys go into the name box: when the dialog asks for a
// name (Add, or no team at all), the box has the focus once the dialog is up.
struct NameBoxCase {
    // how names the case in test output; noTeam starts with no team folder, and mode is then
    // unused; nameBoxFocused is the expected result.
    const char* how;
    bool noTeam;
    qint16 mode;
    bool nameBoxFocused;
};

// Prints only the case name, so gtest shows it instead of the raw bytes of the struct.
void PrintTo(const NameBoxCase& c, std::ostream* out) {
    *out << c.how;
}

// Parameterised form of the fixture; its cases come from the EveryMode instantiation below.
struct TeamsDialogFocus : TeamsDialog, ::testing::WithParamInterface<NameBoxCase> {};

TEST_P(TeamsDialogFocus, TheNameBoxHasTheFocusWhenANameIsAskedFor) {
    const NameBoxCase& c = GetParam();
    if (c.noTeam) {
        QDir(hawks.folder()).removeRecursively();
        main = &mainWindow(); // no team: its load opens the dialog
    } else {
        loadHawks();
        main = &mainWindow();
        context.session.TeamsDialogMode = c.mode;
        main->showTeamsDialog();
    }
    // The main window is activated and events are settled so that focus has landed before it is
    // read; the two asserts check that the dialog is the active subwindow of an active main
    // window.
    main->activateWindow();
    settle();
    filefrm& d = required<filefrm>();
    ASSERT_TRUE(main->isActiveWindow());
    ASSERT_EQ(main->mdiArea()->activeSubWindow(), d.parentWidget());
    EXPECT_EQ(QApplication::focusWidget() == d.Text1, c.nameBoxFocused);
}

// The lambda turns each case's how into the name of the test instance.
INSTANTIATE_TEST_SUITE_P(EveryMode, TeamsDialogFocus,
                         ::testing::Values(NameBoxCase{"StartWithoutATeam", true, 1, true},
                                           NameBoxCase{"Add", false, 2, true},
                                           NameBoxCase{"Select", false, 1, false},
                                           NameBoxCase{"Delete", false, 3, false}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST_F(TeamsDialog, AddMakesAppliesAndRemembersTheTeam) {
    // Counts calls of the team manager hook, which adding a team is expected to run exactly once.
    int teamManagers = 0;
    const QPointer<filefrm> d = open(2);
    MDIForm1::CommandWindows w;
    w.teamManager = [&] { ++teamManagers; };
    main->setCommandWindows(w);

    // The spaces are trimmed: the folder, the session name and the remembered last team all use
    // plain Owls.
    d->Text1->setText(QStringLiteral(" Owls "));
    d->Command1_Click();
    EXPECT_TRUE(QFileInfo(hawks.programFolder() + QStringLiteral("/Owls/admin.dax")).isFile());
    // The remembered last team is the folder name between backslashes, and the main title ends
    // with the same text.
    EXPECT_EQ(lastTeam(), QStringLiteral("\\Owls\\"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531 \\Owls\\"));
    EXPECT_EQ(context.team.TeamFolder, hawks.programFolder() + QStringLiteral("/Owls/"));
    EXPECT_EQ(context.session.TeamFolderName, QStringLiteral("Owls"));
    EXPECT_EQ(context.team.NoTeam, 0);
    EXPECT_EQ(teamManagers, 1);
    EXPECT_TRUE(closed());
    // The QPointer is null because the dialog deleted itself when it closed.
    EXPECT_FALSE(d) << "the dialog is deleted once closed";
    // The load made the team's other files, all empty.
    for (const QString& f : {kScheduleFile, kStatsFile, kRosterFile, kFieldsFile, kPlayerCounterFile})
        EXPECT_TRUE(QFileInfo::exists(hawks.programFolder() + QStringLiteral("/Owls/") + f));
}

TEST_F(TeamsDialog, AddOfANameThatCannotBeAFolderSaysWhyAndMakesNothing) {
    const QPointer<filefrm> d = open(2);
    const QStringList before = QDir(hawks.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Both names reach out of the program folder: one is a bare .., and the other holds separators
    // and climbs above it.
    for (const QString& name : {QStringLiteral(".."), QStringLiteral("Owls/../../x")}) {
        // Each bad name needs its own Stop box, queued before the click that shows it.
        fakes.prompts->expect(
            Icon::Stop, QStringLiteral("Teams"),
            QStringLiteral("\"%1\" cannot be a team name: a team name becomes a folder, so it "
                           "may not be \".\" or \"..\" and may not hold \"/\", \"\\\" or "
                           "control characters.")
                .arg(name));
        // Checked on every pass, since a bad name must leave the dialog open for the next try.
        ASSERT_TRUE(d) << "the dialog closed";
        d->Text1->setText(name);
        d->Command1_Click();
    }
    ASSERT_TRUE(d) << "the dialog closed";
    // A name of spaces only is empty after trimming, so Add does nothing at all.
    d->Text1->setText(QStringLiteral("   "));
    d->Command1_Click(); // nothing at all
    // None of the three attempts added an entry to the program folder, the dialog is still open
    // and Hawks is still the last team.
    EXPECT_EQ(QDir(hawks.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(closed());
    EXPECT_EQ(lastTeam(), QStringLiteral("\\Hawks\\"));
}

TEST_F(TeamsDialog, ApplyAndDeleteWithoutASelectionDoNothing) {
    // In Apply mode nothing is selected at first; Delete is clicked directly even though its
    // button is hidden in this mode, and neither click may act.
    const QPointer<filefrm> d = open(1);
    d->Command4_Click();
    ASSERT_TRUE(d) << "Apply without a selection closed the dialog";
    d->Command3_Click();
    EXPECT_FALSE(closed());
    EXPECT_TRUE(QFileInfo::exists(hawks.file(kAdminFile)));
}

TEST_F(TeamsDialog, ApplyLoadsTheSelectedTeam) {
    addTeamFolder(QStringLiteral("Owls"));
    const QPointer<filefrm> d = open(1);
    ASSERT_EQ(d->filelist->count(), 2);
    // Row 1 is Owls; selecting it puts the folder path, without a trailing slash, into both the
    // label and SelectedTeamPath, while the loaded TeamFolder gets one.
    d->filelist->setCurrentRow(1);
    EXPECT_EQ(d->lblfile->text(), hawks.programFolder() + QStringLiteral("/Owls"));
    EXPECT_EQ(d->SelectedTeamPath, d->lblfile->text());
    d->Command4_Click();
    EXPECT_EQ(context.team.TeamFolder, hawks.programFolder() + QStringLiteral("/Owls/"));
    EXPECT_EQ(lastTeam(), QStringLiteral("\\Owls\\"));
    EXPECT_TRUE(closed());
}

TEST_F(TeamsDialog, EnterOnASelectedTeamAppliesItAndEscapeCloses) {
    addTeamFolder(QStringLiteral("Owls"));
    const QPointer<filefrm> d = open(1);
    d->filelist->setFocus();
    d->filelist->setCurrentRow(1);
    // Return on the list with a row selected acts as Apply.
    test::pressKey(*d, Qt::Key_Return);
    EXPECT_EQ(context.team.TeamFolder, hawks.programFolder() + QStringLiteral("/Owls/"));
    EXPECT_TRUE(closed());

    // A second dialog is opened after the first one deleted itself; Escape closes it and it is
    // deleted too.
    const QPointer<filefrm> again = open(1);
    test::pressKey(*again, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(again);
}

// The name box adds by itself: the Add button is not pressed a second time
// on the same Enter (the folder would be there and a message would say so).
TEST_F(TeamsDialog, EnterInTheNameBoxAddsTheTeamOnce) {
    const QPointer<filefrm> d = open(2);
    d->Text1->setFocus();
    d->Text1->setText(QStringLiteral("Owls"));
    test::pressKey(*d, Qt::Key_Return);
    EXPECT_EQ(context.team.TeamFolder, hawks.programFolder() + QStringLiteral("/Owls/"));
    EXPECT_TRUE(closed());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(TeamsDialog, ApplyOfAVanishedFolderSaysSoAndRefreshesTheList) {
    addTeamFolder(QStringLiteral("Owls"));
    const QPointer<filefrm> d = open(1);
    d->filelist->setCurrentRow(1);
    // The folder is removed after the list was filled, so the list still shows it when Apply runs.
    QDir(hawks.programFolder() + QStringLiteral("/Owls")).removeRecursively();
    // The title is set to name Hawks so the test can see the failed Apply clear it.
    main->setWindowTitle(QStringLiteral("Baseball Dugvane Version 6.531 \\Hawks\\"));
    fakes.prompts->expect(
        Icon::Stop, QStringLiteral("Teams"),
        QStringLiteral("The team \"Owls\" could not be opened: its folder is no longer there."));
    d->Command4_Click();
    EXPECT_FALSE(closed());
    ASSERT_TRUE(d) << "the dialog closed";
    // The list is read again and only Hawks remains; the failed Apply leaves no team loaded and
    // the title ends without a team name.
    EXPECT_EQ(d->filelist->count(), 1);
    EXPECT_EQ(context.team.NoTeam, 1);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531 ")) << "no team is loaded";
    EXPECT_FALSE(QFileInfo::exists(hawks.programFolder() + QStringLiteral("/Owls")));
}

TEST_F(TeamsDialog, DeleteAsksThenRemovesTheTeamAndLeavesNoTeam) {
    addTeamFolder(QStringLiteral("Owls"));
    const QPointer<filefrm> d = open(3); // Hawks is loaded; Owls is deleted
    d->filelist->setCurrentRow(1);
    // The two spaces between delete and the name are part of the expected text.
    const QString question = QStringLiteral("Are you sure you want to delete  Owls");
    // Cancel first: the Owls files stay and the loaded team is not touched.
    fakes.prompts->expect(Icon::Question, QStringLiteral("Delete Team"), question, Answer::Cancel);
    d->Command3_Click();
    EXPECT_TRUE(QFileInfo::exists(hawks.programFolder() + QStringLiteral("/Owls/admin.dax")));
    EXPECT_EQ(context.team.NoTeam, 0);

    // Then Ok, on the same dialog: the Owls folder goes, no team is loaded, TeamFolder is empty
    // and the remembered last team becomes 600.
    fakes.prompts->expect(Icon::Question, QStringLiteral("Delete Team"), question, Answer::Ok);
    ASSERT_TRUE(d) << "a cancelled delete closed the dialog";
    d->Command3_Click();
    EXPECT_FALSE(QFileInfo::exists(hawks.programFolder() + QStringLiteral("/Owls")));
    EXPECT_EQ(context.team.NoTeam, 1);
    EXPECT_TRUE(context.team.TeamFolder.isEmpty());
    EXPECT_EQ(lastTeam(), QStringLiteral("600"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531 "));
    ASSERT_TRUE(d) << "the delete closed the dialog";
    // The list is filled again with Hawks alone and its first row is selected, which also sets the
    // path label.
    EXPECT_EQ(d->filelist->count(), 1);
    EXPECT_EQ(d->filelist->currentItem()->text(), QStringLiteral("Hawks")); // first entry selected
    EXPECT_EQ(d->lblfile->text(), hawks.programFolder() + QStringLiteral("/Hawks"));
    EXPECT_FALSE(closed());
    EXPECT_EQ(fakes.prompts->beeps, 1 + 2);
}

TEST_F(TeamsDialog, DeleteKeepsAFolderWithOtherFiles) {
    // An extra file in Hawks lets the test show that the delete removes admin.dax but keeps the
    // folder and the other file.
    hawks.withFile(QStringLiteral("notes.txt"), "keep");
    const QPointer<filefrm> d = open(3);
    d->filelist->setCurrentRow(0);
    fakes.prompts->expect(Icon::Question, QStringLiteral("Delete Team"),
                          QStringLiteral("Are you sure you want to delete  Hawks"), Answer::Ok);
    d->Command3_Click();
    EXPECT_TRUE(QFileInfo::exists(hawks.file(QStringLiteral("notes.txt"))));
    EXPECT_FALSE(QFileInfo::exists(hawks.file(kAdminFile)));
    ASSERT_TRUE(d) << "the delete closed the dialog";
    // With no team left to list, the dialog shows its getting-started note.
    EXPECT_EQ(d->filelist->count(), 0);
    EXPECT_EQ(d->Label1->text(), QStringLiteral("NOTE: Type in Team Name then click 'Add' to get started"));
}

TEST_F(TeamsDialog, DoubleClickAppliesEvenInDeleteMode) {
    const QPointer<filefrm> d = open(3);
    // NoTeam is forced to 1 so the test can see the double click load Hawks again.
    context.team.NoTeam = 1;
    d->filelist->setCurrentRow(0);
    // A double click applies in any mode, even Delete, and removes nothing.
    d->filelist_DblClick();
    EXPECT_TRUE(QFileInfo::exists(hawks.file(kAdminFile)));
    EXPECT_EQ(context.team.NoTeam, 0);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Baseball Dugvane Version 6.531 \\Hawks\\"));
    EXPECT_TRUE(closed());
}

TEST_F(TeamsDialog, ClosesWhenAnotherWindowIsActivatedButNotForItsOwnMessageBox) {
    loadHawks();
    main = &mainWindow();
    // Another MDI child is loaded first, so there is a second subwindow to activate.
    auto& other = NamedWindow<1>::load(*forms, "frmCal");
    main->showTeamsDialog();
    const QPointer<filefrm> d = &required<filefrm>();
    QMdiArea* area = main->mdiArea();
    EXPECT_EQ(area->activeSubWindow(), d->parentWidget());
    EXPECT_FALSE(closed());

    // Its own modal box is up: the rule rests.
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Delete Team"), QStringLiteral("?"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other.parentWidget()));
    EXPECT_FALSE(closed());
    box->close();
    // The box gone, the activation is back on the main window.
    QApplication::setActiveWindow(main);
    settle();
    ASSERT_TRUE(main->isActiveWindow());
    ASSERT_TRUE(d) << "the dialog closed while its own message box was up";
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(d->parentWidget()));
    EXPECT_FALSE(closed());
    // Another window activated before the user does anything is the window
    // manager's doing: the dialog takes the activation back.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other.parentWidget()));
    // Settling lets the dialog take the activation back before closed() is checked.
    settle();
    EXPECT_FALSE(closed());
    ASSERT_TRUE(d) << "the window manager's hand-over closed the dialog";
    EXPECT_EQ(area->activeSubWindow(), d->parentWidget());

    // Once the user has pressed something, it is his choice.
    test::pressKey(*d, Qt::Key_Shift);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other.parentWidget()));
    settle();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(d) << "the dialog is deleted once closed";
    EXPECT_NE(forms->loadedNamed(QStringLiteral("frmCal")), nullptr);
}
