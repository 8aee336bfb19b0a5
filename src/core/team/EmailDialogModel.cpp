/*
 * Builds the e-mail dialog's recipient rows from the team's admin record and roster, and turns the
 * checked rows into addresses. The constructor fills the rows once: three coach rows first, then
 * one row per player, and heightTwips relies on that order when it subtracts 3. Because setChecked
 * never checks a row without an address, the chosen addresses, the recipients text and the mailto
 * text all come from the same checked rows. composeEmail then hands them on according to the
 * caller: from the Team Manager they go to the desktop shell as a mailto link, and from any other
 * caller to the mail service as a message with the report file attached.
 */
#include "core/team/EmailDialogModel.h"

#include "core/common/Names.h"
#include "core/store/FixedText.h"

#include <QUrl>

namespace dv {

namespace {
// These are the caller codes passed as activeManager. Any value other than 2 or 4 gets the default
// captions, and only 1 takes the mailto path.
constexpr qint16 kTeamManager = 1;
constexpr qint16 kScheduleManager = 2;
constexpr qint16 kStatsManager = 4;

// A field the Team Manager never saved holds NULs, which are no name and
// no address.
QString fieldText(const QString& field) {
    // For a field holding "Smith" followed by NULs, only "Smith" is kept. A field without a NUL is
    // trimmed whole.
    const qsizetype nul = field.indexOf(QChar(0));
    return trimBlanks(nul < 0 ? field : field.left(nul));
}
} // namespace

EmailDialogModel::EmailDialogModel(const TeamStore& team, qint16 activeManager) : m_caller(activeManager) {
    const AdminRecord& a = team.AdminRecs;
    m_rows.push_back({fieldText(a.HeadCoach), fieldText(a.HeadCoachEmail)});
    m_rows.push_back({fieldText(a.AssistCoach1), fieldText(a.AssistCoach1Email)});
    m_rows.push_back({fieldText(a.AssistCoach2), fieldText(a.AssistCoach2Email)});
    // The player rows follow the roster's order, so row 3 + k is player k.
    for (const PlayerRecord& p : team.Players)
        m_rows.push_back(
            {PlayerDisplayName(fieldText(p.FirstName), fieldText(p.LastName)), fieldText(p.Email)});
}

QString EmailDialogModel::composeCaption() const {
    switch (m_caller) {
    case kScheduleManager:
        return QStringLiteral("email Schedule");
    case kStatsManager:
        return QStringLiteral("email Stats");
    default:
        return QStringLiteral("&Compose email");
    }
}

QString EmailDialogModel::previewCaption() const {
    switch (m_caller) {
    case kScheduleManager:
        return QStringLiteral("Preview Schedule");
    case kStatsManager:
        return QStringLiteral("Preview Stats");
    default:
        return QStringLiteral("&Preview Schedule");
    }
}

bool EmailDialogModel::previewVisible() const {
    return m_caller == kScheduleManager || m_caller == kStatsManager;
}

int EmailDialogModel::heightTwips() const {
    // With 8 players the height is (8 + 5) * 285 = 3705. With 4 players or fewer it stays at the
    // design height of 2220.
    const int players = int(m_rows.size()) - 3;
    return players >= 5 ? (players + 5) * kRowHeight : kDesignHeight;
}

void EmailDialogModel::setChecked(int row, bool on) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    EmailRecipientRow& r = m_rows[size_t(row)];
    // Unchecking always takes effect. Checking a row without an address leaves it unchecked.
    r.checked = on && r.enabled();
}

bool EmailDialogModel::composeEnabled() const {
    for (const EmailRecipientRow& r : m_rows)
        if (r.checked)
            return true;
    return false;
}

QStringList EmailDialogModel::chosenAddresses() const {
    QStringList out;
    for (const EmailRecipientRow& r : m_rows)
        if (r.checked && !r.address.isEmpty())
            out << r.address;
    return out;
}

QString EmailDialogModel::recipientsText() const {
    QString out;
    for (const QString& a : chosenAddresses())
        out += a + QStringLiteral("; ");
    // Chopping one character removes the trailing blank, so "a; b; " becomes "a; b;". When nothing
    // is chosen the text stays empty.
    out.chop(1);
    return out;
}

QString EmailDialogModel::mailtoText() const {
    // Mail programs read "a; b" as one address: the mailto form separates
    // its addresses with commas, and a comma inside one is encoded.
    QStringList encoded;
    for (const QString& a : chosenAddresses())
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(a, "@!$'*+="));
    return QStringLiteral("mailto:") + encoded.join(QLatin1Char(','));
}

bool composeEmail(const EmailDialogModel& model, AppContext& context, const Asker& asker) {
    const QStringList addresses = model.chosenAddresses();
    if (addresses.isEmpty())
        return false;
    Session& session = context.session;
    // The list is stored in the session before either hand-off, so it is kept whether or not that
    // hand-off succeeds.
    session.EmailRecipients = model.recipientsText();
    if (model.caller() == kTeamManager) {
        Prompts& prompts = context.prompts();
        // The failure may come after the dialog has closed; its asker is
        // then empty.
        context.shell().open(model.mailtoText(), [&prompts, asker](const QString& cause) {
            prompts.tell(asker, Prompts::Icon::Warning, QString(),
                         QStringLiteral("No mail program could be started for these addresses: %1. "
                                        "Please set up a mail program on your desktop.")
                             .arg(cause));
        });
        // True here only means the hand-off has begun. Any failure arrives later through the
        // callback.
        return true;
    }
    // The schedule and statistics pages send the session's ReportFile with the chosen addresses.
    const MailMessage message{addresses, QString(), session.ReportFile};
    if (Status sent = context.mail().compose(message); !sent)
        context.prompts().tell(asker, Prompts::Icon::Warning, QString(),
                               sent.error() +
                                   QStringLiteral(" Please write the message in your mail program and "
                                                  "attach ") +
                                   session.ReportFile + QStringLiteral(" by hand."));
    // The result is true even when compose failed, since the failure has already been told. Only
    // an empty choice keeps the dialog open.
    return true;
}

} // namespace dv
