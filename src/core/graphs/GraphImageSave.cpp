/*
 * Saves a graph window's graph as an image file. A file name is proposed from the team, the graph
 * title and the game, a Save dialog opens on the output folder, and the chosen name is checked and
 * then written through the graph component's actions. For team graphs, SaveGraphImage swaps in a
 * temporary title and save setting while the dialog is open and puts both back afterwards. Player
 * graphs go straight from the dialog to the write. Every outcome comes back as a GraphSaveResult.
 */
#include "core/graphs/GraphImageSave.h"

#include "core/common/Settings.h"
#include "core/pages/HtmlPageWriter.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Prompts.h"

#include <optional>

namespace dv {

namespace {

// Proposed names and temporary titles are cut to 80 characters, after the cleaning.
constexpr int kNameLimit = 80;
// Held in the graph's save setting only while the dialog is open; the setting read before it is
// put back on every path.
constexpr int kSaveSettingWhileAsking = 110;
// When the trimmed game text equals this, the proposed name gets no game part.
const QString kGameFilter = QStringLiteral("Game Filter");

QString fileNameOf(const QString& path) {
    // With no "/", slash is -1, so the whole path is the name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return path.mid(slash + 1);
}

QString extensionOf(const QString& path) {
    const QString name = fileNameOf(path);
    // Only the file name is searched, so a point in a folder name is no extension: "a.b/c" has
    // none, and "c.tar.jpg" has "jpg".
    const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : name.mid(point + 1);
}

std::optional<QString> askImageFile(const GraphSaveServices& services, const QString& folder,
                                    const QString& proposedName) {
    FileDialogRequest request;
    request.initialFolder = folder;
    request.fileName = proposedName;
    request.filter = QStringLiteral("JPG - JPEG (*.jpg)");
    // A name typed without an extension is saved as a JPEG, so the dialog
    // asks about replacing that file.
    request.defaultSuffix = QStringLiteral("jpg");
    // Both callers treat an empty result as a cancel.
    return services.files.saveFile(services.asker, request);
}

// The write itself, with the extension rule. A name without an extension
// becomes a JPEG; any other extension is refused with a message, so nobody
// believes a graph saved that was not.
GraphSaveResult writeImage(GraphComponent& graph, Prompts& prompts, const Asker& asker, QString chosen) {
    // hasExtension finds any point in the file name, so "graph." keeps its empty extension and is
    // refused below rather than gaining ".jpg".
    if (!hasExtension(chosen))
        chosen += QStringLiteral(".jpg");
    // Case is ignored, so "Hawks.JPG" is accepted, while "Hawks.jpeg" names no listed kind and is
    // refused.
    const GraphImageKind kind = graphImageKind(chosen);
    if (kind == GraphImageKind::None) {
        prompts.tell(asker, Prompts::Icon::Warning, QString(),
                     QStringLiteral("The graph was not saved as %1.\n"
                                    "A graph can be saved only as a .jpg, .gif, .bmp or .wmf file.")
                         .arg(fileNameOf(chosen)));
        return GraphSaveResult::Refused;
    }
    // The file is named before any action. The status of the draw or metafile action is ignored,
    // and only the write's status decides the result.
    graph.setGraphImageFile(chosen);
    (void)graph.setGraphAction(kind == GraphImageKind::Wmf ? kGraphActionMetafile : kGraphActionDraw);
    const Status written = graph.setGraphAction(kGraphActionWrite);
    if (!written.ok()) {
        prompts.tell(asker, Prompts::Icon::Stop, QString(),
                     QStringLiteral("The graph could not be saved as %1.\n%2").arg(chosen, written.error()));
        return GraphSaveResult::Failed;
    }
    return GraphSaveResult::Written;
}

} // namespace

bool hasExtension(const QString& path) {
    return fileNameOf(path).contains(QLatin1Char('.'));
}

GraphImageKind graphImageKind(const QString& path) {
    const QString extension = extensionOf(path).toUpper();
    if (extension == QLatin1String("WMF"))
        return GraphImageKind::Wmf;
    if (extension == QLatin1String("BMP"))
        return GraphImageKind::Bmp;
    if (extension == QLatin1String("JPG"))
        return GraphImageKind::Jpg;
    if (extension == QLatin1String("GIF"))
        return GraphImageKind::Gif;
    return GraphImageKind::None;
}

QString proposedGraphFileName(const QString& teamName, const QString& graphTitle, const QString& gameText) {
    const QString game = gameText.trimmed();
    QString text = teamName.trimmed() + QLatin1Char('-') + graphTitle;
    // For example, team " Hawks ", title "Batting Average" and game "Game 3" give "Hawks-Batting
    // Average-Game 3" before cleaning, while the game "Game Filter" leaves "Hawks-Batting
    // Average". The title is used untrimmed.
    if (game != kGameFilter)
        text += QLatin1Char('-') + game;
    return CleanFileName(text).left(kNameLimit);
}

QString temporaryGraphTitle(const QString& caption, const QString& keptTitle) {
    const QString trimmed = caption.trimmed();
    const qsizetype dash = trimmed.indexOf(QLatin1Char('-'));
    // The character after the "-" is the blank of " - ".
    const QString text = dash < 0 || dash == trimmed.size() - 1 ? trimmed : trimmed.mid(dash + 2);
    return (CleanFileName(text) + QLatin1Char('-') + keptTitle).left(kNameLimit);
}

GraphSaveResult SaveGraphImage(GraphComponent& graph, const GraphSaveServices& services,
                               const QString& teamName, const QString& gameText, const QString& caption,
                               const std::function<void()>& redraw) {
    // The proposed name is built from the real title, before the title is swapped for the
    // temporary one.
    const QString proposed = proposedGraphFileName(teamName, graph.GraphTitle(), gameText);
    graph.setGraphSaveFlag(0);
    const int keptSetting = graph.GraphSaveSetting();
    graph.setGraphSaveSetting(kSaveSettingWhileAsking);
    const QString keptTitle = graph.GraphTitle();
    const QString temporary = temporaryGraphTitle(caption, keptTitle);
    // The folder is read before the dialog opens; when ddir is unset, ReadOutputFolder also stores
    // the program folder.
    const QString folder = ReadOutputFolder(services.settings, services.programFolder);
    graph.setGraphTitle(temporary);
    graph.setGraphBottomText(graph.GraphBottomText());

    const std::optional<QString> chosen = askImageFile(services, folder, proposed);
    const GraphSaveResult result =
        chosen ? writeImage(graph, services.prompts, services.asker, *chosen) : GraphSaveResult::Cancelled;
    // The kept title returns on every outcome, before the result is looked at.
    graph.setGraphTitle(keptTitle);
    // A cancel or a refused extension puts back only the setting and skips the redraw. A written
    // or failed save also clears the save flag, and it redraws when a redraw was given.
    if (result == GraphSaveResult::Cancelled || result == GraphSaveResult::Refused) {
        graph.setGraphSaveSetting(keptSetting);
        return result;
    }
    graph.setGraphSaveFlag(0);
    graph.setGraphSaveSetting(keptSetting);
    if (redraw)
        redraw();
    return result;
}

QString proposedPlayerGraphFileName(const QString& graphTitle) {
    // The title names the file; the extension is spelt out, so that a point
    // in the player's name ("J.R.") is not read as one, and a "/" in a name
    // would name a folder.
    QString name = graphTitle;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + QStringLiteral(".jpg");
}

// Unlike SaveGraphImage, this leaves the title, the save setting and the flag alone and redraws
// nothing.
GraphSaveResult savePlayerGraphImage(GraphComponent& graph, const GraphSaveServices& services) {
    const QString folder = ReadOutputFolder(services.settings, services.programFolder);
    const std::optional<QString> chosen =
        askImageFile(services, folder, proposedPlayerGraphFileName(graph.GraphTitle()));
    return chosen ? writeImage(graph, services.prompts, services.asker, *chosen) : GraphSaveResult::Cancelled;
}

} // namespace dv
