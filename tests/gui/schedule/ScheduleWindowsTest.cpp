/*
 * Drives the schedule editor window and its calendar picker against a temporary team folder, a
 * fake platform (clock at noon on June 10, 2004, scripted prompts, a recording printer, file
 * answers and help) and a Forms registry. Each test writes a schedule into the folder, loads the
 * team from it, then opens windows through Forms so they share one AppContext; saves are checked
 * by reading the schedule file back from disk. Prompts are scripted with expect() before the
 * action that raises them, and ChangesPending counts unsaved edits between steps. Calendar tests
 * set the session's FormState before opening frmCal, which decides what a day click does.
 */
#include "gui/schedule/frmSchedule.h"

#include "core/schedule/SchedulePrompts.h"
#include "core/store/LoadTeam.h"
#include "core/store/RecordFile.h"
#include "core/store/TeamFolders.h"
#include "gui/schedule/frmCal.h"
#include "gui/support/LineBoxes.h"
#include "gui/widgets/CaptionLabel.h"
#include "gui/widgets/ElidingLabel.h"
#include "gui/windows/BirthDateTarget.h"
#include "gui/windows/Forms.h"
#include "gui/windows/email2.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"
#include "support/TempTeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace dv;
using namespace dv::test;
using Answer = Prompts::Answer;

namespace {

// Owns one team folder, fake platform, context and forms registry per test, so every window a test
// opens sees the same team data.
class ScheduleWindow : public ::testing::Test {
protected:
    // The schedule is written to disk first, then the team is pointed at the folder and loaded, so
    // ScheduleRecs in memory start equal to the file.
    void load(const std::vector<ScheduleRecord>& schedule) {
        folder.withSchedule(schedule);
        context.team.TeamFolder = folder.folder();
        // LoadTeam is given the fake clock's time, so anything the load derives from "now" uses
        // June 10, 2004.
        ASSERT_TRUE(LoadTeam(context.team, fakes.clock->now()));
    }
    // Opening goes through forms rather than constructing the window, so later lookups with
    // ifLoaded find it.
    frmSchedule& open() { return forms.get<frmSchedule>(); }
    std::vector<ScheduleRecord> onDisk() const {
        // Reads the file fresh on every call with CountRule::RoundUp, so assertions see what a
        // save wrote, not the in-memory ScheduleRecs.
        return RecordFile<ScheduleRecord>::readAll(folder.file(kScheduleFile), CountRule::RoundUp).records;
    }
    FakePrompts& prompts() { return *fakes.prompts; }
    // Tests expect this to be 1 after an edit or a date pick and 0 after a save, a cancel or a
    // discard.
    qint16 pending() const { return context.session.ChangesPending; }

    // Members are built in declaration order: the folder and fakes must exist before context uses
    // their paths and platform, and context before forms.
    TempTeam folder;
    // Noon on June 10, 2004 is "today" for the calendar tests and the month the calendar shows
    // after a load.
    FakePlatform fakes{QDateTime(QDate(2004, 6, 10), QTime(12, 0))};
    AppContext context{AppPaths(folder.programFolder(), folder.programFolder()), fakes.platform()};
    Forms forms{context};
};

// Row 0 is a May 1 away win 7 to 3 over Eagles, row 1 a June 1 home game against Owls; tests rely
// on this order, one win and a win% of 1000.
std::vector<ScheduleRecord> twoGames() {
    return {aGame(1).on(2004, 5, 1).team("Hawks").against("Eagles").at("6 pm", "Park").score(7, 3),
            aGame(2).on(2004, 6, 1).team("Hawks").against("Owls").at("7 pm", "Field").home()};
}

} // namespace

TEST_F(ScheduleWindow, OpensEmptyInAddMode) {
    load({});
    frmSchedule& w = open();
    // An empty schedule starts in add mode with the home option and gstate[2] checked; the list
    // and the delete, view and print commands stay disabled since there is no entry to act on.
    EXPECT_TRUE(w.inAddMode());
    EXPECT_TRUE(w.gstate[2]->isChecked());
    EXPECT_TRUE(w.homeopt->isChecked());
    EXPECT_FALSE(w.lclick->isHidden());
    EXPECT_FALSE(w.ccancel->isHidden());
    // Cancel is shown but disabled: in add mode from an empty schedule there is no stored entry to
    // go back to.
    EXPECT_FALSE(w.ccancel->isEnabled());
    EXPECT_FALSE(w.Command1->isHidden());
    EXPECT_TRUE(w.Cmdadd->isHidden());
    for (QWidget* off : {static_cast<QWidget*>(w.lstSchedule), static_cast<QWidget*>(w.Command4),
                         static_cast<QWidget*>(w.Command2), static_cast<QWidget*>(w.cmdprint)})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_EQ(w.Lwin->caption(), QString());
    EXPECT_EQ(w.lwinper->text(), QString());
    // Opening sets FormState so a day picked in the calendar becomes the game date.
    EXPECT_EQ(context.session.FormState, CalendarForGameDate);
    EXPECT_EQ(context.session.HelpContext, 415);
}

