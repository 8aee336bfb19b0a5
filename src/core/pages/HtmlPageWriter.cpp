/*
 * Shared steps of the HTML report pages. They clean a file name, ask for the save path and force
 * an .htm extension. Then they write the page head and an optional win/loss table, close and save
 * the page, and offer to show it. A page is written in that order: WriteHtmlPageStart, the body
 * lines, WriteHtmlPageEnd, then OfferToViewReport with the same path. Session links the last two:
 * ReportFile holds the saved path, and EmailAfterSave makes the offer skip its question once.
 */
#include "core/pages/HtmlPageWriter.h"

#include "core/common/GeneralDate.h"
#include "core/store/AtomicFile.h"

#include <QDir>

namespace dv {

namespace {
const QString kQ = QStringLiteral("\"");
} // namespace

// Keeps only ASCII letters, digits, blanks and hyphens, so "A/B Team's" becomes "AB Teams"; text
// with none of them gives an empty name.
QString CleanFileName(const QString& text) {
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '-' || u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') ||
            (u >= 'a' && u <= 'z'))
            out += c;
    }
    return out;
}

// The dialog opens in the output folder read from the settings, with ".htm" added to the proposed
// name.
std::optional<QString> AskReportFileName(FileDialogs& dialogs, const Asker& asker, const Settings& settings,
                                         const QString& programFolder, const QString& dialogTitle,
                                         const QString& proposedName, bool confirmOverwrite) {
    FileDialogRequest request;
    request.title = dialogTitle;
    request.initialFolder = ReadOutputFolder(settings, programFolder);
    request.fileName = proposedName + QStringLiteral(".htm");
    request.filter = QStringLiteral(" Files (*.htm)");
    request.defaultSuffix = QStringLiteral("htm");
    request.confirmOverwrite = confirmOverwrite;
    return dialogs.saveFile(asker, request);
}

// "report.txt" becomes "report.htm". "my.report" has no dot four characters from its end, so it
// becomes "my.report.htm". A slash in the last three characters means the dot belongs to a folder
// name, and ".htm" is appended instead.
QString htmPageFileName(const QString& chosen) {
    const qsizetype n = chosen.size();
    const bool threeLetterExtension = n >= 4 && chosen.at(n - 4) == QLatin1Char('.') &&
                                      !chosen.right(3).contains(QLatin1Char('/')) &&
                                      !chosen.right(3).contains(QLatin1Char('\\'));
    if (threeLetterExtension)
        return chosen.left(n - 3) + QStringLiteral("htm");
    return chosen + QStringLiteral(".htm");
}

void WriteHtmlPageStart(HtmlPageFile& file, const QString& pageTitle,
                        const std::optional<QString>& teamHeading, const QString& headingCellPrefix,
                        const QString& headingSubject, const QDateTime& now, HtmlPageVariant variant) {
    file.line(QStringLiteral("<!doctype html public ") + kQ +
              QStringLiteral("-//w3c//dtd html 4.0 transitional//en") + kQ + QStringLiteral(">"));
    file.line(QStringLiteral("<html>"));
    file.line(QStringLiteral("<head>"));
    file.line(QStringLiteral("<title>") + kQ + htmlText(pageTitle) + kQ + QStringLiteral("</title>"));
    file.line(QStringLiteral("</head>"));
    file.line(QStringLiteral("<body text=\"#000000\" bgcolor=\"#CCCCCC\" link=\"#0000EE\" vlink=\"#551A8B\" "
                             "alink=\"#FF0000\">"));
    if (teamHeading)
        file.line(QStringLiteral("<center><b><font size=+2>") + htmlText(*teamHeading) +
                  QStringLiteral("</font></b></center>"));
    file.line(QStringLiteral("<center><table BORDER=0 COLS=1 WIDTH=\"100%\">"));
    file.line(QStringLiteral("<tr>"));
    // The prefix must open the cell and the bold and font tags, because this line closes all three
    // after the escaped subject.
    file.line(headingCellPrefix + htmlText(headingSubject) + QStringLiteral("</font></b></td>"));
    file.line(QStringLiteral("</tr>"));
    file.line(QStringLiteral("</table></center>"));
    file.line(QStringLiteral("<br>"));
    file.line(QStringLiteral("<center><table BORDER=0 COLS=1 WIDTH=\"100%\">"));
    file.line(QStringLiteral("<tr>"));
    file.line(QStringLiteral("<td ALIGN=CENTER><b>Created by <a href=") + kQ + kProgramAddress + kQ +
              QStringLiteral(" target=\"_blank\">Dugvane for Baseball</a> ") + generalDateText(now) +
              QStringLiteral("</b></td>"));
    // Statistics pages stop once the table is closed; the other variants also close the row and
    // add a break.
    if (variant == HtmlPageVariant::Statistics) {
        file.line(QStringLiteral("</table></center>"));
        return;
    }
    file.line(QStringLiteral("</tr>"));
    file.line(QStringLiteral("</table></center>"));
    file.line(QStringLiteral("<br>"));
}

void WriteWinLossTable(HtmlPageFile& file, const QString& wins, const QString& losses, const QString& ties,
                       const QString& winPercent, HtmlPageVariant variant) {
    const auto cell = [&](const QString& caption, const QString& value) {
        // The caption is written as given, while only the value is escaped.
        file.line(QStringLiteral("<td ALIGN=CENTER><font size=+1>") + caption + htmlText(value) +
                  QStringLiteral("</font></td>"));
    };
    // Statistics pages take a break before the table, and Schedule pages one after it.
    if (variant == HtmlPageVariant::Statistics)
        file.line(QStringLiteral("<br>"));
    file.line(QStringLiteral("<center><table BORDER=0  WIDTH=\"60%\" >"));
    file.line(QStringLiteral("<tr>"));
    cell(QStringLiteral("Wins "), wins);
    cell(QStringLiteral("Losses "), losses);
    cell(QStringLiteral("Ties "), ties);
    cell(QStringLiteral("Win%  "), winPercent);
    file.line(QStringLiteral("</tr>"));
    file.line(QStringLiteral("</table></center>"));
    if (variant == HtmlPageVariant::Schedule)
        file.line(QStringLiteral("<br>"));
}

Status WriteHtmlPageEnd(HtmlPageFile& file, const QString& path, Session& session) {
    file.line(QStringLiteral("</body>"));
    file.line(QStringLiteral("</html>"));
    Status written = writeFileAtomically(path, file.bytes());
    // ReportFile holds the path only after a successful write and is cleared otherwise.
    session.ReportFile = written ? path : QString();
    return written;
}

void OfferToViewReport(Session& session, Prompts& prompts, const Asker& asker, Shell& shell,
                       const QString& path) {
    // A nonzero EmailAfterSave skips the question for this one page and is reset here, so the next
    // page asks again.
    if (session.EmailAfterSave != 0) {
        session.EmailAfterSave = 0;
        return;
    }
    const auto answer = prompts.ask(asker, Prompts::Icon::Question, QStringLiteral("View"),
                                    QStringLiteral("Would you like to view ") + path + QStringLiteral("?"),
                                    Prompts::Buttons::YesNo);
    // Only Yes opens the page; any other answer leaves it unopened.
    if (answer == Prompts::Answer::Yes)
        showOnDesktop(shell, prompts, asker, QStringLiteral("The page"), path);
}

} // namespace dv
