/*
 * Carries out the View htm command, keeping the remembered output folder in step with what the
 * user did in the file dialog.
 */
#include "core/app/ReportViewer.h"

#include "core/session/AppContext.h"
#include "core/store/FixedText.h"

namespace dv {

// Only the ending is tested, case and all: "graph.jpg" and even "notajpg" count, "graph.JPG" does
// not.
bool isGraphImageName(const QString& name) { return name.endsWith(QLatin1String("jpg"), Qt::CaseSensitive); }

QString scheduleReportFile(const AppContext& context) {
    return context.paths.programFolder() + QLatin1Char('/') + trimBlanks(context.team.TeamName) +
           QStringLiteral("-Schedule.htm");
}

void runReportViewer(AppContext& context, const Asker& asker, const QString& filter,
                     const std::function<bool(const QString& path)>& showImage) {
    // Read before anything changes, so that a cancel or a failed picture can put exactly this
    // value back.
    const QString initial = storedOutputFolder(context.settings, context.paths.programFolder());
    // Set before the dialog opens, so it holds this team's page even when the user cancels.
    context.session.ReportFile = scheduleReportFile(context);

    FileDialogRequest request;
    request.title = kViewerTitle;
    request.initialFolder = usableOutputFolder(initial, context.paths.programFolder());
    request.filter = filter;
    const std::optional<QString> chosen = context.files().openFile(asker, request);
    if (!chosen || chosen->isEmpty()) {
        restoreOutputFolderAfterCancel(context.settings, initial);
        return;
    }
    RememberOutputFolder(context.settings, *chosen);

    if (!isGraphImageName(*chosen)) {
        showOnDesktop(context.shell(), context.prompts(), asker, QStringLiteral("The file"), *chosen);
        return;
    }
    // Trimmed only for the image viewer; the desktop is given the path as chosen.
    if (!showImage(trimBlanks(*chosen)))
        restoreOutputFolderAfterCancel(context.settings, initial);
}

} // namespace dv