TEST_F(ScheduleWindow, OpensWithEntriesShowingTheFirst) {
    load(twoGames());
    frmSchedule& w = open();
    EXPECT_FALSE(w.inAddMode());
    EXPECT_EQ(w.lstSchedule->count(), 2);
    EXPECT_EQ(w.lstSchedule->currentRow(), 0);
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("May. 01, 2004"));
    EXPECT_EQ(w.txtAScore->text(), QStringLiteral("7"));
    // The opponent comes back with trailing blanks from the stored record, so the check is on its
    // start followed by a blank.
    EXPECT_TRUE(w.comteam->currentText().startsWith(QStringLiteral("Eagles ")));
    EXPECT_TRUE(w.awayopt->isChecked());
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(w.Lwin->caption(), QStringLiteral("1"));
    // One win over one decided game shows as "1" and a win% of 1000, the ratio scaled by a
    // thousand.
    EXPECT_EQ(w.lwinper->text(), QStringLiteral("1000"));
    // The caption ends in 45 blanks after the team name; the exact text is checked, blanks
    // included.
    EXPECT_EQ(w.Label5->text(), QStringLiteral("Schedule for Hawks") + QString(45, QLatin1Char(' ')));
    // Two games against two different opponents give two names in the opponent box.
    EXPECT_EQ(w.comteam->count(), 2);
    EXPECT_TRUE(w.cmdprint->isEnabled());
    EXPECT_TRUE(w.Label14->isHidden());
}

TEST_F(ScheduleWindow, WholeRowsFitTheListUnderAHeaderOverTheirColumnsAndCaptionsFitTheirButtons) {
    load(twoGames());
    frmSchedule& w = open();
    ASSERT_EQ(w.lstSchedule->count(), 2);
    const QFontMetricsF rows(w.lstSchedule->font());
    const QString row = w.lstSchedule->item(0)->text();
    // The list draws its rows whole: each row must fit in the contents width less 4 pixels, and
    // elision is off so Qt never shortens a row.
    EXPECT_LE(rows.horizontalAdvance(row), w.lstSchedule->contentsRect().width() - 4);
    EXPECT_EQ(w.lstSchedule->textElideMode(), Qt::ElideNone);

    // Each caption starts within a character of its column's first letter.
    const double advance = rows.horizontalAdvance(QLatin1Char('0'));
    const QFontMetricsF header(w.Label6->font());
    const QString captions = w.Label6->text();
    const std::pair<const char*, QString> columns[] = {
        {"Date", QStringLiteral("01-May-04")}, {"Time", QStringLiteral("6 pm")},
        {"Location", QStringLiteral("Park")}, {"Result", QStringLiteral("WIN")}};
    for (const auto& [caption, cell] : columns) {
        SCOPED_TRACE(caption);
        const qsizetype at = captions.indexOf(QLatin1String(caption));
        ASSERT_GE(at, 0);
        // A caption's x is the header's x plus the width of the header text before it; a cell's x
        // is the list's x plus the width of the row text before the cell's value, e.g. the width
        // of everything before "6 pm".
        const double captionX = w.Label6->x() + header.horizontalAdvance(captions.left(at));
        const double cellX = w.lstSchedule->x() + rows.horizontalAdvance(row.left(row.indexOf(cell)));
        EXPECT_NEAR(captionX, cellX, 2 * advance);
    }

    // Captions keep a margin inside their buttons (the date picker's ":::"
    // is a glyph, not a caption).
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        // Command5 is left out because its text is the date picker's glyph, not a caption.
        if (b != w.Command5) {
            // "&" is removed because a mnemonic marker is not drawn; the caption plus 12 pixels of
            // margin must fit the button's width.
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 12, b->width());
        }
    }
}

