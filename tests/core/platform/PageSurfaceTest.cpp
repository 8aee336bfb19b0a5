#include "support/RecordingPageSurface.h"

#include <gtest/gtest.h>

using dv::PageSurface;
using dv::test::RecordingPageSurface;
using LineEnd = PageSurface::LineEnd;

TEST(PageSurface, KeptLineContinuesAfterTheTextAndAnEndedLineMovesDownOneLine) {
    RecordingPageSurface page;
    page.setFontSize(10); // 100 twips a character, 200 a line
    page.setCurrentX(1100);
    // With Keep the cursor stays on the line after the text: 1100 + 3 × 100 = 1400. The next
    // print, which ends its line, draws at 1400 and then returns to x 0 one line lower.
    page.print(QStringLiteral("abc"), LineEnd::Keep);
    EXPECT_DOUBLE_EQ(page.currentX(), 1400);
    EXPECT_DOUBLE_EQ(page.currentY(), 0);
    page.print(QStringLiteral("de"));
    EXPECT_DOUBLE_EQ(page.currentX(), 0);
    EXPECT_DOUBLE_EQ(page.currentY(), 200);
    // An empty statement at the start of a line leaves an empty line.
    page.print();
    EXPECT_DOUBLE_EQ(page.currentY(), 400);

    const auto& texts = page.recording().texts;
    // The empty print moves down a line but records no text.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[1].x, 1400);
    EXPECT_DOUBLE_EQ(texts[1].y, 0);
}

// At 10 points, column c sits at (c - 1) × 100 twips. A cursor at or left of that column moves to
// it on the same line, as 400 and 1000 do for column 11 at x 1000. A cursor already past it, such
// as 1200 for column 11 or 300 for column 1, moves to the next line.
TEST(PageSurface, TabMovesToAColumnOnThisLineOrOnTheNextWhenAlreadyPastIt) {
    struct Case {
        double xBefore;
        int column;
        double x;
        double y;
    };
    // Arial 10: columns of 100 twips, lines of 200.
    const Case cases[] = {
        {0, 11, 1000, 0},      {400, 11, 1000, 0}, {1000, 11, 1000, 0},
        {1200, 11, 1000, 200}, {300, 1, 0, 200},   {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xBefore << " to column " << c.column);
        RecordingPageSurface page;
        page.setFontSize(10);
        page.setCurrentX(c.xBefore);
        page.tab(c.column);
        EXPECT_DOUBLE_EQ(page.currentX(), c.x);
        EXPECT_DOUBLE_EQ(page.currentY(), c.y);
    }
}

TEST(PageSurface, LinesPastTheBottomGoOnAtTheTopOfANewPage) {
    RecordingPageSurface page;
    page.setFontSize(12); // 240 twips a line
    // x is set before each row, so a row carried onto the new page keeps 1100.
    for (int i = 0; i < 70; ++i) {
        page.setCurrentX(1100);
        page.print(QStringLiteral("row %1").arg(i));
    }
    const auto& rec = page.recording();
    ASSERT_EQ(rec.texts.size(), 70u);
    // 15120 / 240 = 63 rows fit on a page.
    EXPECT_EQ(rec.pages(), 2);
    ASSERT_EQ(rec.pageBreaks.size(), 1u);
    EXPECT_TRUE(rec.pageBreaks[0].automatic);
    EXPECT_EQ(rec.texts[62].page, 1);
    EXPECT_EQ(rec.texts[63].page, 2);
    EXPECT_DOUBLE_EQ(rec.texts[63].y, 0);
    EXPECT_DOUBLE_EQ(rec.texts[63].x, 1100);
    for (const auto& t : rec.texts)
        EXPECT_LE(t.y + 240, RecordingPageSurface::kPortraitHeight) << t.text.toStdString();
}

TEST(PageSurface, AOnePagePrintoutKeepsLinesPastTheBottomOnItsPage) {
    RecordingPageSurface page;
    page.setOnePage(true);
    page.setFontSize(12);
    for (int i = 0; i < 70; ++i)
        page.print(QStringLiteral("row %1").arg(i));
    const auto& rec = page.recording();
    EXPECT_EQ(rec.pages(), 1);
    // In one-page mode there is no break, so the last row lands at 69 × 240 = 16560 twips, beyond
    // the page height.
    EXPECT_DOUBLE_EQ(rec.texts.back().y, 69 * 240);
}

