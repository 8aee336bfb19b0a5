/*
 * Saves an HTML report through a file dialog and decides which page the Save/View and Email
 * commands act on, going by the session's active manager. saveHtmlReport asks for a name, lets the
 * caller's body callback write the page, writes the page end, then offers to view the file and
 * remembers its folder. A cancelled dialog clears the session's report file. emailHandOff runs
 * after a save and reads an empty report file as nothing to mail, clearing the pending mail.
 */
#include "core/reports/HtmlReportSave.h"

#include "core/common/HtmlPageWriter.h"

namespace dv {

namespace {
const QString kNoSchedule = QStringLiteral("No games or practices in the Schedule.");
const QString kNoStats = QStringLiteral("No Stats Selected.");
// Values of session.ActiveManager for the two managers that have pages; any other value yields no
// page.
constexpr qint16 kScheduleManager = 2;
constexpr qint16 kStatsManager = 4;
} // namespace

bool saveHtmlReport(AppContext& context, const HtmlReportRequest& request, const HtmlPageBody& body) {
    Session& session = context.session;
    const auto path = AskReportFileName(context.files(), context.settings, context.paths.programFolder(),
                                        request.dialogTitle, request.proposedName);
    // A cancelled dialog clears ReportFile, which emailHandOff then reads as nothing to send.
    if (!path) {
        session.ReportFile.clear();
        return false;
    }
    HtmlPageFile file;
    body(file, context.clock().now());
    if (Status written = WriteHtmlPageEnd(file, *path, session); !written) {
        context.prompts().tell(
            Prompts::Icon::Stop, QString(),
            QStringLiteral("The page could not be saved as ") + *path +
                QStringLiteral(". Check that the folder exists and that there is room on the disk."));
        return false;
    }
    OfferToViewReport(session, context.prompts(), context.shell(), session.ReportFile);
    RememberOutputFolder(context.settings, session.ReportFile);
    return true;
}

bool emailHandOff(Session& session, qint16 manager) {
    // Clearing EmailAfterSave drops a pending mail when no file was saved.
    if (session.ReportFile.isEmpty()) {
        session.EmailAfterSave = 0;
        return false;
    }
    session.ActiveManager = manager;
    return true;
}

HtmlPageTarget saveViewPageCommand(const Session& session, Prompts& prompts,
                                   const std::function<int()>& scheduleRows) {
    switch (session.ActiveManager) {
    case kScheduleManager:
        // A schedule with no rows: the user is told, and no page is chosen.
        if (scheduleRows() == 0) {
            prompts.tell(Prompts::Icon::None, QString(), kNoSchedule);
            return HtmlPageTarget::None;
        }
        return HtmlPageTarget::Schedule;
    case kStatsManager:
        return HtmlPageTarget::Stats;
    default:
        return HtmlPageTarget::None;
    }
}

HtmlPageTarget emailPageCommand(Session& session, Prompts& prompts, const std::function<int()>& scheduleRows,
                                const std::function<bool()>& statsGameChosen) {
    HtmlPageTarget target = HtmlPageTarget::None;
    switch (session.ActiveManager) {
    case kScheduleManager:
        if (scheduleRows() == 0)
            prompts.tell(Prompts::Icon::None, QString(), kNoSchedule);
        else
            target = HtmlPageTarget::Schedule;
        break;
    case kStatsManager:
        // A stats page needs a chosen game; otherwise the user is told that no stats are selected.
        if (!statsGameChosen())
            prompts.tell(Prompts::Icon::None, QString(), kNoStats);
        else
            target = HtmlPageTarget::Stats;
        break;
    default:
        break;
    }
    // EmailAfterSave is 1 only when a page was chosen, so a refused command also cancels any
    // earlier pending mail.
    session.EmailAfterSave = target == HtmlPageTarget::None ? 0 : 1;
    return target;
}

} // namespace dv