// The stored name keeps its trailing blanks for the save; what the box draws
// stays off its borders, whatever the name's length.
TEST_F(ScheduleWindow, TeamBoxKeepsTheStoredNameAndDrawsItInsideItsBorders) {
    load({});
    for (const char* name : {"Hawks", "Riverside Mudcats of Eastfield County Club"}) {
        SCOPED_TRACE(name);
        context.team.AdminRecs.Team = QString::fromLatin1(name);
        frmSchedule& w = open();
        w.show();
        // The box holds the stored name exactly, trailing blanks included, so a save writes it
        // back unchanged.
        EXPECT_EQ(w.txtaway->text(), context.team.AdminRecs.Team.str());
        EXPECT_TRUE(w.txtaway->text().endsWith(QLatin1Char(' ')));
        const QImage picture = w.txtaway->grab().toImage();
        // The background is sampled at x=2, halfway down, which is taken to be inside the border.
        const QRgb background = picture.pixel(2, picture.height() / 2);
        int inked = 0;
        // The scan skips the outermost pixel on every side; any other pixel that differs from the
        // background must lie at least 3 pixels in from either side.
        for (int x = 1; x < picture.width() - 1; ++x) {
            for (int y = 1; y < picture.height() - 1; ++y) {
                if (picture.pixel(x, y) == background)
                    continue;
                ++inked;
                EXPECT_TRUE(x >= 3 && x < picture.width() - 3) << x << "," << y;
            }
        }
        // At least one inked pixel is required, so an empty drawing cannot pass.
        EXPECT_GT(inked, 0);
        // The window is unloaded and deferred deletes are flushed, so the next open() builds a new
        // window for the longer name.
        Forms::unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScheduleWindow, AddNeedsADateThenSavesAndAsksForAnother) {
    load({});
    frmSchedule& w = open();
    prompts().expect(Prompts::Icon::Information, kSaveWarningTitle,
                     QStringLiteral("You must select a date before saving."));
    // Saving with no date only shows the information message; the window stays in add mode, and
    // Cancel becomes enabled.
    w.Command1->click();
    EXPECT_TRUE(w.ccancel->isEnabled());
    EXPECT_TRUE(w.inAddMode());

    // Picking a date hides the click hint and counts as one pending change.
    w.calendarGameDatePicked(QDate(2004, 7, 4));
    EXPECT_TRUE(w.lclick->isHidden());
    EXPECT_EQ(pending(), 1);
    w.comteam->setEditText(QStringLiteral("Robins"));
    // Answering No to adding another entry leaves add mode after the save.
    prompts().expect(kAddAnotherTitle, kAddAnotherEntryText, Answer::No);
    w.Command1->click();
    EXPECT_FALSE(w.inAddMode());
    ASSERT_EQ(onDisk().size(), 1u);
    EXPECT_EQ(onDisk()[0].Opponent.trimmed(), QStringLiteral("Robins"));
    // The home option was checked when add mode opened, so the new entry is stored with HomeGame
    // 1.
    EXPECT_EQ(onDisk()[0].HomeGame, 1);
    // The save refills the opponent list, and the new name is its only entry, at index 0.
    EXPECT_EQ(w.comteam->findText(QStringLiteral("Robins")), 0);
    EXPECT_TRUE(w.lstSchedule->isEnabled());
    EXPECT_EQ(pending(), 0);
}

TEST_F(ScheduleWindow, ListClickPromptSavesTheEntryThatWasShown) {
    load(twoGames());
    frmSchedule& w = open();
    w.txtAScore->setText(QStringLiteral("9"));
    EXPECT_EQ(pending(), 1);
    prompts().expect(Prompts::Icon::Question, kSaveWarningTitle, kSaveChangesText, Answer::Yes);
    // Moving to another row asks about the unsaved score first; Yes saves it into row 0, in memory
    // and on disk, before row 1 is shown.
    w.lstSchedule->setCurrentRow(1);
    ASSERT_EQ(prompts().shown.size(), 1u);
    // The question must be asked by the schedule window itself, and without a beep.
    EXPECT_EQ(prompts().shown[0].asker, &w) << "the question stands over another window";
    EXPECT_EQ(prompts().beeps, 0);
    EXPECT_EQ(context.team.ScheduleRecs[0].TeamScore, 9);
    EXPECT_EQ(onDisk()[0].TeamScore, 9);
    EXPECT_EQ(w.lstSchedule->currentRow(), 1);
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("Jun. 01, 2004"));
    EXPECT_EQ(pending(), 0);
}

TEST_F(ScheduleWindow, TypedOpponentAndBothSidesUncheckedAreSavedAsAnAwayGame) {
    load(twoGames());
    frmSchedule& w = open();
    // Row 1 is the Owls home game, so the home option starts checked.
    w.lstSchedule->setCurrentRow(1); // a home game
    ASSERT_TRUE(w.homeopt->isChecked());
    w.comteam->lineEdit()->selectAll();
    w.comteam->lineEdit()->insert(QStringLiteral("Falcons"));
    EXPECT_EQ(pending(), 1);
    // Clicking the checked home option unchecks it, leaving neither side chosen.
    w.homeopt->click();
    EXPECT_FALSE(w.homeopt->isChecked());
    EXPECT_FALSE(w.awayopt->isChecked());
    w.Command7->click();
    // With neither side chosen, the save stores the entry as an away game.
    EXPECT_EQ(onDisk()[1].HomeGame, 0);
    EXPECT_EQ(onDisk()[1].Opponent.trimmed(), QStringLiteral("Falcons"));
    // Owls leaves the pick list because no record names it after the save.
    EXPECT_EQ(w.comteam->findText(QStringLiteral("Owls")), -1);
}

TEST_F(ScheduleWindow, SaveAndDeleteWithoutSelectionDoNothing) {
    load(twoGames());
    frmSchedule& w = open();
    const auto before = onDisk();
    // With no row selected, the save and delete handlers return without touching the records and
    // without raising a prompt.
    w.lstSchedule->setCurrentRow(-1);
    w.Command7_Click();
    w.Command4_Click();
    EXPECT_EQ(onDisk().size(), before.size());
    EXPECT_EQ(context.team.ScheduleCount(), 2);
}

TEST_F(ScheduleWindow, DeleteAsksThenRemovesAndEndsInAddMode) {
    load(twoGames());
    frmSchedule& w = open();
    prompts().expect(Prompts::Icon::Stop, kDeleteEntryTitle, kDeleteEntryText, Answer::Cancel);
    // Cancel at the delete question leaves both entries.
    w.Command4->click();
    EXPECT_EQ(context.team.ScheduleCount(), 2);

    prompts().expect(kDeleteEntryTitle, kDeleteEntryText, Answer::Ok);
    w.Command4->click();
    EXPECT_EQ(context.team.ScheduleCount(), 1);
    EXPECT_EQ(w.lstSchedule->count(), 1);
    // After deleting row 0, the next entry (June 1) is shown.
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("Jun. 01, 2004"));
    // The pick lists are not rebuilt by a delete, so Eagles stays listed until a save.
    EXPECT_NE(w.comteam->findText(QStringLiteral("Eagles")), -1); // pick lists wait for the next save

    prompts().expect(kDeleteEntryTitle, kDeleteEntryText, Answer::Ok);
    w.Command4->click();
    EXPECT_EQ(context.team.ScheduleCount(), 0);
    // Deleting the last entry returns to the same add mode an empty schedule opens in, with Cancel
    // disabled and the list off.
    EXPECT_TRUE(w.inAddMode());
    EXPECT_FALSE(w.ccancel->isEnabled());
    EXPECT_FALSE(w.lstSchedule->isEnabled());
    EXPECT_EQ(w.txtdate->caption(), QString());
    // Three delete questions were raised, the cancelled one included, and three beeps are counted.
    EXPECT_EQ(prompts().beeps, 3);
}

