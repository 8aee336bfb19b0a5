#pragma once

#include "core/common/PrintFrame.h"
#include "core/session/AppContext.h"

#include <QWidget>

#include <array>

class Forms;
class GraphDialogOwner;
class QFrame;
class QPushButton;
class QRadioButton;

// The Print Graph dialog: prints the graph of the window that opened it on
// a page, or has that window save it as an image file.
class frmsavegraph : public QWidget {
    Q_OBJECT
public:
    frmsavegraph(dv::AppContext& context, Forms& forms);

    void Option1_Click(int index);
    void cmdPrint_Click();
    void cmdCancel_Click();
    // The printed page of the owning graph; the dialog closes afterwards.
    dv::PrintJob::Result PrintGraph();

    QFrame* Frame1;
    std::array<QRadioButton*, 2> Option1{};
    QPushButton* cmdPrint;
    QPushButton* cmdCancel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The graph window that opened the dialog, while it is open.
    GraphDialogOwner* owner() const;

    dv::AppContext& m_context;
    Forms& m_forms;
};
