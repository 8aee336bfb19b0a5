/*
 * Checks the schedule printout through a fake platform whose printer records each drawn text with
 * its position and font, plus orientations, page breaks and ended documents. `sheetWithRows`
 * builds a sheet with a given number of numbered rows, and `centredX` gives the X that centres a
 * string under the rule the tests assume for text width. One test checks the first page's layout
 * line by line, one checks how the record line is trimmed, and one shrinks the page so rows must
 * carry on to later pages.
 */
#include "core/schedule/SchedulePrintout.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"

#include <gtest/gtest.h>

using dv::PrintJob;
using dv::ScheduleSheet;
using dv::test::FakePlatform;
using dv::test::PageRecording;
using dv::test::RecordingPageSurface;

namespace {

// The team name carries trailing blanks, and the title test expects "Schedule for  Hawks", so the
// printout must drop them; rows get a two-digit day, so row 3 reads "03-May-04 ...", which keeps
// every row text distinct.
ScheduleSheet sheetWithRows(int rows) {
    ScheduleSheet sheet;
    sheet.TeamName = QStringLiteral("Hawks   ");
    sheet.wins = QStringLiteral("3");
    sheet.losses = QStringLiteral("1");
    sheet.ties = QStringLiteral("0");
    sheet.winPercent = QStringLiteral("750");
    for (int i = 1; i <= rows; ++i)
        sheet.ScheduleRows
            << QStringLiteral("%1-May-04    6 pm      Hawks at Eagles").arg(i, 2, 10, QLatin1Char('0'));
    return sheet;
}

// Treats each character as `points * 10` units wide; for the 19-character title at 12 points that
// is 19 * 12 * 10 = 2280, so X = (kPortraitWidth - 2280) / 2.
double centredX(const QString& text, double points) {
    return (RecordingPageSurface::kPortraitWidth - text.size() * points * 10) / 2;
}

} // namespace

TEST(PrintSchedule, CentredTitleAndRecordThenDoubleSpacedRowsInCourierNew) {
    FakePlatform fakes;
    dv::Platform platform = fakes.platform();
    ASSERT_EQ(dv::PrintSchedule(platform, dv::Asker{}, sheetWithRows(3)), PrintJob::Result::Printed);
    const PageRecording& rec = *fakes.printer->recording;
    ASSERT_EQ(rec.orientations.back(), dv::PageSurface::Orientation::Portrait);

    // Recorded texts are the header, then the title, the record and one text per row, so three
    // rows leave 2 + 3 = 5 after skipping the header.
    const QStringList body = rec.textList().mid(2); // after the header line
    ASSERT_EQ(body.size(), 5);
    // Index 2 is the first text after the header, the same text as `body[0]`.
    const auto& title = rec.texts[2];
    EXPECT_EQ(title.text, QStringLiteral("Schedule for  Hawks"));
    EXPECT_DOUBLE_EQ(title.x, centredX(title.text, 12));
    EXPECT_TRUE(title.font.bold);
    EXPECT_DOUBLE_EQ(title.font.size, 12);

    const auto& record = rec.texts[3];
    EXPECT_EQ(record.text, QStringLiteral("Wins  3     Losses  1     Ties  0          Win%  750"));
    EXPECT_DOUBLE_EQ(record.x, centredX(record.text, 12));
    EXPECT_TRUE(record.font.bold);
    // One empty line of 12 points between title and record.
    EXPECT_DOUBLE_EQ(record.y - title.y, 2 * 240);

    // A line takes 20 units per font point, so a 12-point line is 240 and a 10-point line is 200,
    // which gives the 3 * 240 + 200 gap below.
    const auto& first = rec.texts[4];
    // Three empty lines, the last in Courier New 10, before the first row.
    EXPECT_DOUBLE_EQ(first.y - record.y, 3 * 240 + 200);
    for (size_t i = 4; i < rec.texts.size(); ++i) {
        const auto& row = rec.texts[i];
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(row.text, sheetWithRows(3).ScheduleRows[int(i) - 4]);
        // Rows are left-aligned at a fixed X rather than centred like the title and record.
        EXPECT_DOUBLE_EQ(row.x, 1100);
        EXPECT_EQ(row.font.name, QStringLiteral("courier new"));
        EXPECT_DOUBLE_EQ(row.font.size, 10);
        EXPECT_FALSE(row.font.bold);
        // Rows step by 400, two 10-point lines, which is the double spacing.
        EXPECT_DOUBLE_EQ(row.y, first.y + double(i - 4) * 400);
    }
    EXPECT_EQ(rec.pages(), 1);
    EXPECT_EQ(rec.documentsEnded, 1);
}

TEST(PrintSchedule, RecordLineIsTrimmedAsAWhole) {
    struct Case {
        const char* wins;
        const char* losses;
        const char* ties;
        const char* percent;
        const char* line;
    };
    const Case cases[] = {
        {"2", "1", "0", "667", "Wins  2     Losses  1     Ties  0          Win%  667"},
        // No game with a result: the blanks after "Win%" go.
        {"0", "0", "0", "", "Wins  0     Losses  0     Ties  0          Win%"},
        // An emptied schedule leaves the labels empty.
        {"", "", "", "", "Wins       Losses       Ties            Win%"},
    };
    for (const Case& c : cases) {
        ScheduleSheet sheet;
        sheet.wins = QLatin1String(c.wins);
        sheet.losses = QLatin1String(c.losses);
        sheet.ties = QLatin1String(c.ties);
        sheet.winPercent = QLatin1String(c.percent);
        EXPECT_EQ(dv::scheduleRecordLine(sheet), QLatin1String(c.line));
    }
}

TEST(PrintSchedule, RowsPastTheBottomGoOnAtTheTopOfTheNextPageUncut) {
    FakePlatform fakes;
    // Thirty rows at 400 units each need 12000 units, so a 6000-unit page forces at least one
    // break.
    fakes.printer->portraitHeight = 6000;
    dv::Platform platform = fakes.platform();
    const ScheduleSheet sheet = sheetWithRows(30);
    ASSERT_EQ(dv::PrintSchedule(platform, dv::Asker{}, sheet), PrintJob::Result::Printed);
    const PageRecording& rec = *fakes.printer->recording;

    // Every row is printed once, none below the bottom of its page.
    QStringList rows;
    for (const auto& t : rec.texts) {
        // `y + size * 20` is the bottom of the text line, so this keeps every text, rows included,
        // wholly on its page.
        EXPECT_LE(t.y + t.font.size * 20, 6000) << t.text.toStdString();
        // Only rows are drawn in Courier New, so the font picks them out from the title and
        // record.
        if (t.font.name == QStringLiteral("courier new"))
            rows << t.text;
    }
    // Comparing the whole lists checks both order and count, so a row repeated across a break or
    // dropped would fail.
    EXPECT_EQ(rows, sheet.ScheduleRows);
    ASSERT_GE(rec.pages(), 2);
    // The code under test never forces a break; every break comes from a row not fitting.
    for (const auto& b : rec.pageBreaks)
        EXPECT_TRUE(b.automatic);

    // The next page starts with a row at the top, at X 1100, without a title.
    const auto second = rec.onPage(2);
    ASSERT_FALSE(second.empty());
    // The carried-over row starts at Y 0, with no title or record above it.
    EXPECT_DOUBLE_EQ(second.front().y, 0);
    EXPECT_DOUBLE_EQ(second.front().x, 1100);
    EXPECT_EQ(second.front().font.name, QStringLiteral("courier new"));
    for (const auto& t : second)
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("Schedule for"))) << t.text.toStdString();
}
