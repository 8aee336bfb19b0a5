/*
 * Checks the stat definitions printout for both of its variants, which differ only in the title
 * size and the spacing of the last line. kPage lists the 68 lines expected under the title. Empty
 * entries draw nothing but still move the next line down by their font's height. Walking kPage in
 * step with the recorded texts checks each text, its x and y, its font, and that no extra text is
 * drawn. Other cases check that a short sheet still prints one page and that cancel and failure
 * end the print as expected.
 */
#include "core/reports/StatDefinitionsPrintout.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::FakePlatform;
using test::PageRecording;
using test::RecordingPageSurface;

// size is in points and sets both the font and the step to the next line.
struct Line {
    int size;
    bool bold;
    const char* text; // empty: an empty line
};

// The page as a coach has always had it; the last line differs by variant.
const Line kPage[] = {
    {12, true, "Batting Statistics"},
    {9, false, ""},
    {9, true, "Batting Average(Bavg)"},
    {9, false, "Number of Hits / Number of At Bats"},
    {9, false, "Batting Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "At bat(ab)"},
    {9, false,
     "An At bat is counted when a player gets a hit, strikes out, bats out, gets to first base by an error "
     "or fielder's choice."},
    {9, false, "It does not include sacrifices, walks or Hit By Pitch."},
    {9, false, "At Bats are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "Hits (hit)"},
    {9, false, "When the batter reaches a base safely after hitting the ball."},
    {9, false, "Hits are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "Strike Outs (so)"},
    {9, false, "Player does not make contact with the ball on his third strike."},
    {9, false, ""},
    {9, true, "Other Outs (oo)"},
    {9, false,
     "Player does not get to first base because he popped out or grounded out and did not advance a base "
     "runner."},
    {9, false, ""},
    {9, true, "Sacrifice (sac)"},
    {9, false, "Player bunts or pops out but advances a base runner."},
    {9, false, ""},
    {9, true, "Walk(bb)     Hit-by-Pitch(hp)"},
    {9, true, "Base Other(bo)"},
    {9, false, "Player gets to first base on error or fielder's choice."},
    {9, false, ""},
    {9, true, "Single(1b)     Double(2b)    Triple(3b)   Home Run(hr)    Stolen base(sb)"},
    {9, false, ""},
    {9, true, "Runs (Runs)"},
    {9, false, "Player crosses home plate safely and scores a run"},
    {9, false, ""},
    {9, true, "Runs Batted in (rbi)"},
    {9, false, "Player hits the ball and scores a base runner"},
    {9, false, ""},
    {9, true, "Slugging Average / Percent (slg)"},
    {9, false, "Number of (Singles + [2 x Doubles] +[ 3 x Triples] + [4 x Home Runs]) / At Bats"},
    {9, false, "Slugging Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "On Base Average/Percentage (oba)"},
    {9, false, "(Hits + Walks + Hit-By-Pitch )/(At Bats + Walks + Hit-By-Pitch + Sac)"},
    {9, false, "On Base Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {12, true, "Fielding Statistics"},
    {9, false, ""},
    {9, true, "PutOut(po)     Assist(asi)     Error(Err)"},
    {9, false, ""},
    {9, true, "Chances (chs)"},
    {9, false, "putouts + assists + errors"},
    {9, false, "Chances are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, "Fielding Average / Percent (flda)"},
    {9, false, "(putouts + assists) / chances"},
    {9, false, "Fielding Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {12, true, "Pitching Statistics"},
    {9, false, ""},
    {9, true, "Innings Pitched(ip)    Hits(hits)    Walk(bb)    Strike Out(so)  "},
    {9, false, ""},
    {9, true, "Earned Run (er)"},
    {9, false, "The number of runners that score without an error."},
    {9, false, ""},
    {9, true, "Earned Run Average (era)"},
    {9, false, "(earned runs x innings in a game ) / innings pitched = earned run average"},
    {9, false, "Earned Run Averages are automatically calculated by Dugvane 2000."},
    {9, false, ""},
    {9, true, ""}, // the variant's
};

// Each variant runs against its own fake platform, so recordings never mix.
TEST(PrintStatDefinitions, SixtyEightLinesUnderTheTitleInBothVariants) {
    struct Variant {
        DefinitionsVariant variant;
        double titleSize;
        const char* lastLine;
    };
    const Variant variants[] = {
        {DefinitionsVariant::FileMenu, 14, "Win(W)    Loss(L)    Save(S)  "},
        {DefinitionsVariant::PrintStatsDialog, 12, "Win(W)    Loss(L)     Save(S)  "},
    };
    // Ties the walk below to exactly 68 entries, so adding or removing a row breaks the build
    // until this test is renamed or changed.
    static_assert(std::size(kPage) == 68);
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.titleSize);
        FakePlatform fakes;
        Platform platform = fakes.platform();
        ASSERT_EQ(PrintStatDefinitions(platform, Asker{}, v.variant), PrintJob::Result::Printed);
        const PageRecording& rec = *fakes.printer->recording;

        ASSERT_GE(rec.texts.size(), 3u);
        const auto& title = rec.texts[2];
        EXPECT_EQ(title.text, QStringLiteral("STAT DEFINITIONS"));
        EXPECT_TRUE(title.font.bold);
        EXPECT_FALSE(title.font.italic);
        EXPECT_DOUBLE_EQ(title.font.size, v.titleSize);
        // The 16-character title is measured at ten per point per character. At size 14 that is
        // 2240 wide, centred across the portrait width.
        EXPECT_DOUBLE_EQ(title.x, (RecordingPageSurface::kPortraitWidth - 16 * v.titleSize * 10) / 2);

        // Each line moves down by the height of its own font: 20 twips a point.
        double y = title.y + v.titleSize * 20;
        // Recorded texts are matched in order, starting with the one right after the title.
        std::size_t next = 3;
        for (std::size_t n = 0; n < std::size(kPage); ++n) {
            const Line& line = kPage[n];
            // The last kPage entry is replaced by the variant's own last line.
            const QString text = QString::fromUtf8(n + 1 == std::size(kPage) ? v.lastLine : line.text);
            SCOPED_TRACE(testing::Message() << "line " << n + 1);
            if (!text.isEmpty()) {
                ASSERT_LT(next, rec.texts.size());
                const auto& t = rec.texts[next++];
                EXPECT_EQ(t.text, text);
                EXPECT_DOUBLE_EQ(t.x, 1100);
                EXPECT_DOUBLE_EQ(t.y, y);
                EXPECT_DOUBLE_EQ(t.font.size, line.size);
                EXPECT_EQ(t.font.bold, line.bold);
                EXPECT_FALSE(t.font.italic);
                EXPECT_EQ(t.font.name, QStringLiteral("arial"));
            }
            // The step applies to empty lines too: a 9-point entry adds 180 and a 12-point heading
            // adds 240.
            y += line.size * 20;
        }
        // Every recorded text must have been matched, so any stray drawing shows up here.
        EXPECT_EQ(next, rec.texts.size());
        EXPECT_EQ(rec.pages(), 1);
        EXPECT_EQ(rec.documentsEnded, 1);
    }
}

TEST(PrintStatDefinitions, StaysOnePageOnAShortSheet) {
    FakePlatform fakes;
    // Even with a portrait height of 10000 the printout stays on one page and never breaks.
    fakes.printer->portraitHeight = 10000;
    Platform platform = fakes.platform();
    ASSERT_EQ(PrintStatDefinitions(platform, Asker{}, DefinitionsVariant::FileMenu),
              PrintJob::Result::Printed);
    EXPECT_EQ(fakes.printer->recording->pages(), 1);
}

TEST(PrintStatDefinitions, CancelPrintsNothingAndAFailureShowsTheMessage) {
    FakePlatform cancelled;
    cancelled.printer->answer = test::FakePrinter::Answer::Cancel;
    Platform platform = cancelled.platform();
    EXPECT_EQ(PrintStatDefinitions(platform, Asker{}, DefinitionsVariant::FileMenu),
              PrintJob::Result::Cancelled);
    EXPECT_EQ(cancelled.printer->recording, nullptr);
    EXPECT_TRUE(cancelled.prompts->shown.empty());

    FakePlatform failing;
    // Here the failure is the printer dialog's own answer, not a failure at the end of the
    // document.
    failing.printer->answer = test::FakePrinter::Answer::Fail;
    failing.prompts->expect(Prompts::Icon::None, QString(), printFailureMessage());
    Platform platform2 = failing.platform();
    EXPECT_EQ(PrintStatDefinitions(platform2, Asker{}, DefinitionsVariant::PrintStatsDialog),
              PrintJob::Result::Failed);
    EXPECT_FALSE(failing.printer->busy);
}

} // namespace
} // namespace dv
