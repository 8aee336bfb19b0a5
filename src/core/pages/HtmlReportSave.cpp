/*
 * Runs the save that the schedule and statistics pages share, and decides where the HTML menu's
 * page commands go. saveHtmlReport asks for the file and lets the caller's body write the page's
 * start and tables. It then ends and writes the page, offers to view it and remembers its folder.
 * emailPageCommand marks a page to be e-mailed in Session::EmailAfterSave; after the save,
 * emailHandOff reads Session::ReportFile to decide whether the e-mail goes ahead. Both commands
 * choose their page by Session::ActiveManager.
 */
#include "core/pages/HtmlReportSave.h"

#include "core/pages/HtmlPageWriter.h"

#include <QDir>
#include <QFileInfo>

namespace dv {

namespace {
const QString kNoSchedule = QStringLiteral("No games or practices in the Schedule.");
const QString kNoStats = QStringLiteral("No Stats Selected.");
// These are the ActiveManager values the commands match, and the manager numbers that emailHandOff
// receives.
constexpr qint16 kScheduleManager = 2;
constexpr qint16 kStatsManager = 4;
} // namespace

HtmlSaveOutcome saveHtmlReport(AppContext& context, const Asker& asker, const HtmlReportRequest& request,
                               const HtmlPageBody& body) {
    Session& session = context.session;
    const bool statistics = request.variant == HtmlPageVariant::Statistics;
    // A statistics page passes false because its name gains ".htm" only after the dialog, so it
    // asks about replacing the file itself below.
    const auto chosen =
        AskReportFileName(context.files(), asker, context.settings, context.paths.programFolder(),
                          request.dialogTitle, request.proposedName, !statistics);
    if (!chosen) {
        // Cleared so that emailHandOff sees no page and drops an e-mail request.
        session.ReportFile.clear();
        return HtmlSaveOutcome::Cancelled;
    }
    QString path = *chosen;
    if (statistics) {
        // The question is about the file that will be written, ".htm" and all.
        path = htmPageFileName(path);
        // Any answer but Yes ends the same way a cancelled dialog does.
        if (QFileInfo::exists(path) &&
            context.prompts().ask(asker, Prompts::Icon::Warning, request.dialogTitle,
                                  QDir::toNativeSeparators(path) +
                                      QStringLiteral(" already exists.\nDo you want to replace it?"),
                                  Prompts::Buttons::YesNoDefaultNo) != Prompts::Answer::Yes) {
            session.ReportFile.clear();
            return HtmlSaveOutcome::Cancelled;
        }
    }
    HtmlPageFile file;
    body(file, context.clock().now());
    // A failed write returns before the view offer, so the folder is not remembered.
    if (Status written = WriteHtmlPageEnd(file, path, session); !written) {
        // The writer's text names the file and the system's cause
        // ("Read-only file system", "No space left on device").
        context.prompts().tell(asker, Prompts::Icon::Stop, QString(),
                               QStringLiteral("The page was not saved.\n") + written.error());
        return HtmlSaveOutcome::Failed;
    }
    // Both variants take the same two steps; only their order differs, with statistics remembering
    // the folder first.
    if (statistics) {
        RememberOutputFolder(context.settings, session.ReportFile);
        OfferToViewReport(session, context.prompts(), asker, context.shell(), session.ReportFile);
    } else {
        OfferToViewReport(session, context.prompts(), asker, context.shell(), session.ReportFile);
        RememberOutputFolder(context.settings, session.ReportFile);
    }
    return HtmlSaveOutcome::Written;
}

bool emailHandOff(Session& session, qint16 manager) {
    // An empty ReportFile means no page was written, as after a cancel.
    if (session.ReportFile.isEmpty()) {
        session.EmailAfterSave = 0;
        return false;
    }
    session.ActiveManager = manager;
    return true;
}

HtmlPageTarget saveViewPageCommand(const Session& session, Prompts& prompts, const Asker& asker,
                                   const std::function<int()>& scheduleRows) {
    switch (session.ActiveManager) {
    case kScheduleManager:
        // Only asked for when the schedule is in front.
        if (scheduleRows() == 0) {
            prompts.tell(asker, Prompts::Icon::None, QString(), kNoSchedule);
            return HtmlPageTarget::None;
        }
        return HtmlPageTarget::Schedule;
    case kStatsManager:
        return HtmlPageTarget::Stats;
    default:
        return HtmlPageTarget::None;
    }
}

HtmlPageTarget emailPageCommand(Session& session, Prompts& prompts, const Asker& asker,
                                const std::function<int()>& scheduleRows,
                                const std::function<bool()>& statsGameChosen) {
    HtmlPageTarget target = HtmlPageTarget::None;
    switch (session.ActiveManager) {
    case kScheduleManager:
        if (scheduleRows() == 0)
            prompts.tell(asker, Prompts::Icon::None, QString(), kNoSchedule);
        else
            target = HtmlPageTarget::Schedule;
        break;
    case kStatsManager:
        if (!statsGameChosen())
            prompts.tell(asker, Prompts::Icon::None, QString(), kNoStats);
        else
            target = HtmlPageTarget::Stats;
        break;
    default:
        break;
    }
    // A refused request or another manager resets the mark, so a stale one is not kept.
    session.EmailAfterSave = target == HtmlPageTarget::None ? 0 : 1;
    return target;
}

} // namespace dv
