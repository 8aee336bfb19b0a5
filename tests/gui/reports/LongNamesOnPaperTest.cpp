/*
 * Prints the month calendar, both statistics sheets and both roster printouts with very long names
 * into Letter PDF files. It then checks each drawn text against the page's edges and, on the
 * calendar, against its day cells. MeasuredPdfPrinter hands each print job a MeasuredPdfSurface,
 * which records every text with its measured box before drawing it, and it copies the page width
 * out of that surface on setBusy. Paper owns the list and the width that both write into, and
 * printTo must run before each printout.
 */
#include "core/reports/StatsSheetPrintout.h"
#include "core/schedule/MonthCalendarPrintout.h"
#include "core/schedule/ScheduleDates.h"
#include "core/stats/StatsTestGrid.h"
#include "core/team/RosterPrintout.h"
#include "gui/platform/QtPrinter.h"
#include "render/PainterPageSurface.h"
#include "support/Builders.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QPageSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The printouts of the longest names the records hold, drawn with the real
// fonts into PDF files: the fixed metrics of the core tests cannot show how
// wide a name really prints. DUGVANE_PRINT_FOLDER keeps the files to look at.

namespace {

using dv::PageSurface;
using dv::PrintJob;

// The x and y given to drawText, the width of the text without trailing blanks, the line height
// and the font size at that moment.
struct DrawnText {
    QString text;
    double x, y, width, height, size;
};

// The page surface of a PDF file that keeps each text with its measured box.
class MeasuredPdfSurface : public dv::PainterPageSurface {
public:
    // The list is filled by reference as the page is drawn, so its owner, a Paper here, must
    // outlive the surface.
    MeasuredPdfSurface(std::unique_ptr<QPagedPaintDevice> device, std::vector<DrawnText>& drawn)
        : PainterPageSurface(std::move(device)), m_drawn(drawn) {}

protected:
    // Trailing blanks are dropped only for the measure; the record keeps the text as given, and
    // the base class still draws it so the PDF file is complete.
    void drawText(double x, double y, const QString& text) override {
        QString shown = text;
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        m_drawn.push_back({text, x, y, measureWidth(shown), lineHeight(), font().size});
        PainterPageSurface::drawText(x, y, text);
    }

private:
    std::vector<DrawnText>& m_drawn;
};

// Every printer request gets a ready, high-resolution Letter PDF printer writing to m_path, with
// no dialog shown.
class MeasuredPdfPrinter : public dv::Printer {
public:
    MeasuredPdfPrinter(QString path, std::vector<DrawnText>& drawn, double& pageWidth)
        : m_path(std::move(path)), m_drawn(drawn), m_pageWidth(pageWidth) {}
    dv::PrinterChoice choosePrinter(const dv::Asker&) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_path);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        dv::PrinterChoice choice;
        choice.outcome = dv::PrinterChoice::Outcome::Ready;
        auto page = std::make_unique<MeasuredPdfSurface>(std::move(printer), m_drawn);
        // The surface goes to the print job through the choice; m_page only points at it for
        // setBusy.
        m_page = page.get();
        choice.page = std::move(page);
        return choice;
    }
    // Each busy change after a page is handed out copies that page's width, so the width is known
    // once the printout returns.
    void setBusy(bool) override {
        if (m_page)
            m_pageWidth = m_page->pageWidth();
    }

private:
    QString m_path;
    std::vector<DrawnText>& m_drawn;
    double& m_pageWidth;
    PageSurface* m_page = nullptr;
};

struct Paper {
    QTemporaryDir temporary;
    // Declared after temporary, whose path it may take; with DUGVANE_PRINT_FOLDER set, the PDF
    // files are written there to be kept.
    QString folder = qEnvironmentVariableIsSet("DUGVANE_PRINT_FOLDER")
                         ? qEnvironmentVariable("DUGVANE_PRINT_FOLDER")
                         : temporary.path();
    dv::test::FakePlatform fakes;
    dv::Platform platform = fakes.platform();
    std::vector<DrawnText> drawn;
    double pageWidth = 0;

    // Each printout starts with an empty list and a printer writing the named file.
    void printTo(const char* name) {
        drawn.clear();
        platform.printer = std::make_unique<MeasuredPdfPrinter>(QDir(folder).filePath(QLatin1String(name)),
                                                                drawn, pageWidth);
    }
    // The header's credit ends there, to the rounding of its measure.
    double rightEdge() const { return 0.94 * pageWidth + 0.01; }
};

