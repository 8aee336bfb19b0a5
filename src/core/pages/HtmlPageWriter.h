#pragma once

#include "core/common/ProgramInfo.h"

#include "core/base/Status.h"
#include "core/common/HtmlPageFile.h"
#include "core/common/Settings.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"
#include "core/session/Session.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace dv {

// The pieces every HTML page of the program is written with: the schedule
// page and the statistics pages share the same head, credit and win-loss
// table. Texts that come from the user are escaped here, where they enter
// the page; the fixed markup is written byte for byte.

// The pages grew apart in small ways that their readers' files keep: the
// schedule page closes the credit row and sets a break after each table;
// the statistics page leaves the credit row to the table's end and sets the
// break before its win-loss table.
enum class HtmlPageVariant { Schedule, Statistics };

// The proposed file name of a page: only "-", blanks, digits and the letters
// A to Z and a to z are kept, in their order. May be empty.
QString CleanFileName(const QString& text);

// The Save dialog of a page, opened on the output folder with the proposed
// name and the ".htm" the page is saved with, so that the dialog's overwrite
// question is about the file that will be written. Nothing when cancelled.
// confirmOverwrite false leaves the overwrite question to the caller, for a
// page whose file name is settled only after the dialog.
std::optional<QString> AskReportFileName(FileDialogs& dialogs, const Asker& asker, const Settings& settings,
                                         const QString& programFolder, const QString& dialogTitle,
                                         const QString& proposedName, bool confirmOverwrite = true);

// The name a statistics page is written under: a chosen name ending in a
// point and three characters gets "htm" for them, any other gets ".htm".
QString htmPageFileName(const QString& chosen);

// From the document type to the credit table. The page title, the team
// heading (a line of its own, only when given) and the heading's subject are
// the user's texts; the heading cell's prefix is markup.
void WriteHtmlPageStart(HtmlPageFile& file, const QString& pageTitle,
                        const std::optional<QString>& teamHeading, const QString& headingCellPrefix,
                        const QString& headingSubject, const QDateTime& now,
                        HtmlPageVariant variant = HtmlPageVariant::Schedule);

// Wins, losses, ties and the win percentage, each a text (the percentage may
// be empty).
void WriteWinLossTable(HtmlPageFile& file, const QString& wins, const QString& losses, const QString& ties,
                       const QString& winPercent, HtmlPageVariant variant = HtmlPageVariant::Schedule);

// Ends the page and writes it to the path, replacing a file that is there.
// ReportFile names the page when it was written and is empty when not.
Status WriteHtmlPageEnd(HtmlPageFile& file, const QString& path, Session& session);

// After a page is written: the offer to open it, unless the page was saved
// to be e-mailed, in which case only that request is cleared.
void OfferToViewReport(Session& session, Prompts& prompts, const Asker& asker, Shell& shell,
                       const QString& path);

} // namespace dv