TEST_F(ScheduleWindow, AddNewPromptThenCancelShowsTheEntryAgain) {
    load(twoGames());
    frmSchedule& w = open();
    w.ctim->setEditText(QStringLiteral("8 pm"));
    // Add with an unsaved time edit asks first; No drops the edit.
    prompts().expect(kSaveWarningTitle, kSaveChangesText, Answer::No);
    w.Cmdadd->click();
    EXPECT_TRUE(w.inAddMode());
    EXPECT_EQ(w.txtdate->caption(), QString());
    EXPECT_FALSE(w.lstSchedule->isEnabled());
    w.txtAScore->setText(QStringLiteral("3"));
    // Cancel in add mode shows the stored entry again, so the time is back to "6 pm", the score
    // typed in add mode is dropped and nothing is pending.
    w.ccancel->click();
    EXPECT_FALSE(w.inAddMode());
    EXPECT_EQ(w.ctim->currentText().trimmed(), QStringLiteral("6 pm"));
    EXPECT_EQ(pending(), 0);
}

TEST_F(ScheduleWindow, ClosingWithChangesSavesTheNewEntryWithoutAskingForAnother) {
    load(twoGames());
    frmSchedule& w = open();
    w.Cmdadd->click();
    w.calendarGameDatePicked(QDate(2004, 8, 1));
    prompts().expect(kSaveWarningTitle, kSaveChangesText, Answer::Yes);
    // Closing with a picked date asks to save; Yes appends the third entry, and the add-another
    // question is not asked.
    w.close();
    EXPECT_EQ(context.team.ScheduleCount(), 3);
    EXPECT_EQ(pending(), 0);
}

TEST_F(ScheduleWindow, TimerClosesOtherWindows) {
    load(twoGames());
    forms.get<frmCal>();
    frmSchedule& w = open();
    // The timer handler closes the other windows but not the schedule window, and it stops its own
    // timer.
    w.Timer1_Timer();
    // Closed windows are only removed once deferred deletes are sent, so they are flushed before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms.ifLoaded<frmCal>(), nullptr);
    EXPECT_NE(forms.ifLoaded<frmSchedule>(), nullptr);
    EXPECT_FALSE(w.Timer1->isActive());
}

namespace {
// Keeps only the texts drawn in "courier new", which these tests take to be the schedule's rows;
// headings in other fonts are skipped.
QStringList printedRows(const PageRecording& rec) {
    QStringList rows;
    for (const auto& t : rec.texts) {
        if (t.font.name == QStringLiteral("courier new"))
            rows << t.text;
    }
    return rows;
}
} // namespace

TEST_F(ScheduleWindow, PrintSavesTheEditedEntryWithoutAQuestionAndPrintsTheRefilledList) {
    load(twoGames());
    frmSchedule& w = open();
    w.comteam->setEditText(QStringLiteral("Falcons"));
    ASSERT_EQ(pending(), 1);
    // Print saves the pending edit with no question; any prompt that was not expected fails the
    // test.
    w.cmdprint->click(); // an unexpected prompt fails the test
    EXPECT_EQ(onDisk()[0].Opponent.trimmed(), QStringLiteral("Falcons"));
    EXPECT_EQ(pending(), 0);
    ASSERT_NE(fakes.printer->recording, nullptr);
    const PageRecording& rec = *fakes.printer->recording;
    // The printed heading puts two blanks between "for" and the team name, unlike the window's
    // caption.
    EXPECT_TRUE(rec.find(QStringLiteral("Schedule for  Hawks")));
    EXPECT_TRUE(rec.find(QStringLiteral("Wins  1     Losses  0     Ties  0          Win%  1000")));
    // The printed rows must equal the rows listFill produces, so the print uses the list as it is
    // refilled after the save.
    EXPECT_EQ(printedRows(rec), w.listFill().ScheduleRows);
    EXPECT_TRUE(printedRows(rec)[0].contains(QStringLiteral("Hawks at Falcons")));
    // The printer is no longer busy once the job has ended.
    EXPECT_FALSE(fakes.printer->busy);
}

TEST_F(ScheduleWindow, PrintInAddModeSavesTheNewEntryWithoutAskingForAnother) {
    load(twoGames());
    frmSchedule& w = open();
    w.Cmdadd->click();
    // Print is disabled in add mode while no entry is being edited.
    EXPECT_FALSE(w.cmdprint->isEnabled());
    w.calendarGameDatePicked(QDate(2004, 7, 4));
    prompts().expect(kAddAnotherTitle, kAddAnotherEntryText, Answer::Yes);
    w.Command1->click();
    ASSERT_TRUE(w.inAddMode());
    // After one entry is added and another is asked for, print is enabled again while still in add
    // mode.
    ASSERT_TRUE(w.cmdprint->isEnabled());

    w.calendarGameDatePicked(QDate(2004, 8, 1));
    w.comteam->setEditText(QStringLiteral("Robins"));
    w.cmdprint->click();
    // Print saves the August entry without the add-another question: two loaded games, the July
    // one and this one make four.
    EXPECT_EQ(context.team.ScheduleCount(), 4);
    EXPECT_FALSE(w.inAddMode());
    const QStringList rows = printedRows(*fakes.printer->recording);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[3].contains(QStringLiteral("Robins")));
}

