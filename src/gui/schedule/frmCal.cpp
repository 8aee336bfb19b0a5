/*
 * A frameless date-picker tool window that shows one month as a grid of day cells, with a scroll
 * bar stepping month by month and Today, Cancel and print buttons. Form_Load opens on the team's
 * stored CalendarDate, or on today. Each change of the scroll value rebuilds captions and colours
 * through hscrDate_Change, and every colour is also recorded in m_background. A release on an
 * enabled cell becomes pnlDay_Click, which asks calendarPickAction what the session's FormState
 * wants and hands the date to the loaded schedule, birth-date or filter window. The window closes
 * itself when another window takes the activation, except while printing.
 */
#include "gui/schedule/frmCal.h"

#include "core/schedule/ScheduleDates.h"
#include "core/store/LoadTeam.h"
#include "gui/schedule/frmSchedule.h"
#include "gui/windows/ActivationKeeper.h"
#include "gui/windows/BirthDateTarget.h"
#include "gui/windows/DialogKeys.h"
#include "gui/windows/FilterDateTarget.h"
#include "gui/windows/Forms.h"
#include "gui/windows/TwipsLayout.h"
#include "gui/windows/WindowHelpers.h"
#include "render/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

using dv::twipsToPixels;

// Cell backgrounds. shownSheet maps them back to practice, game or plain marks, so a cell in
// kToday prints as plain.
const QColor frmCal::kPlainDay(255, 255, 192);
const QColor frmCal::kPracticeDay(0, 255, 255);
const QColor frmCal::kGameDay(0, 255, 0);
const QColor frmCal::kToday(255, 0, 0);

namespace {

// Sets the object name and twips geometry in one call; the day cells are renamed afterwards with
// their index.
void place(QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QLatin1String(name));
    placeTwips(w, left, top, width, height);
}

} // namespace

frmCal::frmCal(dv::AppContext& context, Forms& forms) : m_context(context), m_forms(forms) {
    setObjectName(QStringLiteral("frmCal"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    resize(twipsToPixels(2160), twipsToPixels(3360));

    Frame1 = new QFrame(this);
    place(Frame1, "Frame1", 60, -30, 2025, 435);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel3d2 = new QLabel(Frame1);
    place(panel3d2, "panel3d2", 60, 150, 1935, 225);
    panel3d2->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral(" S    M    T    W    T    F    S"), this);
    place(Label1, "Label1", 60, 480, 1995, 195);
    Label1->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    // Cells run seven to a row from the top left: cell 9 is column 2 of row 1, placed at left 30 +
    // 600 = 630 and top 720 + 270 = 990 twips.
    for (int i = 0; i < dv::kCalendarCells; ++i) {
        auto* cell = new QLabel(this);
        place(cell, "pnlday", 30 + 300 * (i % 7), 720 + 270 * (i / 7), 285, 255);
        cell->setObjectName(QStringLiteral("pnlday(%1)").arg(i));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        // Each cell's mouse events reach eventFilter, which maps the cell back to its index.
        cell->installEventFilter(this);
        pnlday[std::size_t(i)] = cell;
        setBackground(i, kPlainDay);
    }
    hscrDate = new QScrollBar(Qt::Horizontal, this);
    place(hscrDate, "hscrDate", 630, 2100, 1455, 240);
    hscrDate->setRange(dv::kCalendarScrollMin, dv::kCalendarScrollMax);
    hscrDate->setSingleStep(1);
    hscrDate->setPageStep(12);
    // Because the bar starts at its maximum, a stored month whose value is the maximum fires no
    // valueChanged in Form_Load.
    hscrDate->setValue(dv::kCalendarScrollMax);
    cmdtoday = new QPushButton(QStringLiteral("Today"), this);
    place(cmdtoday, "cmdtoday", 30, 2370, 1095, 255);
    Command3d1 = new QPushButton(QStringLiteral("Cancel"), this);
    place(Command3d1, "Command3d1", 1110, 2370, 1005, 255);
    cmdprint = new QPushButton(QStringLiteral("Print Month Schedule"), this);
    place(cmdprint, "cmdprint", 30, 2760, 2085, 255);

    connect(hscrDate, &QScrollBar::valueChanged, this, [this] { hscrDate_Change(); });
    connect(cmdtoday, &QPushButton::clicked, this, [this] { cmdtoday_Click(); });
    connect(Command3d1, &QPushButton::clicked, this, [this] { Command3D1_Click(); });
    connect(cmdprint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    DialogKeys::install(*this).setCancel(Command3d1);

    Form_Load();
    // Not in the task bar: behind the main window, nobody would find it.
    ActivationKeeper::returnOnClose(*this);
    keepInFrontOfMainWindow(*this, m_forms);
}

void frmCal::Form_Load() {
    // In the view-schedule and print-schedule states the window is cut to 3105 twips high.
    const qint16 code = m_context.session.FormState;
    if (code == dv::CalendarViewSchedule || code == dv::CalendarPrintSchedule)
        resize(width(), twipsToPixels(3105));
    // When the available area is empty, the window keeps its position.
    if (const QRect available = m_context.screen().availableGeometry(); !available.isEmpty())
        move(available.center() - rect().center());

    QDateTime shown = m_context.team.CalendarDate;
    if (!shown.isValid())
        shown = m_context.clock().now();
    m_month = dv::CalendarMonth::containing(shown.date());
    const int value = dv::calendarScrollValue(m_month.year, m_month.month);
    // setValue emits valueChanged only on a real change, so when the bar already holds the stored
    // month's value, the rebuild is called directly.
    if (hscrDate->value() == value) {
        hscrDate_Change();
    } else {
        hscrDate->setValue(value);
    }
}

// The colour is kept in m_background as well as in the style sheet, because shownSheet and
// dayBackground read it back from there.
void frmCal::setBackground(int cell, const QColor& colour) {
    m_background[std::size_t(cell)] = colour;
    pnlday[std::size_t(cell)]->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid black; color: rgb(0, 0, 128); background-color: %1; }")
            .arg(colour.name()));
}

