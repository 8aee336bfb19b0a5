#pragma once

#include <QString>

namespace dv {

// What the team graph's caption is made of: the Stats Manager's game, date
// and time, the graph's own game list item and the Game Filter's description.
struct TeamGraphCaptionParts {
    qint16 formState = 0;
    QString cboGameText;
    QString Ldate;
    QString Ltime;
    int cb1Index = -1;
    QString filterDescription;
};

// "Batting Stats for  <game>  <date>[ at <time>]", or for the Game Filter
// item "Batting Stats - <description>"; "Fielding" outside batting mode.
QString teamGraphCaption(const TeamGraphCaptionParts& parts);

// The caption the Game Filter's Apply gives the team graph.
QString filterAppliedCaption(qint16 formState, const QString& description);

} // namespace dv