TEST_F(ScheduleWindow, PrintAfterARefusedSaveOrWithACancelledDialog) {
    load(twoGames());
    frmSchedule& w = open();
    w.Cmdadd->click();
    w.calendarGameDatePicked(QDate(2004, 7, 4));
    prompts().expect(kAddAnotherTitle, kAddAnotherEntryText, Answer::Yes);
    w.Command1->click();

    // No date: the save refuses with its own message and the stored schedule prints.
    w.comteam->setEditText(QStringLiteral("Robins"));
    prompts().expect(Prompts::Icon::Information, kSaveWarningTitle,
                     QStringLiteral("You must select a date before saving."));
    w.cmdprint->click();
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(printedRows(*fakes.printer->recording).size(), 3);

    // The save is done before the dialog; a cancel there keeps it.
    fakes.printer->recording.reset();
    fakes.printer->answer = FakePrinter::Answer::Cancel;
    w.calendarGameDatePicked(QDate(2004, 8, 1));
    w.cmdprint->click();
    // The save runs before the print dialog, so the fourth entry is on disk even though the dialog
    // is cancelled.
    EXPECT_EQ(onDisk().size(), 4u);
    EXPECT_EQ(fakes.printer->recording, nullptr);
    EXPECT_FALSE(fakes.printer->busy);
}

TEST_F(ScheduleWindow, CalendarPrintsTheMonthShownAndStaysOpenThroughTheDialog) {
    load({aGame(1).on(2004, 6, 3).team("Hawks").against("Eagles").at("6 pm", "Park").home(),
          aGame(2).on(2004, 6, 10).team("Hawks").against("Owls").at("7 pm", "Field")});
    // The calendar opens on June 2004; SavedFormState is what closing the calendar should bring
    // back.
    context.team.CalendarDate = QDateTime(QDate(2004, 6, 1), QTime(0, 0));
    context.session.SavedFormState = Defensive;
    context.session.FormState = CalendarPrintSchedule;
    frmCal& cal = forms.get<frmCal>();
    Forms::show(cal);
    QApplication::setActiveWindow(&cal);
    QCoreApplication::processEvents();
    // Today is June 10, the Owls game day, so the Owls text should not appear in the print.
    cal.cmdtoday_Click(); // the 10th: today's mark prints the number alone

    QWidget other;
    other.show();
    // While the print dialog is up, another window takes activation, to check that the calendar
    // neither closes nor loses its mode.
    fakes.printer->whileDialogShows = [&] {
        QApplication::setActiveWindow(&other);
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(cal.cmdPrint_Click(), PrintJob::Result::Printed);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The same calendar must still be loaded after the dialog and deferred deletes, still in print
    // mode and on June.
    ASSERT_EQ(forms.ifLoaded<frmCal>(), &cal);
    EXPECT_EQ(context.session.FormState, CalendarPrintSchedule);
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("June 2004"));
    const PageRecording& rec = *fakes.printer->recording;
    EXPECT_EQ(rec.orientations.back(), PageSurface::Orientation::Landscape);
    EXPECT_TRUE(rec.find(QStringLiteral("Schedule for  Hawks    June 2004")));
    EXPECT_TRUE(rec.find(QStringLiteral("Home Game")));
    EXPECT_TRUE(rec.find(QStringLiteral("vs. Eagles")));
    // Only the June 3 home game against Eagles is printed; the Owls game falls on today's marked
    // day.
    EXPECT_FALSE(rec.find(QStringLiteral("Owls")));
    EXPECT_EQ(rec.lines.size(), 15u);

    // Closing through Command3D1 sets FormState back from SavedFormState.
    cal.Command3D1_Click();
    EXPECT_EQ(context.session.FormState, Defensive);
}

namespace {
// A window implementing BirthDateTarget that records each picked birth date and age, in order; it
// ignores the context and forms it is built with.
class BirthDateWindow : public QWidget, public BirthDateTarget {
public:
    BirthDateWindow(AppContext&, Forms&) {}
    void calendarBirthDatePicked(const QString& birthDate, const QString& age) override {
        texts << birthDate << age;
    }
    QStringList texts;
};

// Turns a day of the month now shown into its cell index, so tests need not know the weekday the
// month starts on.
int cellOf(const frmCal& cal, int day) {
    return cal.shownMonth().cellOfDay(day);
}
} // namespace