TEST(PageSurface, AFailureStopsTheDrawingButTheDocumentStillEnds) {
    RecordingPageSurface page;
    // The second text fails. From then on no text, line or page break is recorded and status()
    // stays failed. The two endDoc calls still end the document only once.
    page.failAtText = 1;
    page.print(QStringLiteral("one"));
    page.print(QStringLiteral("two"));
    page.print(QStringLiteral("three"));
    page.line(0, 0, 100, 100);
    page.newPage();
    EXPECT_FALSE(page.status().ok());
    page.endDoc();
    page.endDoc();
    EXPECT_EQ(page.recording().textList(), QStringList{QStringLiteral("one")});
    EXPECT_TRUE(page.recording().lines.empty());
    EXPECT_TRUE(page.recording().pageBreaks.empty());
    EXPECT_EQ(page.recording().documentsEnded, 1);
}

TEST(PageSurface, LandscapeSwapsThePageSides) {
    RecordingPageSurface page;
    page.setOrientation(PageSurface::Orientation::Landscape);
    EXPECT_DOUBLE_EQ(page.pageWidth(), RecordingPageSurface::kPortraitHeight);
    EXPECT_DOUBLE_EQ(page.pageHeight(), RecordingPageSurface::kPortraitWidth);
}

// The size drops by half points until the text fits its room. For "1000" in 373 twips, 10 gives
// 400, 9.5 gives 380 and 9 gives 360. The 28-character name needs 28 × 10 × s ≤ 1400, so s = 5. At
// 4.5 points the text is cut instead: 20 W at 45 twips each is exactly 900, and "ab cd" is 225
// where "ab cd ef" would be 360.
TEST(PageSurface, AFittedTextShrinksByHalfPointsCentredOnItsLineAndIsCutBelowTheSmallestSize) {
    struct Case {
        const char* name;
        QString text;
        double room;
        QString drawn;
        double size;
    };
    // 10 points: 100 twips a character, 200 a line.
    const Case cases[] = {
        {"fits", QStringLiteral("1000"), 400, QStringLiteral("1000"), 10},
        {"a little too wide", QStringLiteral("1000"), 373, QStringLiteral("1000"), 9},
        {"much too wide", QStringLiteral("Christopher  Montgomery ----"), 1400,
         QStringLiteral("Christopher  Montgomery ----"), 5},
        {"too wide at the smallest size", QString(40, QLatin1Char('W')), 900, QString(20, QLatin1Char('W')),
         4.5},
        {"cut after a word below the smallest size", QStringLiteral("ab cd ef"), 250, QStringLiteral("ab cd"),
         4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPageSurface page;
        page.setFontSize(10);
        page.print();
        page.setCurrentX(800);
        page.printFitted(c.text, c.room, LineEnd::Keep);
        page.print(QStringLiteral("next"));
        const auto& texts = page.recording().texts;
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, c.drawn);
        EXPECT_DOUBLE_EQ(texts[0].font.size, c.size);
        EXPECT_LE(texts[0].text.size() * c.size * 10, c.room);
        // The line starts at y 200 and is 200 high, so a text at size s is drawn at 300 - 10·s. A
        // 9-point text, for example, is drawn at y 210.
        EXPECT_DOUBLE_EQ(texts[0].y + c.size * 10, 200 + 100); // centred on the line
        // The line goes on after the text as drawn, in the line's own font.
        EXPECT_DOUBLE_EQ(texts[1].x, 800 + c.drawn.size() * c.size * 10);
        EXPECT_DOUBLE_EQ(texts[1].y, 200);
        EXPECT_DOUBLE_EQ(texts[1].font.size, 10);
        EXPECT_DOUBLE_EQ(page.currentY(), 400);
    }
}

TEST(PageSurface, AFittedTextFirstOnItsLineBreaksThePageAsTheLineWould) {
    RecordingPageSurface page;
    // Lines at y 0 and 200 fit. A third line would end at 600, past 500, so the fitted text starts
    // page 2.
    page.portraitHeight = 500; // two lines of 200
    page.setFontSize(10);
    page.print(QStringLiteral("one"));
    page.print(QStringLiteral("two"));
    page.printFitted(QStringLiteral("wide text"), 450, LineEnd::Keep);
    page.print(QStringLiteral("rest"));
    const auto& texts = page.recording().texts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_LT(texts[2].font.size, 10);
    EXPECT_EQ(texts[2].page, 2);
    EXPECT_EQ(texts[3].page, 2);
    EXPECT_DOUBLE_EQ(texts[3].y, 0);
}

