#pragma once

#include <QString>

#include <functional>

namespace dv {

class AppContext;
class Asker;

inline const QString kViewerTitle = QStringLiteral("View htm");
inline const QString kReportsAndGraphsFilter =
    QStringLiteral("Graphs and Reports (*.jpg *.htm);;Report Files (*.htm);;Graph Files (*.jpg)");
inline const QString kGraphsFilter = QStringLiteral("Graph Files (*.jpg)");

// A graph image is a name ending in "jpg", exactly: "JPG" goes to the shell.
bool isGraphImageName(const QString& name);

// The page the schedule HTML page of the current team is written to.
QString scheduleReportFile(const AppContext& context);

// Lets the user pick a saved page or graph image, starting in the output
// folder, and opens it: a graph image through showImage (which answers
// false when the picture cannot be loaded), anything else with the
// desktop's program. The chosen folder becomes the next initial folder; a
// cancel or a picture that fails to load puts the output folder back by the
// viewers' rule. Only a file the desktop fails to show is told.
void runReportViewer(AppContext& context, const Asker& asker, const QString& filter,
                     const std::function<bool(const QString& path)>& showImage);

} // namespace dv