TEST_F(ScheduleWindow, CalendarOpensOnItsDateWithColoursAndMarksToday) {
    // June 3 carries both a practice and a game; its colour is expected to be the practice colour.
    load({aGame(1).on(2004, 6, 3).practice(), aGame(2).on(2004, 6, 3), aGame(3).on(2004, 6, 12)});
    context.team.CalendarDate = QDateTime(QDate(2004, 6, 20), QTime(9, 30));
    frmCal& cal = forms.get<frmCal>();
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("June 2004"));
    EXPECT_EQ(cal.hscrDate->value(), 6 + 12 * 100);
    EXPECT_EQ(cal.dayBackground(cellOf(cal, 3)), frmCal::kPracticeDay);
    EXPECT_EQ(cal.dayBackground(cellOf(cal, 12)), frmCal::kGameDay);
    // The first cell holds no June day, so it is disabled.
    EXPECT_FALSE(cal.pnlday[0]->isEnabled());
    EXPECT_EQ(cal.pnlday[std::size_t(cellOf(cal, 1))]->text(), QStringLiteral("1"));
    EXPECT_TRUE(cal.cmdprint->isEnabled());

    // Today jumps to the clock's June 10 without changing CalendarDate, which stays on the 20th.
    cal.cmdtoday_Click(); // the clock says June 10, 2004
    EXPECT_EQ(cal.dayBackground(cellOf(cal, 10)), frmCal::kToday);
    EXPECT_EQ(context.team.CalendarDate.date(), QDate(2004, 6, 20));
    // Scrolling one month away and back redraws June without the today mark.
    cal.hscrDate->setValue(cal.hscrDate->value() + 1);
    cal.hscrDate->setValue(cal.hscrDate->value() - 1);
    EXPECT_EQ(cal.dayBackground(cellOf(cal, 10)), frmCal::kPlainDay);
}

TEST_F(ScheduleWindow, CalendarTodayBeyondTheOldEndOfTheRange) {
    load({});
    // Today in 2031 must still be reachable from a calendar opened in 2019, with the whole of
    // February shown.
    fakes.clock->set(QDateTime(QDate(2031, 2, 14), QTime(8, 0)));
    context.team.CalendarDate = QDateTime(QDate(2019, 12, 1), QTime(0, 0));
    frmCal& cal = forms.get<frmCal>();
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("December 2019"));
    cal.cmdtoday_Click();
    EXPECT_EQ(cal.panel3d2->text(), QStringLiteral("February 2031"));
    EXPECT_TRUE(cal.pnlday[std::size_t(cellOf(cal, 28))]->isEnabled());
    EXPECT_EQ(cal.dayBackground(cellOf(cal, 14)), frmCal::kToday);
}

TEST_F(ScheduleWindow, CalendarPickWritesTheGameDate) {
    load(twoGames());
    frmSchedule& w = open();
    // Command5 opens the calendar to pick the game date.
    w.Command5_Click();
    frmCal* cal = forms.ifLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    cal->pnlDay_Click(cellOf(*cal, 5)); // June 2004, the month of the team load
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("Jun. 05, 2004"));
    EXPECT_EQ(pending(), 1);
    // The pick also moves CalendarDate to that day at midnight.
    EXPECT_EQ(context.team.CalendarDate, QDateTime(QDate(2004, 6, 5), QTime(0, 0)));
}

TEST_F(ScheduleWindow, ViewCalendarPickSelectsTheRowOnOrAfterTheDay) {
    load(twoGames());
    frmSchedule& w = open();
    // Command2 opens the calendar to view the schedule.
    w.Command2_Click();
    frmCal* cal = forms.ifLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    // One step back on the scroll bar shows May 2004.
    cal->hscrDate->setValue(cal->hscrDate->value() - 1); // May 2004
    cal->pnlDay_Click(cellOf(*cal, 2));
    // May 2 has no game, so the first row on or after it, the June 1 game in row 1, is selected
    // and the jump is marked done.
    EXPECT_EQ(w.lstSchedule->currentRow(), 1);
    EXPECT_EQ(context.session.FormState, CalendarJumpDone);
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("Jun. 01, 2004"));
}

TEST_F(ScheduleWindow, CalendarPicksForBirthDatePrintingAndNoCaller) {
    load({});
    auto* team = new BirthDateWindow(context, forms);
    // The window is registered with Forms under the object name frmTeam; the birth-date pick below
    // reaches it.
    team->setObjectName(QStringLiteral("frmTeam"));
    forms.adopt(*team);

    context.session.FormState = CalendarForBirthDate;
    frmCal* cal = &forms.get<frmCal>();
    // June 11 is one day after the clock's date, so the age comes back as "-1" alongside the long
    // date.
    cal->pnlDay_Click(cellOf(*cal, 11)); // tomorrow
    EXPECT_EQ(team->texts, (QStringList{"June 11, 2004", "-1"}));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    context.session.SavedFormState = Defensive;
    context.session.FormState = CalendarPrintSchedule;
    cal = &forms.get<frmCal>();
    const QDateTime before = context.team.CalendarDate;
    // In print mode a day click leaves CalendarDate unchanged.
    cal->pnlDay_Click(cellOf(*cal, 2));
    EXPECT_EQ(context.team.CalendarDate, before);
    cal->Command3D1_Click();
    EXPECT_EQ(context.session.FormState, Defensive);
    // Closing brings back the saved state and clears SavedFormState to 0.
    EXPECT_EQ(context.session.SavedFormState, 0);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    context.session.FormState = CalendarViewSchedule; // an empty schedule: only the date changes
    cal = &forms.get<frmCal>();
    // In view mode with no games, the click only moves CalendarDate; the mode stays and the
    // calendar stays open.
    cal->pnlDay_Click(cellOf(*cal, 3));
    EXPECT_EQ(context.team.CalendarDate.date(), QDate(2004, 6, 3));
    EXPECT_EQ(context.session.FormState, CalendarViewSchedule);
    EXPECT_EQ(forms.ifLoaded<frmCal>(), cal);
    // The test created this window with new and no parent, so it deletes it.
    delete team;
}

