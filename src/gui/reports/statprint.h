#pragma once

#include "core/common/PrintFrame.h"
#include "core/session/AppContext.h"

#include <QWidget>

#include <array>
#include <optional>

class Forms;
namespace dv {
class StatsView;
}
class QFrame;
class QPushButton;
class QRadioButton;

// The Print Stats dialog: the statistics sheet of what the Stats Manager
// shows, a blank worksheet, or the statistic definitions. It holds no data;
// each printout reads the Stats Manager as it stands when Print is clicked.
// It stays open after printing and closes when another window is activated.
class statprint : public QWidget {
    Q_OBJECT
public:
    statprint(dv::AppContext& context, Forms& forms);

    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    QPushButton* Command1 = nullptr; // Print
    QPushButton* Command2 = nullptr; // Exit

    // Runs the printout of the selected option; nothing when none is.
    // The result of the printout that ran, for the tests.
    std::optional<dv::PrintJob::Result> Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    // What the Stats Manager shows, loading it when it is not.
    const dv::StatsView* statsView() const;
    dv::PrintJob::Result PrintStatsSheet();
    dv::PrintJob::Result PrintBlankWorksheet();

    dv::AppContext& m_context;
    Forms& m_forms;
    // While a printout runs, its printer dialog holds the activation; after
    // it, the window manager may hand the activation to another window before
    // it comes back here.
    bool m_printing = false;
};
