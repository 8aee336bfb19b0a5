/*
 * Checks the printed frame around a printout: the header line, the credit, the title position and
 * font, the orientation, and how cancel and failure end the job. It also checks how notes wrap.
 * Each test builds a FakePlatform whose printer records every text drawn into a recording. That
 * recording is only created once the dialog succeeds. printOneLine drives the job in its required
 * order: BeginPrintout, then PrintPageHeader, then body text, then EndPrintout. The tests then
 * read back positions and fonts in twips. The fake measures each character of the size-8 font at
 * 80 twips, and each of the size-10 font at 100.
 */
#include "core/common/PrintFrame.h"
#include "core/common/ProgramInfo.h"
#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"

#include <gtest/gtest.h>

using dv::PageSurface;
using dv::PrintJob;
using dv::PrintoutKind;
using dv::test::FakePlatform;
using dv::test::FakePrinter;
using dv::test::RecordingPageSurface;

namespace {

// Runs the frame around a body of one line.
PrintJob::Result printOneLine(dv::Platform& platform, PrintoutKind kind) {
    const dv::FrameParameters& frame = dv::frameParameters(kind);
    PrintJob job(platform, dv::Asker{});
    if (job.BeginPrintout(frame.orientation)) {
        job.PrintPageHeader(frame);
        job.page().print(QStringLiteral("Title"));
        job.page().print(QStringLiteral("Body"));
    }
    return job.EndPrintout();
}

} // namespace