void frmCal::hscrDate_Change() {
    // The whole grid is rebuilt. Every cell is made visible and gets its day number or an empty
    // caption. A cell outside the month is disabled, which also stops eventFilter from treating it
    // as a pick.
    m_month = dv::CalendarMonth::fromScrollValue(hscrDate->value());
    panel3d2->setText(dv::formatMonthCaption(m_month.year, m_month.month));
    const auto colours = dv::calendarDayColours(m_month, m_context.team.ScheduleRecs);
    for (int i = 0; i < dv::kCalendarCells; ++i) {
        QLabel* cell = pnlday[std::size_t(i)];
        cell->setVisible(true);
        const int day = m_month.dayInCell(i);
        cell->setText(day == 0 ? QString() : QString::number(day));
        cell->setEnabled(day != 0);
        switch (colours[std::size_t(i)]) {
        case dv::CalendarDayColour::Plain:
            setBackground(i, kPlainDay);
            break;
        case dv::CalendarDayColour::Practice:
            setBackground(i, kPracticeDay);
            break;
        case dv::CalendarDayColour::Game:
            setBackground(i, kGameDay);
            break;
        }
    }
}

void frmCal::cmdtoday_Click() {
    const QDate today = m_context.clock().today();
    const dv::CalendarMonth month = dv::CalendarMonth::containing(today);
    // setValue clamps to the bar's range, so a date outside it leaves another month shown, and the
    // check below then skips the highlight.
    hscrDate->setValue(dv::calendarScrollValue(month.year, month.month)); // rebuilds only on a change
    if (m_month.year != today.year() || m_month.month != today.month())
        return;
    // The today cell is painted after any rebuild, so its practice or game colour gives way to
    // kToday until the next rebuild.
    setBackground(m_month.cellOfDay(today.day()), kToday);
}

