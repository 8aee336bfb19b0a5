/*
 * Opens the Reports/Graphs viewer under a busy cursor, and a chosen graph image goes to the Graph
 * Image window through openGraphImage.
 */
#include "gui/reports/ViewReports.h"

#include "core/app/ReportViewer.h"
#include "gui/windows/Forms.h"
#include "gui/widgets/BusyCursor.h"
#include "gui/reports/frmimage.h"

void ViewReports(dv::AppContext& context, const dv::Asker& asker, Forms& forms) {
    BusyCursor busy;
    dv::runReportViewer(context, asker, dv::kReportsAndGraphsFilter,
                        [&forms](const QString& path) { return openGraphImage(forms, path); });
}