TEST(PrintFrame, HeaderLineCreditEmptyLinesAndTitleFontOfThisIssuesPrintouts) {
    // titleX is where the title starts for each kind. pageWidth is the width the credit is
    // right-aligned against.
    struct Case {
        PrintoutKind kind;
        double pageWidth;
        double titleX;
    };
    const Case cases[] = {
        {PrintoutKind::Roster, RecordingPageSurface::kPortraitWidth, 1100},
        {PrintoutKind::Schedule, RecordingPageSurface::kPortraitWidth, 1100},
        {PrintoutKind::MonthCalendar, RecordingPageSurface::kPortraitHeight, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        FakePlatform fakes;
        dv::Platform platform = fakes.platform();
        ASSERT_EQ(printOneLine(platform, c.kind), PrintJob::Result::Printed);

        // There should be four texts: header, credit, title and body.
        const auto& rec = *fakes.printer->recording;
        ASSERT_EQ(rec.texts.size(), 4u);
        const auto& header = rec.texts[0];
        EXPECT_EQ(header.text, QStringLiteral("Printed by Dugvane    6/10/2004 12:00:00 PM"));
        EXPECT_DOUBLE_EQ(header.x, 0);
        EXPECT_DOUBLE_EQ(header.y, 0);
        EXPECT_EQ(header.font.name, QStringLiteral("arial"));
        EXPECT_DOUBLE_EQ(header.font.size, 8);
        EXPECT_FALSE(header.font.bold);

        const auto& credit = rec.texts[1];
        EXPECT_TRUE(credit.text.startsWith(QStringLiteral("\u00A9 2000 Dugvane")));
        EXPECT_TRUE(credit.text.contains(dv::kProgramAddress));
        EXPECT_DOUBLE_EQ(credit.y, 0);
        // The credit ends at 94% of the page width. Its start is worked back from 80 twips per
        // character, so a 40-character credit on an 11520-twip page starts at 10828.8 - 3200.
        EXPECT_DOUBLE_EQ(credit.x + credit.text.size() * 80, 0.94 * c.pageWidth);
        EXPECT_DOUBLE_EQ(credit.font.size, 8);
        EXPECT_FALSE(credit.font.bold);

        // The header line and two empty lines of Arial 8 (160 twips each).
        const auto& title = rec.texts[2];
        // The title starts 480 twips down.
        EXPECT_DOUBLE_EQ(title.y, 3 * 160);
        EXPECT_DOUBLE_EQ(title.x, c.titleX);
        EXPECT_EQ(title.font.name, QStringLiteral("arial"));
        EXPECT_DOUBLE_EQ(title.font.size, 12);
        EXPECT_TRUE(title.font.bold);
        EXPECT_FALSE(title.font.italic);
        EXPECT_EQ(rec.documentsEnded, 1);
        // Ending the document must also clear the printer's busy flag.
        EXPECT_FALSE(fakes.printer->busy);
    }
}

// The landscape chosen in the dialog is overridden by the Roster frame's portrait orientation. The
// credit is aligned against the portrait width.
TEST(PrintFrame, OrientationIsSetAfterTheDialogWhateverWasChosenThere) {
    FakePlatform fakes;
    fakes.printer->dialogOrientation = PageSurface::Orientation::Landscape;
    dv::Platform platform = fakes.platform();
    ASSERT_EQ(printOneLine(platform, PrintoutKind::Roster), PrintJob::Result::Printed);
    const auto& rec = *fakes.printer->recording;
    ASSERT_FALSE(rec.orientations.empty());
    EXPECT_EQ(rec.orientations.back(), PageSurface::Orientation::Portrait);
    EXPECT_DOUBLE_EQ(rec.texts[1].x + rec.texts[1].text.size() * 80,
                     0.94 * RecordingPageSurface::kPortraitWidth);
}

// A cancelled dialog is asked once. No recording is created, no prompt is shown and the printer is
// never left busy.
TEST(PrintFrame, CancelledDialogPrintsNothingAndShowsNothing) {
    FakePlatform fakes;
    fakes.printer->answer = FakePrinter::Answer::Cancel;
    dv::Platform platform = fakes.platform();
    EXPECT_EQ(printOneLine(platform, PrintoutKind::Roster), PrintJob::Result::Cancelled);
    EXPECT_EQ(fakes.printer->dialogsShown, 1);
    EXPECT_EQ(fakes.printer->recording, nullptr);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_FALSE(fakes.printer->busy);
}

// Each failure path shows the same message, with no icon, an empty title and only an Ok button. It
// returns Failed and still ends any document that was begun.
TEST(PrintFrame, FailuresShowTheMessageAndEndTheDocumentWithWhatWasDrawn) {
    const QString message = QStringLiteral("Please set printer to High Resolution.\n"
                                           "Check that the printer is installed, switched on and ready, "
                                           "or choose to print to a PDF file.");
    {
        SCOPED_TRACE("the dialog fails");
        FakePlatform fakes;
        fakes.printer->answer = FakePrinter::Answer::Fail;
        fakes.prompts->expect(dv::Prompts::Icon::None, QString(), message);
        dv::Platform platform = fakes.platform();
        EXPECT_EQ(printOneLine(platform, PrintoutKind::Roster), PrintJob::Result::Failed);
        EXPECT_EQ(int(fakes.prompts->shown.at(0).buttons), int(dv::Prompts::Buttons::Ok));
    }
    {
        SCOPED_TRACE("the page fails in the body");
        FakePlatform fakes;
        // The third text drawn, the title, fails. Only three texts are recorded, and the busy flag
        // goes on and off exactly once.
        fakes.printer->failAtText = 3;
        fakes.prompts->expect(dv::Prompts::Icon::None, QString(), message);
        dv::Platform platform = fakes.platform();
        EXPECT_EQ(printOneLine(platform, PrintoutKind::Roster), PrintJob::Result::Failed);
        const auto& rec = *fakes.printer->recording;
        EXPECT_EQ(rec.texts.size(), 3u);
        EXPECT_EQ(rec.documentsEnded, 1);
        EXPECT_EQ(fakes.printer->busyChanges, (std::vector<bool>{true, false}));
    }
    {
        SCOPED_TRACE("the document is not taken");
        FakePlatform fakes;
        fakes.printer->failAtEnd = true;
        fakes.prompts->expect(dv::Prompts::Icon::None, QString(), message);
        dv::Platform platform = fakes.platform();
        EXPECT_EQ(printOneLine(platform, PrintoutKind::Roster), PrintJob::Result::Failed);
        EXPECT_EQ(fakes.printer->recording->documentsEnded, 1);
        EXPECT_FALSE(fakes.printer->busy);
    }
}

// Notes are wrapped at the first blank after 75 characters, and a line may hold at most 96
// characters. Each line starts at x 1200. At most limit lines are produced, and only 600
// characters of the notes are read.
TEST(WrapNotesForPrint, WrapsAtTheFirstBlankAfter75CharactersWithinTheLimit) {
    const QString a75(75, QLatin1Char('a'));
    QString words;
    // 150 words of five characters, 750 in all. The first blank after 75 characters is the 80th,
    // so every full line is 80 characters.
    for (int i = 0; i < 150; ++i)
        words += QStringLiteral("abcd ");
    struct Case {
        const char* name;
        QString notes;
        int limit;
        QStringList printed;
    };
    // 200 characters with no blank split into 96 + 96 + 8. A 150-character word splits into 96 +
    // 54. The line break and tab become blanks, so 74 letters plus CR LF end at the 76th
    // character. 81 blanks leave a line of 76 blanks, which counts toward the limit but is not
    // printed. Then "    tail" follows. The first 600 characters give 7 × 80 + 40.
    const Case cases[] = {
        {"two characters", QStringLiteral("ab"), 4, {QStringLiteral("ab")}},
        {"outer blanks trimmed", QStringLiteral("  ab  "), 4, {QStringLiteral("ab")}},
        // 96 characters from x 1200 to where the header's credit ends, 0.94 x 11520.
        {"200 without a blank go on below",
         QString(200, QLatin1Char('x')),
         4,
         {QString(96, QLatin1Char('x')), QString(96, QLatin1Char('x')), QString(8, QLatin1Char('x'))}},
        {"a word too long for a line starts one of its own",
         QStringLiteral("see ") + QString(150, QLatin1Char('x')) + QStringLiteral(" end"),
         4,
         {QStringLiteral("see "), QString(96, QLatin1Char('x')),
          QString(54, QLatin1Char('x')) + QStringLiteral(" "), QStringLiteral("end")}},
        {"blank as the 76th",
         a75 + QStringLiteral(" next"),
         4,
         {a75 + QStringLiteral(" "), QStringLiteral("next")}},
        {"line break as blanks",
         QString(74, QLatin1Char('a')) + QStringLiteral("\r\nnext\tend"),
         4,
         {QString(74, QLatin1Char('a')) + QStringLiteral("  "), QStringLiteral("next end")}},
        {"blank line counts toward the limit",
         a75 + QString(81, QLatin1Char(' ')) + QStringLiteral("tail"),
         2,
         {a75 + QStringLiteral(" ")}},
        {"blank line not printed",
         a75 + QString(81, QLatin1Char(' ')) + QStringLiteral("tail"),
         3,
         {a75 + QStringLiteral(" "), QStringLiteral("    tail")}},
        {"the limit ends the notes", words.left(300), 2, {words.left(80), words.mid(80, 80)}},
        {"only 600 characters are read",
         words,
         20,
         {words.mid(0, 80), words.mid(80, 80), words.mid(160, 80), words.mid(240, 80), words.mid(320, 80),
          words.mid(400, 80), words.mid(480, 80), words.mid(560, 40)}},
        {"empty notes", QString(), 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPageSurface page;
        dv::WrapNotesForPrint(page, c.notes, c.limit, dv::NotesPlacement::EachLineAtX1200);
        EXPECT_EQ(page.recording().textList(), c.printed);
        for (const auto& t : page.recording().texts) {
            EXPECT_DOUBLE_EQ(t.x, 1200);
            // Every printed line, trimmed, must end no further right than the credit's right edge.
            EXPECT_LE(t.x + page.textWidth(t.text.trimmed()), dv::textRightEdge(page));
        }
        // The line list always has exactly limit entries, even when fewer are printed, as with
        // empty notes.
        EXPECT_EQ(dv::wrapNotesLines(c.notes, c.limit).size(), c.limit);
    }
}

// With tabbed placement each notes line starts 1000 twips in. The first one leaves an empty line
// below the text before it.
TEST(WrapNotesForPrint, TabbedPlacementStartsEveryLineAtColumn11TheFirstOneALineLower) {
    RecordingPageSurface page;
    page.print(QStringLiteral("above"));
    const QString notes = QString(75, QLatin1Char('a')) + QStringLiteral(" next");
    dv::WrapNotesForPrint(page, notes, 20, dv::NotesPlacement::TabbedFromX1200);
    const auto& texts = page.recording().texts;
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, QString(75, QLatin1Char('a')) + QStringLiteral(" "));
    EXPECT_EQ(texts[2].text, QStringLiteral("next"));
    // Column 11 of Arial 10 is 10 average characters of 100 twips from the edge.
    for (int i : {1, 2})
        EXPECT_DOUBLE_EQ(texts[i].x, 1000);
    // Lines of the size-10 font are 200 twips apart, so the first notes line is 400 below "above".
    EXPECT_DOUBLE_EQ(texts[1].y - texts[0].y, 2 * 200);
    EXPECT_DOUBLE_EQ(texts[2].y - texts[1].y, 200);
}
