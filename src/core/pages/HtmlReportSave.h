#pragma once

#include "core/common/HtmlPageFile.h"
#include "core/pages/HtmlPageWriter.h"
#include "core/session/AppContext.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace dv {

// The schedule's page and the statistics page share this save, so it stands
// below both subsystems, with the page writer.

// What a page tells the shared save about itself.
struct HtmlReportRequest {
    QString dialogTitle;  // "Save Schedule As"
    QString proposedName; // already cleaned, without extension
    // The statistics page settles its ".htm" after the dialog, asks before
    // replacing that file, and remembers the folder before the view offer.
    HtmlPageVariant variant = HtmlPageVariant::Schedule;
};

enum class HtmlSaveOutcome { Written, Cancelled, Failed };

// Writes the page's start and tables (everything before its end).
using HtmlPageBody = std::function<void(HtmlPageFile& file, const QDateTime& now)>;

// The save every page runs: the Save dialog on the output folder, the page,
// the offer to view it and the remembering of its folder. A cancelled dialog
// leaves ReportFile empty and the output folder as it was. A page that cannot
// be written is reported with its file name and then ends the same way as a
// cancel: nothing is offered and the folder is not remembered.
HtmlSaveOutcome saveHtmlReport(AppContext& context, const Asker& asker, const HtmlReportRequest& request,
                               const HtmlPageBody& body);

// After a page save that the e-mail command asked for: true when the e-mail
// dialog is to be shown for the manager (2 schedule, 4 statistics), which
// then becomes ActiveManager. When no page was written the request is
// dropped, so the next Save/View offers to view its page again.
bool emailHandOff(Session& session, qint16 manager);

// The HTML menu's two page commands: which page, if any, they hand the
// request to. The schedule is refused while its list is empty, the
// statistics page while no game is chosen (the e-mail command only; the
// statistics save tells that itself). Only a request that goes ahead marks
// the page as one to be e-mailed. The rows and the chosen game are asked for
// only when the manager in front is theirs: asking opens the manager's window.
enum class HtmlPageTarget { None, Schedule, Stats };
HtmlPageTarget saveViewPageCommand(const Session& session, Prompts& prompts, const Asker& asker,
                                   const std::function<int()>& scheduleRows);
HtmlPageTarget emailPageCommand(Session& session, Prompts& prompts, const Asker& asker,
                                const std::function<int()>& scheduleRows,
                                const std::function<bool()>& statsGameChosen);

} // namespace dv
