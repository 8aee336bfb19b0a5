#pragma once

// What the windows below the main window may ask of it. The main window is
// the top of the house and knows every window; the others reach it only
// through this, so no window looks another's menus up by name and no
// subsystem's window has to include another's to open it.
class MainWindowServices {
public:
    enum class WindowItem { Main, Team, Schedule, Lineup, Stats };

    virtual ~MainWindowServices() = default;

    // The HTML Reports/Graphs menu, which acts on the manager in front.
    virtual void setHtmlMenuVisible(bool visible) = 0;
    // The check mark of a Window menu item.
    virtual void setWindowItemChecked(WindowItem item, bool checked) = 0;
    // Shows the calendar date picker; the caller set FormState for it.
    virtual void showCalendar() = 0;
    // Opens the team graph anew, on the game SelectedGameIndex names.
    virtual void showTeamGraph() = 0;
    // Opens the player graph anew, on the game SelectedGameIndex names.
    virtual void showPlayerGraph() = 0;
    // Shows the Print Stats dialog for what the Stats Manager shows.
    virtual void showPrintStats() = 0;
    // Shows the Game Filter in front, loading it when it is not.
    virtual void showGameFilter() = 0;
};
