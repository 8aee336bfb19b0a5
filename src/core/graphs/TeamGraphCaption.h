#pragma once

#include <QString>

namespace dv {

// What the team graph's caption is made of: the game the Stats Manager's
// grid holds with its date and time, or whether it holds the Game Filter
// totals, and the filter's description.
struct TeamGraphCaptionParts {
    bool defensive = false;
    QString gameText;
    QString Ldate;
    QString Ltime;
    bool filterTotals = false;
    QString filterDescription;
};

// "Batting Stats for  <game>  <date>[ at <time>]", or over the Game Filter
// totals "Batting Stats - <description>"; "Fielding" outside batting mode.
QString teamGraphCaption(const TeamGraphCaptionParts& parts);

// The caption the Game Filter's Apply gives the team graph.
QString filterAppliedCaption(bool defensive, const QString& description);

} // namespace dv
