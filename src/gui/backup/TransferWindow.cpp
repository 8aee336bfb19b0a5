/*
 * Reports transfer progress into existing widgets and builds a transfer request from a list.
 * TransferBar keeps the bar's laid-out width as full width, shrinks the bar to zero, then widens
 * it item by item.
 */
#include "gui/backup/TransferWindow.h"

#include "render/Twips.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

TransferBar::TransferBar(QLabel& bar, QListWidget& list, QLineEdit& status)
    : m_bar(bar), m_list(list), m_status(status), m_fullWidth(bar.width()) {
    m_bar.resize(0, m_bar.height());
}

void TransferBar::advance(int item, int count) {
    // A count below 1 is treated as 1. The item index is zero-based, so with a full width of 200,
    // item 1 of 4 gives 200*2/4 = 100.
    const int n = std::max(1, count);
    m_bar.resize(int(std::lround(double(m_fullWidth) * (item + 1) / n)), m_bar.height());
    m_bar.repaint();
}

void TransferBar::current(int item) {
    m_list.setCurrentRow(item, QItemSelectionModel::NoUpdate);
}

void TransferBar::status(const QString& text) {
    m_status.setText(text);
    m_status.repaint();
}

dv::TransferRequest transferRequest(const QString& folder, const QListWidget& list) {
    dv::TransferRequest request;
    request.folder = folder;
    // Copies each row's text and selected flag in row order, so index i means the same row in
    // both.
    for (int i = 0; i < list.count(); ++i) {
        request.items << list.item(i)->text();
        request.selected.push_back(list.item(i)->isSelected());
    }
    return request;
}
