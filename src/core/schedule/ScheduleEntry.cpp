/*
 * Turns the Schedule Manager's typed editor fields into a schedule record. leadingNumber takes the
 * number a text starts with, and parseScoreBox rounds it and checks the 16-bit range. buildEntry
 * checks both scores before it writes any field of the target, so a refused entry leaves the
 * record untouched.
 */
#include "core/schedule/ScheduleEntry.h"

#include "core/schedule/ScheduleDates.h"
#include "core/store/OleDate.h"

#include <cmath>
#include <limits>

namespace dv {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading number of a text, the way a typed box is read: sign, digits,
// a decimal part and an exponent; whatever follows is ignored.
double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype begin = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    QString number = text.mid(begin, end - begin);
    if (number.startsWith(QLatin1Char('+')))
        number.remove(0, 1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A span the conversion still refuses becomes infinity, which parseScoreBox then rejects as
    // out of range.
    if (!ok)
        return std::numeric_limits<double>::infinity();
    return value;
}

} // namespace

std::optional<qint16> parseScoreBox(const QString& text) {
    // Example: '12.5' becomes 12 and '13.5' becomes 14.
    const double value = std::nearbyint(leadingNumber(text)); // the default mode rounds halves to even
    if (!std::isfinite(value) || value < -32768.0 || value > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(value);
}

Status buildEntry(const ScheduleEditorInput& input, ScheduleRecord& target) {
    qint16 teamScore = ScheduleRecord::NoScoreMark;
    qint16 opponentScore = ScheduleRecord::NoScoreMark;
    // Two empty boxes store NoScoreMark for both scores; once either box holds text, an empty
    // other box reads as 0.
    if (!input.teamScoreText.isEmpty() || !input.opponentScoreText.isEmpty()) {
        const auto team = parseScoreBox(input.teamScoreText);
        if (!team)
            return Status::failure(QStringLiteral("The team's score must be a number from -32768 to 32767."));
        const auto opponent = parseScoreBox(input.opponentScoreText);
        if (!opponent)
            return Status::failure(
                QStringLiteral("The opponent's score must be a number from -32768 to 32767."));
        teamScore = *team;
        opponentScore = *opponent;
    }

    target.Team = input.team;
    target.TeamScore = teamScore;
    target.OpponentScore = opponentScore;
    target.HomeGame = input.home ? 1 : 0;
    const QDate date = parseScheduleDate(input.dateText);
    // An unreadable or empty date text leaves the stored date and its type code as they were.
    if (date.isValid()) {
        target.GameDateType = kOleDateTypeCode;
        target.GameDate = dateToOle(date);
    }
    target.Opponent = input.opponent;
    target.Location = input.location;
    target.GameTime = input.time;
    target.DefaultWin = input.defaultWin ? 1 : 0;
    // With both default flags set, only the win is kept.
    target.DefaultLoss = (!input.defaultWin && input.defaultLoss) ? 1 : 0;
    target.EntryType = (input.entryType >= 1 && input.entryType <= 4) ? input.entryType : 0;
    target.blankReservedText();
    return Status::success();
}

} // namespace dv
