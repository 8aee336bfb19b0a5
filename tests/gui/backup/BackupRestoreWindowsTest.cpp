/*
 * Tests the backup (copydat) and restore windows and the FolderPicker they browse with. The
 * fixture's team helper makes a program team folder with an admin.dax, and a folder without one is
 * not listed. Both windows read and write one last-transfer folder, read back through lase(); the
 * tests show which closings and copies store it. Prompts are queued on the fake before the click
 * that raises them, and flushDeletes runs deferred deletion before a window is checked as gone.
 */
#include "gui/support/WindowTestBase.h"
#include "gui/support/Keys.h"

#include "core/backup/TeamTransfer.h"
#include "gui/backup/copydat.h"
#include "gui/reports/frmimage.h"
#include "gui/backup/restore.h"
#include "gui/widgets/FolderPicker.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace {

class BackupWindows : public WindowTest {
protected:
    // Gives each admin.dax content naming its team, so copies can be told apart.
    void team(const QString& name) { put(program() + "/" + name + "/admin.dax", "admin-" + name.toUtf8()); }
    void selectAll(QListWidget& list) { list.selectAll(); }
};

} // namespace

TEST_F(BackupWindows, BackupOpensOnTheRememberedFolderAndListsTheTeams) {
    team("Eagles");
    // BACKUP and Long both have an admin.dax yet are not listed, and NoAdmin has none; only Eagles
    // appears.
    team("BACKUP");
    team("Long");
    QDir().mkpath(program() + "/NoAdmin");
    // The remembered folder is written before the window loads, because the window opens on it.
    dv::writeLastTransferFolder(context, folder("dest"));

    copydat& w = forms.get<copydat>();
    EXPECT_EQ(w.Dir2->path(), root.path() + "/dest");
    EXPECT_EQ(w.ListedTeamNames, QStringList{"Eagles"});
    EXPECT_EQ(w.filelist->count(), 1);
    EXPECT_EQ(context.session.HelpContext, 515);
}

TEST_F(BackupWindows, BackupOpeningClosesEveryOtherWindow) {
    // Any other loaded window, here a graph image, is closed when backup opens; its QPointer turns
    // null once deferred deletion has run.
    QPointer<frmimage> image = &forms.get<frmimage>();
    forms.get<copydat>();
    flushDeletes();
    EXPECT_TRUE(image.isNull());
    EXPECT_NE(forms.ifLoaded<copydat>(), nullptr);
}

TEST_F(BackupWindows, BackupCopiesTheSelectedTeamsThenCloses) {
    team("Eagles");
    team("Hawks");
    copydat& w = forms.get<copydat>();
    w.Dir2->setPath(folder("dest"));
    // Only row 1, Hawks, is selected, so only Hawks is copied.
    w.filelist->item(1)->setSelected(true);
    // l11's width before the copy is kept to compare with after it.
    const int fullWidth = w.l11->width();
    QPointer<copydat> alive = &w;

    w.Command1_Click();

    EXPECT_TRUE(QFileInfo::exists(root.path() + "/dest/Hawks/admin.dax"));
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/dest/Eagles"));
    EXPECT_EQ(w.l11->width(), fullWidth);
    EXPECT_EQ(w.l13->text(), "  Copying  Hawks");
    EXPECT_FALSE(w.isVisible());
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    // A finished copy stores its destination as the last transfer folder.
    EXPECT_EQ(lase(), root.path() + "/dest");
}

TEST_F(BackupWindows, LastBackupFolderWinsOverLaterBrowsing) {
    team("Eagles");
    copydat& first = forms.get<copydat>();
    first.Dir2->setPath(folder("usb"));
    // The backup to usb stores that folder; the second window's closing after browsing to temp
    // leaves it unchanged.
    first.Command4_Click();
    first.Command1_Click();
    flushDeletes();
    ASSERT_EQ(lase(), root.path() + "/usb");

    copydat& second = forms.get<copydat>();
    EXPECT_EQ(second.Dir2->path(), root.path() + "/usb");
    second.Dir2->setPath(folder("temp"));
    second.Command3_Click();
    EXPECT_EQ(lase(), root.path() + "/usb");
}

TEST_F(BackupWindows, WithoutABackupTheFirstClosingFolderIsKeptForTheRun) {
    copydat& first = forms.get<copydat>();
    first.Dir2->setPath(folder("temp"));
    // With no backup yet, this first closing stores temp, and a later closing from another folder
    // does not replace it.
    first.Command3_Click();
    flushDeletes();
    EXPECT_EQ(lase(), root.path() + "/temp");

    copydat& second = forms.get<copydat>();
    second.Dir2->setPath(folder("other"));
    second.Command3_Click();
    EXPECT_EQ(lase(), root.path() + "/temp");
}