const QString kTeam = QStringLiteral("Northfield River Cats Baseball Club");
const QString kPlace = QStringLiteral("Northfield River Cats Memorial Ballpark");
// One 200-letter word, wider than any line, so the notes must break it and still keep each piece
// inside the right edge.
const QString kLongWord = QString(200, QLatin1Char('m'));

TEST(LongNamesOnPaper, TheMonthsEntriesStayInTheirCellsWithTheRealFont) {
    Paper paper;
    paper.printTo("month.pdf");
    // October 2026: Saturday the 3rd, Monday the 5th, Saturday the 31st.
    const std::vector<dv::ScheduleRecord> schedule{
        dv::test::aGame(1)
            .on(2026, 10, 3)
            .at("6:00 PM", "Memorial Park")
            .against("Lakeview Blue Jays Travel Team"),
        dv::test::aGame(2).on(2026, 10, 5).at("6:00 PM", kPlace).against("Upper Valley North Harbor Hawks"),
        dv::test::aGame(3)
            .on(2026, 10, 7)
            .at("12:30 PM", kPlace)
            .against("Northfield River Cats Baseball Club & Co"),
        dv::test::aGame(4).on(2026, 10, 31).at("6:00 PM", QString(40, QLatin1Char('W'))).against(kTeam),
    };
    const dv::CalendarMonth october = dv::CalendarMonth::fromScrollValue(dv::calendarScrollValue(2026, 10));
    dv::CalendarSheet sheet;
    sheet.monthCaption = dv::formatMonthCaption(2026, 10);
    sheet.dayMarks = dv::calendarDayColours(october, schedule);
    for (int i = 0; i < dv::kCalendarCells; ++i)
        sheet.dayCaptions[std::size_t(i)] =
            october.dayInCell(i) ? QString::number(october.dayInCell(i)) : QString();
    dv::AdminRecord admin;
    admin.Team = kTeam;
    // All three coaches carry the longest name, so the header's staff lines are as wide as they
    // get.
    admin.HeadCoach = admin.AssistCoach1 = admin.AssistCoach2 = dv::test::kLongestCoachName;
    admin.HeadCoachPhone = admin.AssistCoach1Phone = admin.AssistCoach2Phone =
        QStringLiteral("(555) 555-0101");
    ASSERT_EQ(dv::PrintMonthCalendar(paper.platform, dv::Asker{}, sheet, admin, schedule),
              PrintJob::Result::Printed);

    // A zero width would mean setBusy never ran after the printer was chosen.
    ASSERT_GT(paper.pageWidth, 0);
    const dv::MonthGrid grid = dv::MonthGrid::forPage(paper.pageWidth, 12240);
    ASSERT_FALSE(paper.drawn.empty());
    for (const DrawnText& t : paper.drawn) {
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_GE(t.size, 8);
        EXPECT_LE(t.x + t.width, paper.rightEdge());
        // Texts above 1650 belong to the header and must end above it; texts from 2000 down sit in
        // the day grid, whose cells start at x 1000 and y 2000.
        if (t.y < 1650) {
            EXPECT_LE(t.y + t.height, 1650);
        } else if (t.y >= 2000) {
            // With a cell width of 1500, a text at x 4200 is in column int(3200 / 1500) = 2, whose
            // right edge is 1000 + 3 × 1500 = 5500.
            const int c = int((t.x - 1000) / grid.cellWidth);
            const int r = int((t.y - 2000) / grid.cellHeight);
            // At size 9 that is 50, at size 12 about 66.7.
            const double blank = t.size / 9 * 50; // about a blank of Arial at that size
            EXPECT_LE(t.x + t.width + blank, 1000 + (c + 1) * grid.cellWidth) << "column " << c;
            EXPECT_LE(t.y + t.height, 2000 + (r + 1) * grid.cellHeight) << "row " << r;
        }
    }
}

