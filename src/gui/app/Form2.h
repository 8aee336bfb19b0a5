#pragma once

#include "core/session/AppContext.h"

#include <QWidget>

class Forms;
class QLabel;
class QTimer;

// The splash window, the first window of the program. One second after it
// loads, Timer2 loads the last team and gives the main window its caption;
// after three, Timer1 shows the main window and closes the splash. Timer2's
// work may ask the coach something (a setting that cannot be saved, a team
// that cannot open) for as long as he takes: Timer1's work then waits until
// Timer2's is done, so the main window follows the team's load, never
// precedes it.
//
// The program refuses a second instance before this window exists (see
// main.cpp): that check may read or write nothing, and so comes first.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(dv::AppContext& context, Forms& forms);

    void Timer2_Timer();
    void Timer1_Timer();

    QLabel* Image1;
    QTimer* Timer1;
    QTimer* Timer2;

private:
    void Form_Load();
    // Timer2's work: the output folders, then the last team.
    void loadLastTeam();

    dv::AppContext& m_context;
    Forms& m_forms;
    bool m_loadingTeam = false;
    bool m_showMainWindowWhenLoaded = false;
};