TEST_F(BackupWindows, EscapeExitsBackupAndRestoreWithoutCopying) {
    team("Hawks");
    // Both windows are loaded first; each is then shown, sent Escape and must be deleted without
    // any prompt being shown.
    for (QWidget* w : std::initializer_list<QWidget*>{&forms.get<copydat>(), &forms.get<restore>()}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QPointer<QWidget> window(w);
        window->show();
        dv::test::pressKey(*window, Qt::Key_Escape);
        flushDeletes();
        EXPECT_TRUE(window.isNull());
    }
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(BackupWindows, RestoreAnsweredNoClosesAndChangesNothing) {
    put(folder("usb") + "/Eagles/admin.dax", "a");
    dv::writeLastTransferFolder(context, root.path() + "/usb");
    // NoTeam is set to 0 so the test can see that answering No keeps the team loaded.
    context.team.NoTeam = 0;
    restore& w = forms.get<restore>();
    ASSERT_EQ(w.filelist->count(), 1);
    w.Command4_Click();
    fakes.prompts->expect(dv::Prompts::Icon::Stop, "Dugvane Restore Utility",
                          "Are you sure you want to restore from " + root.path() + "/usb",
                          dv::Prompts::Answer::No);

    w.Command2_Click();

    // Yes replaces the program's files: Enter alone must not give it.
    ASSERT_FALSE(fakes.prompts->shown.empty());
    EXPECT_EQ(fakes.prompts->shown.back().buttons, dv::Prompts::Buttons::YesNoDefaultNo);
    EXPECT_FALSE(w.isVisible());
    // A No answer hides the window, copies nothing and keeps usb as the remembered folder.
    EXPECT_FALSE(QFileInfo::exists(program() + "/Eagles"));
    EXPECT_EQ(context.team.NoTeam, 0);
    EXPECT_EQ(lase(), root.path() + "/usb");
}

TEST_F(BackupWindows, RestoreAnsweredYesCopiesTheSelectedTeamsAndUnloadsTheTeam) {
    put(folder("usb") + "/Eagles/admin.dax", "eagles");
    put(root.path() + "/usb/Eagles/notes.txt", "n");
    put(root.path() + "/usb/Hawks/admin.dax", "hawks");
    restore& w = forms.get<restore>();
    w.Dir1->setPath(root.path() + "/usb"); // the list follows the folder
    ASSERT_EQ(w.filelist->count(), 2);
    // Only the first row, Eagles, is selected.
    w.filelist->item(0)->setSelected(true);
    fakes.prompts->expect(dv::Prompts::Icon::Stop, "Dugvane Restore Utility",
                          "Are you sure you want to restore from " + root.path() + "/usb",
                          dv::Prompts::Answer::Yes);

    w.Command2_Click();

    // From Eagles only admin.dax is restored, not notes.txt; the unselected Hawks is not restored,
    // and the restore unloads the loaded team.
    EXPECT_EQ(QDir(program() + "/Eagles").entryList(QDir::Files), QStringList{"admin.dax"});
    EXPECT_FALSE(QFileInfo::exists(program() + "/Hawks"));
    EXPECT_EQ(context.team.NoTeam, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(BackupWindows, RestoreOfAnEmptyFolderSaysNoDataFound) {
    dv::writeLastTransferFolder(context, folder("empty"));
    restore& w = forms.get<restore>();
    // Two prompts are queued in order: the confirmation, then the No Data Found box.
    fakes.prompts->expect("Dugvane Restore Utility", "Are you sure you want to restore from " + root.path() + "/empty",
                          dv::Prompts::Answer::Yes);
    fakes.prompts->expect(dv::Prompts::Icon::Question, "", "No Data Found..");

    w.Command2_Click();

    // Even with no data found, the Yes unloads the team and one beep is counted.
    EXPECT_EQ(context.team.NoTeam, 1);
    EXPECT_EQ(fakes.prompts->beeps, 1);
}

TEST_F(BackupWindows, RestoreAndBackupShareTheirLastFolder) {
    restore& r = forms.get<restore>();
    r.Dir1->setPath(folder("import"));
    r.Command3_Click();
    flushDeletes();

    // The folder restore closed on is where backup opens, and the folder backup closes on is where
    // restore then opens.
    copydat& b = forms.get<copydat>();
    EXPECT_EQ(b.Dir2->path(), root.path() + "/import");
    b.Dir2->setPath(folder("out"));
    b.Command3_Click();
    flushDeletes();

    EXPECT_EQ(forms.get<restore>().Dir1->path(), root.path() + "/out");
}

TEST_F(BackupWindows, FolderPickerEntersAFolderWithOneClickAndFallsBackFromMissingOnes) {
    // Two volumes: the root, marked ready, and a missing folder marked not ready.
    FolderPicker picker(nullptr, {{"/", "/", true}, {root.path() + "/gone", "gone", false}});
    // The fallback is where the picker goes when a volume cannot be opened.
    picker.setFallback(folder("home"));
    ASSERT_TRUE(picker.setPath(folder("a")));
    folder("a/b");
    // The listing is read by setPath, so the path is set again after b is made.
    picker.setPath(root.path() + "/a"); // refresh after the new subfolder
    QListWidget& list = *picker.folders();
    // The new subfolder is expected in the last row.
    const int row = list.count() - 1;
    ASSERT_TRUE(list.item(row)->text().endsWith("b"));
    picker.enter(row);
    EXPECT_EQ(picker.path(), root.path() + "/a/b");
    // setPath returns false for a folder that does not exist.
    EXPECT_FALSE(picker.setPath(root.path() + "/missing"));
    picker.openVolume(1); // not ready
    EXPECT_EQ(picker.path(), root.path() + "/home");
    picker.openVolume(0);
    EXPECT_EQ(picker.path(), "/");
}
