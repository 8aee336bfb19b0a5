/*
 * Prints an inning sheet, a lineup summary and a batting order for a twenty-five-player roster
 * into PDF files, then counts the pages of each file. A fake platform stands in for the system,
 * and its printer is replaced by a PDF file printer before each job so that every job writes its
 * own file. The inning sheet and the lineup summary must each fit on exactly one page, while the
 * batting order only has to produce at least one page.
 */
#include "core/lineup/InningPrintout.h"
#include "core/lineup/LineupSummary.h"
#include "support/FakePlatform.h"
#include "support/PdfFilePrinter.h"
#include "support/PdfPages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using dv::PrintJob;
using dv::test::PdfFilePrinter;

// The real page surface: the inning with its field drawing fits one page, as
// does the lineup of a full roster.
TEST(LineupOnPaper, TheInningAndTheLineupOfTwentyFivePlayersAreOnePageEach) {
    QTemporaryDir dir;
    dv::test::FakePlatform fakes;
    dv::Platform platform = fakes.platform();

    dv::InningSheet inning;
    inning.game = QStringLiteral("Owls at Hawks  5/4/04");
    inning.inning = QStringLiteral("1");
    inning.floatAllowed = true;
    dv::SummaryInput roster;
    // Every position gets its own name, so each spot on the field drawing carries a label.
    for (int k = 0; k < dv::kPositionCount; ++k)
        inning.positions[std::size_t(k)] = dv::positionName(k);
    for (int i = 1; i <= 25; ++i) {
        const QString name = QStringLiteral("Player  Number%1").arg(i);
        inning.batting.push_back(name);
        inning.jerseys.push_back(QString::number(i).leftJustified(4));
        roster.battingSlots.push_back(name);
        roster.benchNames.push_back(name);
        roster.jerseys.push_back(QString::number(i).leftJustified(4));
        // Each grid column gets one entry per player. Players 1 to 10 get the position codes for
        // indices 0 to 9, and players 11 to 25 get an empty code, so they sit on the bench in
        // every column.
        for (auto& column : roster.grid)
            column.push_back(i <= 10 ? dv::positionCode(i - 1) : QString());
    }
    const QString inningPath = dir.filePath(QStringLiteral("inning.pdf"));
    // Each job gets a fresh printer aimed at its own file; assigning to the unique_ptr releases
    // the printer of the previous job.
    platform.printer = std::make_unique<PdfFilePrinter>(inningPath);
    ASSERT_EQ(dv::PrintInning(platform, dv::Asker{}, inning), PrintJob::Result::Printed);
    EXPECT_EQ(dv::test::pdfPageCount(inningPath), 1);

    const dv::LineupSummary summary = dv::BuildLineupSummary(roster);
    const QString lineupPath = dir.filePath(QStringLiteral("lineup.pdf"));
    platform.printer = std::make_unique<PdfFilePrinter>(lineupPath);
    ASSERT_EQ(dv::PrintLineup(platform, dv::Asker{}, QStringLiteral("Owls at Hawks"),
                              QStringLiteral("May. 04, 2004 at 6 pm"), summary),
              PrintJob::Result::Printed);
    EXPECT_EQ(dv::test::pdfPageCount(lineupPath), 1);

    const QString orderPath = dir.filePath(QStringLiteral("order.pdf"));
    platform.printer = std::make_unique<PdfFilePrinter>(orderPath);
    ASSERT_EQ(dv::PrintBattingOrder(platform, dv::Asker{}, QStringLiteral("Owls at Hawks"),
                                    QStringLiteral("May. 04, 2004 at 6 pm"), summary),
              PrintJob::Result::Printed);
    // The batting order may run onto more pages, so only a lower bound is checked here.
    EXPECT_GE(dv::test::pdfPageCount(orderPath), 1);
}
