#pragma once

#include "core/schedule/CalendarMonth.h"
#include "core/schedule/MonthCalendarPrintout.h"
#include "core/session/AppContext.h"

#include <QColor>
#include <QWidget>

#include <array>

class Forms;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// The date picker of every manager: one month of day cells, moved month by
// month with the scroll bar. A click on a day hands the date to whoever
// opened the calendar, as FormState says.
class frmCal : public QWidget {
    Q_OBJECT
public:
    frmCal(dv::AppContext& context, Forms& forms);

    void hscrDate_Change();
    void pnlDay_Click(int Index);
    void cmdtoday_Click();
    void Command3D1_Click();
    // Prints the month as the window shows it; the window stays as it is.
    dv::PrintJob::Result cmdPrint_Click();
    dv::CalendarSheet shownSheet() const;

    QColor dayBackground(int cell) const { return m_background[std::size_t(cell)]; }
    const dv::CalendarMonth& shownMonth() const { return m_month; }

    QFrame* Frame1;
    QLabel* panel3d2;
    QLabel* Label1;
    std::array<QLabel*, dv::kCalendarCells> pnlday{};
    QScrollBar* hscrDate;
    QPushButton* cmdtoday;
    QPushButton* Command3d1;
    QPushButton* cmdprint;

    static const QColor kPlainDay;
    static const QColor kPracticeDay;
    static const QColor kGameDay;
    static const QColor kToday;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void setBackground(int cell, const QColor& colour);

    dv::AppContext& m_context;
    Forms& m_forms;
    dv::CalendarMonth m_month;
    std::array<QColor, dv::kCalendarCells> m_background{};
    bool m_wasActive = false;
    bool m_printing = false;
};