TEST(LongNamesOnPaper, TheStatisticsSheetsTitleAndNotesStayBetweenTheMarginsWithTheRealFont) {
    for (qint16 mode : {dv::Offensive, dv::Defensive}) {
        SCOPED_TRACE(mode == dv::Offensive ? "batting" : "fielding");
        Paper paper;
        paper.printTo(mode == dv::Offensive ? "batting.pdf" : "fielding.pdf");
        dv::test::TestGrid g(25, mode, 9, {QStringLiteral("Maximilian-Alexander Wort")});
        g.session.GridLoading = 1;
        g->Ldate = QStringLiteral("Oct. 28, 2026");
        g->Ltime = QStringLiteral("6:00 PM");
        g->Lhome = QStringLiteral("Upper Valley North Harbor Hawks");
        g->Laway = kTeam;
        g->setNotes(QStringLiteral("Long throws: ") + kLongWord +
                    QStringLiteral(" and the rest of the notes."));
        dv::StatsPrintHeading heading;
        heading.gameText =
            QStringLiteral("Upper Valley North Harbor Hawks at ") + kTeam + QStringLiteral("  28 Oct 2026");
        ASSERT_EQ(dv::PrintStatsSheet(paper.platform, dv::Asker{}, *g, heading), PrintJob::Result::Printed);

        // The title's lines follow the header and its credit, up to the
        // scorecard or the rule.
        const QString rule(157, QLatin1Char('-'));
        ASSERT_GT(paper.drawn.size(), 3u);
        // The left margin mirrors the right: for a width of 12240 the right edge is 0.94 × 12240 +
        // 0.01 = 11505.61, leaving 734.39.
        const double margin = paper.pageWidth - paper.rightEdge();
        QStringList titleWords;
        // The first two texts are the header and its credit; the title starts at the third.
        auto t = paper.drawn.begin() + 2;
        for (; t != paper.drawn.end() && t->text != QStringLiteral("SCORECARD") && t->text != rule; ++t) {
            SCOPED_TRACE(t->text.toStdString());
            EXPECT_GE(t->size, 8);
            EXPECT_GE(t->x, margin);
            EXPECT_LE(t->x + t->width, paper.rightEdge());
            titleWords << t->text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        // Wrapping may move the title's words between lines, but it may neither drop nor repeat
        // one.
        EXPECT_EQ(titleWords,
                  dv::statsPrintTitle(*g, heading, true).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        int notesLines = 0;
        // Any later text with part of the long word or the notes' tail counts as a notes line.
        for (; t != paper.drawn.end(); ++t) {
            if (!t->text.contains(QStringLiteral("mmm")) && !t->text.contains(QStringLiteral("notes.")))
                continue;
            SCOPED_TRACE(t->text.toStdString());
            ++notesLines;
            EXPECT_LE(t->x + t->width, paper.rightEdge());
        }
        EXPECT_GE(notesLines, 2);
    }
}

TEST(LongNamesOnPaper, TheRostersFieldsAndNotesStayBetweenTheMarginsWithTheRealFont) {
    dv::PlayerRecord p = dv::test::aPlayerWithTheLongestFields();
    p.Notes = QStringLiteral("Glove: ") + kLongWord.left(190);
    dv::RosterHeading heading;
    heading.teamName = kTeam;
    heading.headCoach = heading.assistant1 = heading.assistant2 = dv::test::kLongestCoachName;
    heading.headCoachPhone = heading.assistant1Phone = heading.assistant2Phone =
        QStringLiteral("(555) 555-0101");

    for (auto choice : {dv::RosterPrintoutChoice::ContactList, dv::RosterPrintoutChoice::PlayerInformation}) {
        Paper paper;
        paper.printTo(choice == dv::RosterPrintoutChoice::ContactList ? "contacts.pdf" : "players.pdf");
        ASSERT_EQ(dv::PrintRoster(paper.platform, dv::Asker{}, choice, heading, {p}),
                  PrintJob::Result::Printed);
        ASSERT_GT(paper.drawn.size(), 3u);
        for (const DrawnText& t : paper.drawn) {
            SCOPED_TRACE(t.text.toStdString());
            EXPECT_GE(t.size, 8);
            EXPECT_LE(t.x + t.width, paper.rightEdge());
            // The contact list's table: a blank's room before the next column.
            if (t.x == 1100 && t.text.startsWith(QStringLiteral("Maximilian-Alexander Jean"))) {
                EXPECT_LT(t.x + t.width, 4000);
            }
            // Texts starting at exactly 4000 form the next column, which must end before 7500.
            if (t.x == 4000) {
                EXPECT_LT(t.x + t.width, 7500);
            }
        }
    }
}

} // namespace