// Text that fits at the current size is drawn as it is. Otherwise it shrinks by half points and is
// wrapped at 8 points, drawing 80 twips a character and 160 a line. With room 1000 a line holds 12
// characters, so "alpha beta gamma" (16) breaks after "beta". A word of 16 characters in room 800
// is cut after 10. In the "two words" case, 9 characters reach 765 twips at 8.5 points, centred 15
// twips down on the 200-twip line.
TEST(PageSurface, AWrappedTextShrinksToTheLeastReadableSizeThenBreaksAtWordsAboveTheBottom) {
    struct Drawn {
        QString text;
        double x, y, size;
    };
    struct Case {
        const char* name;
        QString text;
        double room;
        double bottom;
        PageSurface::Placement placement;
        std::vector<Drawn> drawn;
        double nextY;
    };
    using P = PageSurface::Placement;
    const QString words = QStringLiteral("alpha beta gamma delta");
    const QString more = words + QStringLiteral(" epsilon");
    const double none = 1e9;
    // From x 500 at 10 points: 100 twips a character, 200 a line; 80 and 160 at 8.
    const Case cases[] = {
        {"fits as it is, trailing blanks kept",
         QStringLiteral("two words   "),
         900,
         none,
         P::AtPosition,
         {{QStringLiteral("two words   "), 500, 0, 10}},
         200},
        {"smaller, on its own line",
         QStringLiteral("two words"),
         800,
         none,
         P::AtPosition,
         {{QStringLiteral("two words"), 500, 15, 8.5}},
         200},
        {"wrapped at a blank at the least size",
         words,
         1000,
         none,
         P::AtPosition,
         {{QStringLiteral("alpha beta"), 500, 0, 8}, {QStringLiteral("gamma delta"), 500, 160, 8}},
         320},
        {"a word wider than the room is cut inside",
         QStringLiteral("abcdefghijklmnop"),
         800,
         none,
         P::AtPosition,
         {{QStringLiteral("abcdefghij"), 500, 0, 8}, {QStringLiteral("klmnop"), 500, 160, 8}},
         320},
        {"the bottom leaves off after a whole word",
         more,
         1000,
         320,
         P::AtPosition,
         {{QStringLiteral("alpha beta"), 500, 0, 8}, {QStringLiteral("gamma delta"), 500, 160, 8}},
         320},
        {"the first line is drawn whatever the bottom",
         more,
         1000,
         100,
         P::AtPosition,
         {{QStringLiteral("alpha beta"), 500, 0, 8}},
         200},
        {"each line centred on the page",
         words,
         1000,
         none,
         P::Centred,
         {{QStringLiteral("alpha beta"), (11520 - 800) / 2.0, 0, 8},
          {QStringLiteral("gamma delta"), (11520 - 880) / 2.0, 160, 8}},
         320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPageSurface page;
        page.setFontSize(10);
        page.setCurrentX(500);
        page.printWrapped(c.text, c.room, c.bottom, c.placement);
        const auto& texts = page.recording().texts;
        ASSERT_EQ(texts.size(), c.drawn.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.drawn[i].text);
            EXPECT_DOUBLE_EQ(texts[i].x, c.drawn[i].x);
            EXPECT_DOUBLE_EQ(texts[i].y, c.drawn[i].y);
            EXPECT_DOUBLE_EQ(texts[i].font.size, c.drawn[i].size);
        }
        EXPECT_DOUBLE_EQ(page.currentX(), 0);
        EXPECT_DOUBLE_EQ(page.currentY(), c.nextY);
        // The statement leaves the font as it found it.
        EXPECT_DOUBLE_EQ(page.font().size, 10);
    }
}

TEST(PageSurface, AWrappedTextThatReachesTheBottomGoesOnAtTheTopOfANewPage) {
    RecordingPageSurface page;
    // "one" takes y 0 and the first wrapped line y 200. The second line at 360 would end at 520,
    // past 500, so it starts page 2 at y 0, and "next" follows 160 below it.
    page.portraitHeight = 500;
    page.setFontSize(10);
    page.print(QStringLiteral("one"));
    page.setCurrentX(500);
    page.printWrapped(QStringLiteral("alpha beta gamma delta"), 1000, 1e9);
    page.print(QStringLiteral("next"));
    const auto& texts = page.recording().texts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, QStringLiteral("alpha beta"));
    EXPECT_EQ(texts[1].page, 1);
    EXPECT_DOUBLE_EQ(texts[1].y, 200);
    EXPECT_EQ(texts[2].text, QStringLiteral("gamma delta"));
    EXPECT_EQ(texts[2].page, 2);
    EXPECT_DOUBLE_EQ(texts[2].y, 0);
    EXPECT_EQ(texts[3].page, 2);
    EXPECT_DOUBLE_EQ(texts[3].y, 160);
    ASSERT_EQ(page.recording().pageBreaks.size(), 1u);
    EXPECT_TRUE(page.recording().pageBreaks[0].automatic);
}
