#pragma once

#include "core/graphs/GraphComponent.h"
#include "core/platform/Asker.h"

#include <QString>

#include <functional>

namespace dv {

class FileDialogs;
class Prompts;
class Settings;

// The image kinds a graph is written as, named by the file's extension.
enum class GraphImageKind { None, Wmf, Bmp, Jpg, Gif };

// The kind the file name's own extension names, in any case; a point in a
// folder name is not an extension.
GraphImageKind graphImageKind(const QString& path);
// True when the file name (not its folder) has an extension.
bool hasExtension(const QString& path);

// The team graph's proposed file name: team, title and game (only team and
// title for the Game Filter), cleaned, at most 80 characters.
QString proposedGraphFileName(const QString& teamName, const QString& graphTitle, const QString& gameText);
// The player graph's proposed file name: its title and ".jpg".
QString proposedPlayerGraphFileName(const QString& graphTitle);
// The title the team graph shows while it is saved: what its caption says
// after the first "-", cleaned, a "-" and the graph's own title.
QString temporaryGraphTitle(const QString& caption, const QString& keptTitle);

// What one save came to.
enum class GraphSaveResult { Cancelled, Refused, Written, Failed };

// Where a save asks and writes, and the graph window that asks.
struct GraphSaveServices {
    FileDialogs& files;
    Prompts& prompts;
    Asker asker;
    const Settings& settings;
    QString programFolder;
};

// The team graph's Save Graph: proposes a name, shows the game in the title
// while the Save dialog is up, writes the image, then puts the title back and
// draws the graph again (redraw). A cancel or a refused name puts the title
// back without drawing.
GraphSaveResult SaveGraphImage(GraphComponent& graph, const GraphSaveServices& services,
                               const QString& teamName, const QString& gameText, const QString& caption,
                               const std::function<void()>& redraw);

// The player graph's: its title as the proposed name, and nothing else
// changed on the graph.
GraphSaveResult savePlayerGraphImage(GraphComponent& graph, const GraphSaveServices& services);

} // namespace dv
