/*
 * Runs the report viewer for reports and graphs under a busy cursor, passing each graph path it
 * opens to openGraphImage.
 */
#include "gui/app/ViewReports.h"

#include "core/app/ReportViewer.h"
#include "gui/app/Forms.h"
#include "gui/app/TransferWindow.h"
#include "gui/app/frmimage.h"

void ViewReports(dv::AppContext& context, Forms& forms) {
    BusyCursor busy;
    dv::runReportViewer(context, dv::kReportsAndGraphsFilter,
                        [&forms](const QString& path) { return openGraphImage(forms, path); });
}