TEST_F(ScheduleWindow, HtmlTriggersSaveThePageAndHandItToTheEmailDialog) {
    load(twoGames());
    frmSchedule& w = open();
    const QString page = folder.programFolder() + QStringLiteral("/Hawks-Schedule.htm");

    // The file dialog's answer is queued before each trigger, and the view question is answered
    // No.
    fakes.files->answers.push_back(page);
    prompts().expect(Prompts::Icon::Question, QStringLiteral("View"),
                     QStringLiteral("Would you like to view ") + page + QStringLiteral("?"), Prompts::Answer::No);
    w.Label14_Change();
    EXPECT_TRUE(QFileInfo::exists(page));
    EXPECT_EQ(context.session.ReportFile, page);

    // The e-mail request asks no view question and opens the dialog.
    context.session.EmailAfterSave = 1;
    fakes.files->answers.push_back(page);
    w.Label12_Change();
    EXPECT_EQ(context.session.ActiveManager, 2);
    EXPECT_NE(forms.ifLoaded<email2>(), nullptr);
}

TEST_F(ScheduleWindow, ListClickPromptWhoseSaveIsRefusedKeepsTheEntryShownWithItsEdits) {
    load(twoGames());
    frmSchedule& w = open();
    const auto before = onDisk();
    w.comteam->setEditText(QStringLiteral("Falcons"));
    // 99999 is outside the −32768 to 32767 range the save accepts.
    w.txtAScore->setText(QStringLiteral("99999"));
    prompts().expect(kSaveWarningTitle, kSaveChangesText, Answer::Yes);
    prompts().expect(kSaveWarningTitle, QStringLiteral("The team's score must be a number from -32768 to 32767."));
    // Yes to the save question meets the range message; the save is refused, the question is not
    // asked again, and row 0 stays shown with its edits and one pending change.
    w.lstSchedule->setCurrentRow(1);
    EXPECT_TRUE(prompts().allShown());
    EXPECT_EQ(prompts().shown.size(), 2u); // the question is not asked again
    ASSERT_EQ(onDisk().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(onDisk()[i].TeamScore, before[i].TeamScore);
    EXPECT_EQ(w.lstSchedule->currentRow(), 0);
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("May. 01, 2004"));
    EXPECT_EQ(w.comteam->currentText(), QStringLiteral("Falcons"));
    EXPECT_EQ(w.txtAScore->text(), QStringLiteral("99999"));
    EXPECT_EQ(pending(), 1);

    // Mended, the entry is saved where it was shown.
    w.txtAScore->setText(QStringLiteral("9"));
    prompts().expect(kSaveWarningTitle, kSaveChangesText, Answer::Yes);
    // With the score in range, the save goes into row 0, the entry that was shown, before June 1
    // is shown.
    w.lstSchedule->setCurrentRow(1);
    EXPECT_EQ(onDisk()[0].Opponent.trimmed(), QStringLiteral("Falcons"));
    EXPECT_EQ(onDisk()[0].TeamScore, 9);
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("Jun. 01, 2004"));
}

TEST_F(ScheduleWindow, DeleteFromAddAnotherLeavesAddModeSoSaveChangesTheEntryShown) {
    load(twoGames());
    frmSchedule& w = open();
    w.Cmdadd->click();
    w.calendarGameDatePicked(QDate(2004, 7, 4));
    prompts().expect(kAddAnotherTitle, kAddAnotherEntryText, Answer::Yes);
    w.Command1->click();
    ASSERT_TRUE(w.inAddMode());
    ASSERT_EQ(onDisk().size(), 3u);

    prompts().expect(kDeleteEntryTitle, kDeleteEntryText, Answer::Ok);
    // Deleting while in add mode after "add another" removes the entry shown and leaves add mode
    // on the May entry, with the save-changes command back.
    w.Command4->click();
    ASSERT_EQ(onDisk().size(), 2u);
    EXPECT_FALSE(w.inAddMode());
    EXPECT_TRUE(w.Command1->isHidden());
    EXPECT_FALSE(w.Command7->isHidden());
    EXPECT_TRUE(w.lstSchedule->isEnabled());
    EXPECT_EQ(w.txtdate->caption(), QStringLiteral("May. 01, 2004"));

    w.comteam->setEditText(QStringLiteral("Falcons"));
    // This save must change the May entry in place rather than append a copy of it.
    w.Command7->click();
    ASSERT_EQ(onDisk().size(), 2u) << "no copy of the entry shown is added";
    EXPECT_EQ(onDisk()[0].Opponent.trimmed(), QStringLiteral("Falcons"));
}

TEST_F(ScheduleWindow, CalendarF1OpensTheMainWindowsTopic) {
    load({});
    frmCal& cal = forms.get<frmCal>();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&cal, &f1);
    // F1 on the calendar is expected to open exactly help topic 405.
    EXPECT_EQ(fakes.help->topics, std::vector<int>{405});
}

namespace {

// The longest names the records hold, as a coach may well type them.
std::vector<ScheduleRecord> longNames() {
    const QString team = QStringLiteral("Northfield River Cats Baseball Club");
    return {aGame(1)
                .on(2004, 5, 1)
                .team(team)
                .against("Upper Valley North Harbor Hawks")
                .at("10:30 AM", "North Memorial Park Field 2")
                .score(7, 3),
            aGame(2)
                .on(2004, 6, 1)
                .team(team)
                .against("Lakeview Blue Jays Travel Team")
                .at("6:00 PM", "Riverside Municipal Stadium")
                .home()};
}

// Whether any pixel of `area` differs from `background`.
bool inked(const QImage& picture, const QRect& area, QRgb background) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != background)
                return true;
    return false;
}

} // namespace

