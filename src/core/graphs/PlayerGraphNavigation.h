#pragma once

#include <QString>

namespace dv {

struct Session;

// The player graph's caption as it opens: the game or Game Filter that its
// figures come from in batting mode, all games in fielding mode.
QString playerGraphCaption(bool defensive, const QString& gameText, const QString& gameDate,
                           const QString& gameTime);

// The caption after the window switched modes.
QString playerGraphCaptionAfterSwitch(bool defensive);

// The statistic drawn first: the one handed over, but fielding mode has
// nothing below put outs.
int firstPlayerStatistic(int statIndex, bool defensive);

// The statistic drawn after a mode switch.
int statisticAfterModeSwitch(int statIndex, bool defensive, int keepStatIndex);

// The option selected as the window opens: the player handed over (the
// first when none was), else the first.
int openingPlayerOption(Session& session);

// The player shown after a choice of option `index`. The opening's choice
// takes a pending hand-over whole and clears it; a later click shows the
// player clicked and leaves the hand-over to whoever set it. Never outside
// 1 to playerCount.
int choosePlayer(int index, bool fromOpening, Session& session, int playerCount);

} // namespace dv
