#pragma once

#include "core/session/AppContext.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dv {

// One recipient of the e-mail dialog: a coach or a player with the address
// kept for them. Only a row with an address can be chosen.
struct EmailRecipientRow {
    QString name;
    QString address;
    bool checked = false;

    bool enabled() const { return !address.isEmpty(); }
};

// What the e-mail dialog shows and does, apart from its widgets: the three
// coaches and then the players in roster order, the captions of its caller
// (1 Team Manager, 2 schedule page, 4 statistics page) and its height.
class EmailDialogModel {
public:
    static constexpr int kDesignHeight = 2220;
    static constexpr int kRowHeight = 285;

    EmailDialogModel(const TeamStore& team, qint16 activeManager);

    qint16 caller() const { return m_caller; }
    const std::vector<EmailRecipientRow>& rows() const { return m_rows; }

    QString composeCaption() const;
    QString previewCaption() const;
    bool previewVisible() const;

    // The dialog grows with the roster from five players on.
    int heightTwips() const;
    // Top of recipient box k (1 to rows): one row height below the one before.
    static int boxTop(int k) { return -180 + kRowHeight * k; }

    // A row without an address is never checked.
    void setChecked(int row, bool on);
    bool composeEnabled() const;

    // The chosen addresses in row order.
    QStringList chosenAddresses() const;
    // Each chosen address followed by ";", separated by a blank: "a; b;".
    QString recipientsText() const;
    // "mailto:" and the chosen addresses separated by commas, each
    // percent-encoded, so that an address holding "?", "&" or "," cannot add
    // fields or recipients to the message.
    QString mailtoText() const;

private:
    qint16 m_caller;
    std::vector<EmailRecipientRow> m_rows;
};

// Compose: hands the chosen addresses to the desktop's mail program, from
// the Team Manager as a mailto address, for a page as a message with the
// page (ReportFile) attached. EmailRecipients keeps the list. A hand-off
// that fails is reported. False when no address was chosen, and the dialog
// then stays open.
bool composeEmail(const EmailDialogModel& model, AppContext& context, const Asker& asker);

} // namespace dv
