#pragma once

#include "core/backup/TeamTransfer.h"
#include "gui/widgets/BusyCursor.h"
#include "gui/windows/TwipsLayout.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

// The progress of a backup or restore shown in its dialog: the bar l11
// grows to its full width, the list's current item follows the run, the
// status line names the team.
class TransferBar : public dv::TransferProgress {
public:
    TransferBar(QLabel& bar, QListWidget& list, QLineEdit& status);

    void advance(int item, int count) override;
    void current(int item) override;
    void status(const QString& text) override;

private:
    QLabel& m_bar;
    QListWidget& m_list;
    QLineEdit& m_status;
    int m_fullWidth;
};

// The list's texts and which of them are selected.
dv::TransferRequest transferRequest(const QString& folder, const QListWidget& list);
