#pragma once

#include "core/common/HtmlPageFile.h"
#include "core/session/AppContext.h"
#include "core/stats/StatColumn.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace dv {

class StatsGrid;

// What the statistics page shows: the Stats Manager's grid as it stands,
// one game or the Game Filter totals, in the mode shown.
struct StatsPage {
    struct Row {
        QString label;
        std::array<QString, kStatColumnCount> cells; // by StatCol
    };

    QString TeamName;
    QString gameText; // the game list's entry, as the list shows it
    bool gameFilter = false;
    bool defensive = false;
    QString Label7;
    QString Ldate;
    QString Ltime;
    QString Lhome;
    QString Laway;
    std::array<QString, kLineScoreCells> home; // innings 1 to 9, X, R, H, E
    std::array<QString, kLineScoreCells> away;
    std::vector<Row> rows; // the players, then the totals row
    int wins = 0;
    int losses = 0;
    int ties = 0;
};

// The page of what the grid shows, with the game list's text.
StatsPage statsPageFromGrid(const StatsGrid& grid, const QString& gameText, const QString& teamName);

// The page's title: the filter's description, or the game with its date and
// time, cleaned for a file name.
QString statsPageName(const StatsPage& page);
// What the Save dialog proposes: "OFF-" or "DEF-" and the page's title.
QString statsProposedName(const StatsPage& page);

// The whole page but its end.
void writeStatsPage(HtmlPageFile& file, const StatsPage& page, const QDateTime& now);

inline const QString kNoStatsSelected = QStringLiteral("No Stats Selected");

enum class StatsPageOutcome { NothingChosen, Written, Cancelled, Failed };

// Saves the page through the Save dialog; nothing (no page given) when no
// game and no filter is chosen, which is told. A written page is remembered
// as ReportFile and its folder as the output folder, then offered for
// viewing unless it was asked for by the e-mail command.
StatsPageOutcome SaveStatsHtml(AppContext& context, const Asker& asker, const std::optional<StatsPage>& page);

// The e-mail command's request: saves the page, then true when the e-mail
// dialog is to be shown with it (ActiveManager is then 4). A dialog
// cancelled is told as "No Stats Selected"; a page that could not be written
// was told already. Either way the request is over.
bool EmailStatsPage(AppContext& context, const Asker& asker, const std::optional<StatsPage>& page);

} // namespace dv
