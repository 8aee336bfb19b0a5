#pragma once

#include "gui/graphs/frmGDif.h"
#include "gui/graphs/playergraph.h"
#include "gui/reports/statprint.h"
#include "gui/schedule/frmCal.h"
#include "gui/stats/frmBatStats.h"
#include "gui/stats/frmFilter.h"
#include "gui/windows/Forms.h"
#include "gui/windows/MainWindowServices.h"

#include <map>

// The main window's services for tests that open a window without the main
// window: it opens what it is asked to and remembers the menu state it was
// given.
class StandInMainWindow : public MainWindowServices {
public:
    explicit StandInMainWindow(Forms& forms) : m_forms(forms) { m_forms.setMainWindow(this); }
    ~StandInMainWindow() override {
        if (m_forms.mainWindow() == this)
            m_forms.setMainWindow(nullptr);
    }

    void setHtmlMenuVisible(bool visible) override { htmlMenuVisible = visible; }
    void setWindowItemChecked(WindowItem item, bool checked) override { checkedItems[item] = checked; }
    void showCalendar() override { Forms::show(m_forms.get<frmCal>()); }
    void showTeamGraph() override { frmGDif::showAnew(m_forms); }
    void showPlayerGraph() override { playergraph::showAnew(m_forms); }
    void showPrintStats() override { Forms::show(m_forms.get<statprint>()); }
    void showGameFilter() override { frmFilter::showInFront(m_forms); }

    bool htmlMenuVisible = false;
    std::map<WindowItem, bool> checkedItems;

private:
    Forms& m_forms;
};