void frmCal::pnlDay_Click(int Index) {
    // Indices out of range and blank cells are ignored before any state changes.
    if (Index < 0 || Index >= dv::kCalendarCells || m_month.dayInCell(Index) == 0)
        return;
    dv::Session& s = m_context.session;
    dv::TeamStore& team = m_context.team;
    const dv::CalendarPickAction action =
        dv::calendarPickAction(s.FormState, team.ScheduleCount(), s.CalendarTarget);
    // Ignore returns before CalendarDate is written. Every other action stores the pick, so the
    // next Form_Load opens on the picked month.
    if (action == dv::CalendarPickAction::Ignore)
        return;
    const QDate picked = m_month.dateOfCell(Index);
    team.CalendarDate = QDateTime(picked, QTime(0, 0));

    switch (action) {
    case dv::CalendarPickAction::Ignore:
    case dv::CalendarPickAction::StayOpen:
        return;
    // The row is looked up in the schedule records and FormState becomes CalendarJumpDone. The
    // calendar then hides before the schedule window, if loaded, selects that row.
    case dv::CalendarPickAction::JumpInSchedule: {
        const int row = dv::viewCalendarRow(team.ScheduleRecs, picked);
        s.FormState = dv::CalendarJumpDone;
        hide();
        if (frmSchedule* schedule = m_forms.ifLoaded<frmSchedule>())
            schedule->selectScheduleRow(row);
        close();
        return;
    }
    case dv::CalendarPickAction::GameDate:
        if (frmSchedule* schedule = m_forms.ifLoaded<frmSchedule>())
            schedule->calendarGameDatePicked(picked);
        break;
    case dv::CalendarPickAction::BirthDate: {
        const QString birth = dv::formatBirthDate(picked);
        // An age that cannot be computed is sent as an empty string next to the formatted birth
        // date.
        const auto age = dv::ComputeAge(birth, m_context.clock().today());
        if (auto* target = m_forms.ifLoaded<BirthDateTarget>())
            target->calendarBirthDatePicked(birth, age ? QString::number(*age) : QString());
        break;
    }
    case dv::CalendarPickAction::FilterDate: {
        const int target = s.CalendarTarget;
        // FilterDateChanged depends only on whether the target was 1. CalendarTarget is cleared
        // before the filter window is told, so the target passed on is the saved copy.
        s.FilterDateChanged = target == 1 ? 5 : 10;
        s.CalendarTarget = 0;
        if (auto* filter = m_forms.ifLoaded<FilterDateTarget>())
            filter->calendarFilterDatePicked(target, dv::formatScheduleDate(picked));
        break;
    }
    case dv::CalendarPickAction::CloseOnly:
        break;
    }
    // GameDate, BirthDate, FilterDate and CloseOnly all reach this point and close the calendar.
    close();
}

// Builds the print sheet from what is on screen: the month caption, and for each cell its caption
// and a mark taken from its recorded background.
dv::CalendarSheet frmCal::shownSheet() const {
    dv::CalendarSheet sheet;
    sheet.monthCaption = panel3d2->text();
    for (std::size_t i = 0; i < pnlday.size(); ++i) {
        sheet.dayCaptions[i] = pnlday[i]->text();
        const QColor& colour = m_background[i];
        sheet.dayMarks[i] = colour == kPracticeDay ? dv::CalendarDayColour::Practice
                            : colour == kGameDay   ? dv::CalendarDayColour::Game
                                                   : dv::CalendarDayColour::Plain;
    }
    return sheet;
}

dv::PrintJob::Result frmCal::cmdPrint_Click() {
    // The printer dialog takes the activation; the calendar stays open for it.
    m_printing = true;
    // The sheet comes from the window, while the admin and schedule records come from the team
    // store.
    const dv::PrintJob::Result result =
        dv::PrintMonthCalendar(m_context.platform, dv::Asker(this), shownSheet(), m_context.team.AdminRecs,
                               m_context.team.ScheduleRecs);
    m_printing = false;
    // The calendar is there to print months: back in front after each.
    if (isVisible())
        ActivationKeeper::hold(*this);
    return result;
}

void frmCal::Command3D1_Click() {
    close();
}

bool frmCal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // Only a release inside an enabled cell's own rect counts, so pressing a day and dragging
        // off it picks nothing; a counted release is consumed.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < dv::kCalendarCells; ++i) {
            QLabel* cell = pnlday[std::size_t(i)];
            if (watched == cell && cell->isEnabled() && cell->rect().contains(mouse->position().toPoint())) {
                pnlDay_Click(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCal::changeEvent(QEvent* event) {
    // Like every dialog, the calendar goes away when another window takes over.
    if (event->type() == QEvent::ActivationChange) {
        // m_wasActive keeps the window from closing on deactivations that arrive before it was
        // first activated.
        if (isActiveWindow()) {
            m_wasActive = true;
        } else if (m_wasActive && isVisible() && !m_printing) {
            ActivationKeeper::handedAway(*this, [this] { close(); });
        }
    }
    QWidget::changeEvent(event);
}

void frmCal::keyPressEvent(QKeyEvent* event) {
    // A window of its own: the main window's F1 does not reach it, so it
    // opens the main window's topic itself.
    if (event->key() == Qt::Key_F1) {
        m_context.help().showTopic(dv::Asker(this), 405);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Hands the form state back through the schedule helper on every close, whether it comes from a
// pick, Cancel or loss of activation.
void frmCal::Form_Unload() {
    dv::Session& s = m_context.session;
    dv::giveBackFormStateAfterPrintSchedule(s);
}

void frmCal::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