// The list's rows keep their texts and columns; a column whose text fills
// it is drawn cut at its end, so that a blank's room stays before the next.
TEST_F(ScheduleWindow, AListColumnTooFullForItsNameIsCutWithAGapBeforeTheNext) {
    load(longNames());
    context.team.AdminRecs.Team = QStringLiteral("Northfield River Cats Baseball Club");
    frmSchedule& w = open();
    w.show();
    ASSERT_EQ(w.lstSchedule->count(), 2);
    // The item texts stay exactly as listFill made them; any cutting happens only in drawing.
    EXPECT_EQ(w.lstSchedule->item(0)->text(), w.listFill().ScheduleRows[0]) << "the rows' texts stay";
    EXPECT_TRUE(w.lstSchedule->item(0)->text().contains(
        QStringLiteral("Northfield River Cats Baseball Club at UNorth Memorial Park")));

    const QImage picture = w.lstSchedule->viewport()->grab().toImage();
    const double advance = QFontMetricsF(w.lstSchedule->font()).horizontalAdvance(QLatin1Char('0'));
    // Column 0 starts one pixel after the style's focus-frame margin.
    const int margin = w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w.lstSchedule) + 1;
    // Where each column starts: the header's captions stand over these.
    std::vector<double> starts;
    double at = margin;
    // Each column's width counts in "0" advances, so each start is the previous start plus width
    // times advance; e.g. a width of 10 at 7 pixels moves the next start 70 pixels on.
    for (int width : kScheduleColumnWidths) {
        starts.push_back(at);
        at += width * advance;
    }
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const QRect line = w.lstSchedule->visualItemRect(w.lstSchedule->item(row));
        // The background is sampled 2 pixels in from the row's right end.
        const QRgb background = picture.pixel(line.right() - 2, line.center().y());
        // Teams and location fill their columns; each still begins at its place
        // and leaves most of a character's room blank before the next column.
        for (std::size_t column : {std::size_t(2), std::size_t(3)}) {
            SCOPED_TRACE(column);
            const int start = int(std::lround(starts[column]));
            const int next = int(std::lround(starts[column + 1]));
            // The column's first character cell must be inked, so the text still begins at its
            // place.
            EXPECT_TRUE(inked(picture, QRect(start, line.top(), int(advance), line.height()), background));
            // The last three quarters of a character before the next column must stay blank, so a
            // full column cannot run into its neighbour.
            const int gap = int(advance * 0.75);
            EXPECT_FALSE(inked(picture, QRect(next - gap, line.top(), gap, line.height()), background))
                << "the column runs into the next";
        }
    }
}

TEST_F(ScheduleWindow, ALongTeamNameIsCutAtTheCaptionsEndClearOfTheWinsLabel) {
    load(twoGames());
    context.team.AdminRecs.Team = QStringLiteral("Northfield River Cats Baseball Club");
    frmSchedule& w = open();
    w.show();
    // The label's text keeps the full name; only the shown text is cut.
    EXPECT_EQ(w.Label5->text(), QStringLiteral("Schedule for ") + context.team.AdminRecs.Team.str());
    const QString shown = w.Label5->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Schedule for Northfield"))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(w.Label5->shownFont()).horizontalAdvance(shown), w.Label5->width());
    // The shown font must equal the label's font: the name is cut, not shrunk, to fit.
    EXPECT_EQ(w.Label5->shownFont(), w.Label5->font()) << "cut, not made smaller";
    QLabel* wins = nullptr;
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Wins"))
            wins = l;
    ASSERT_NE(wins, nullptr);
    // The cut caption must end left of the Wins label.
    EXPECT_LT(w.Label5->geometry().right(), wins->x());
}

// The opponent, time and location come from the entry with their trailing
// blanks: each box shows its text's start, also after a Tab passed through.
TEST_F(ScheduleWindow, TheEntrysBoxesShowTheStartOfTheirTextsAlsoAfterATab) {
    load(longNames());
    frmSchedule& w = open();
    w.show();
    // Rows 0, 1, 0 check both a first fill and a refill of each box.
    for (int row : {0, 1, 0}) {
        w.selectScheduleRow(row);
        for (QComboBox* box : {w.comteam, w.ctim, w.fieldname}) {
            SCOPED_TRACE(box->objectName().toStdString());
            QLineEdit* line = box->lineEdit();
            EXPECT_EQ(line->text(), box->currentText());
            EXPECT_EQ(line->cursorPosition(), 0);
            // Tabbing through a box on the way to Command3 must leave the cursor at 0 with nothing
            // selected, so the start of a long text stays shown.
            ASSERT_TRUE(tabThrough(*line, *w.Command3));
            EXPECT_EQ(line->cursorPosition(), 0);
            EXPECT_FALSE(line->hasSelectedText());
        }
    }
    EXPECT_TRUE(w.comteam->currentText().startsWith(QStringLiteral("Upper Valley North Harbor Hawks ")));
    // Selecting rows and passing through the boxes must not count as an edit.
    EXPECT_EQ(pending(), 0) << "passing through changes nothing";
}
