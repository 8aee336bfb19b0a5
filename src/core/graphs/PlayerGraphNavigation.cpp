/*
 * Helpers for the player graph window's caption, first statistic and chosen player. The player
 * helpers read and clear the Session's hand-over, held in KeepStatIndex and GraphPlayerIndex.
 */
#include "core/graphs/PlayerGraphNavigation.h"

#include "core/session/Session.h"

namespace dv {

namespace {
// Index 2 is the first statistic in the fielding table.
constexpr int kPutOuts = 2;
} // namespace

QString playerGraphCaption(bool defensive, const QString& gameText, const QString& gameDate,
                           const QString& gameTime) {
    if (defensive)
        return QStringLiteral("Fielding Stats for All Games");
    // A time never written holds NULs, which a caption would show.
    const QString time = QString(gameTime).remove(QChar(0));
    // The time, once its NULs are removed, adds " at " only when it is not blank.
    const QString at = time.trimmed().isEmpty() ? QString() : QStringLiteral(" at ") + time;
    return (QStringLiteral("Batting Stats for ") + gameText.trimmed() + QStringLiteral("  ") + gameDate + at)
        .trimmed();
}

QString playerGraphCaptionAfterSwitch(bool defensive) {
    return defensive ? QStringLiteral("Defensive Stats for All Games")
                     : QStringLiteral("Batting Stats for All Games");
}

int firstPlayerStatistic(int statIndex, bool defensive) {
    return defensive && statIndex < kPutOuts ? kPutOuts : statIndex;
}

int statisticAfterModeSwitch(int statIndex, bool defensive, int keepStatIndex) {
    // Switching to fielding resets to put outs unless a hand-over (KeepStatIndex 1) is pending.
    return !defensive || keepStatIndex == 1 ? statIndex : kPutOuts;
}

int openingPlayerOption(Session& session) {
    if (session.KeepStatIndex != 1)
        return 1;
    // A hand-over with no player takes the first and writes 1 back to the session.
    if (session.GraphPlayerIndex == 0)
        session.GraphPlayerIndex = 1;
    return session.GraphPlayerIndex;
}

int choosePlayer(int index, bool fromOpening, Session& session, int playerCount) {
    int shown = index;
    if (fromOpening && session.KeepStatIndex == 1) {
        shown = session.GraphPlayerIndex;
        session.KeepStatIndex = 0;
    }
    // With 10 players, a handed-over 12 shows player 1.
    if (shown < 1 || shown > playerCount)
        shown = 1;
    return shown;
}

} // namespace dv
