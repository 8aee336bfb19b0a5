#include "gui/reports/ViewReports.h"

#include "core/app/ReportViewer.h"
#include "gui/windows/Forms.h"
#include "gui/widgets/BusyCursor.h"
#include "gui/reports/frmimage.h"

void ViewReports(dv::AppContext& context, Forms& forms) {
    BusyCursor busy;
    dv::runReportViewer(context, dv::kReportsAndGraphsFilter,
                        [&forms](const QString& path) { return openGraphImage(forms, path); });
}
