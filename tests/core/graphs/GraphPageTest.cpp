/*
 * Checks PrintGraphPage, which prints a header line, then for a player an optional block of stats,
 * then the graph box. The FakePlatform printer records every text with its place and font, and
 * every graph box. RecordingGraph logs the PrintInfo and DrawMode calls that place the box.
 * FakeSummary stands for the player form, and its Label3 text picks the batting table, the
 * fielding table or none.
 */
#include "core/graphs/GraphPage.h"

#include "support/FakePlatform.h"
#include "support/QtGtestPrinters.h"
#include "support/RecordingGraph.h"

#include <gtest/gtest.h>

#include <map>

namespace dv {
namespace {

using test::FakePlatform;
using test::FakePrinter;
using test::PageRecording;
using test::RecordingGraph;

// Label12 prints "v" and the index unless values overrides it, so each printed cell shows which
// index it came from.
class FakeSummary : public PlayerGraphSummary {
public:
    QString Label2() const override { return "Player Stats Summary for Ann  Lee"; }
    QString lblGames() const override { return "Offensive Stats for Game Filter"; }
    QString Label3() const override { return mode; }
    QString Label12(int index) const override {
        const auto it = values.find(index);
        return it == values.end() ? QStringLiteral("v%1").arg(index) : it->second;
    }
    QString mode = "Offensive Stats";
    std::map<int, QString> values;
};

struct GraphPageTest : testing::Test {
    // fake is declared before platform, so it exists when platform is taken from it.
    GraphPageTest() : platform(fake.platform()) {}
    PrintJob::Result print(const PlayerGraphSummary* player = nullptr) {
        return PrintGraphPage(platform, Asker{}, graph, player);
    }
    const PageRecording& page() const { return *fake.printer->recording; }

    FakePlatform fake;
    Platform platform;
    RecordingGraph graph;
};

// 11520 x 15120 twips at 600 pixels to the inch: 4800 x 6300 pixels.
TEST_F(GraphPageTest, TeamPageIsTheHeaderAnEmptyLineAndTheGraphBox) {
    graph.model.setGraphTitle("HITS");
    EXPECT_EQ(print(), PrintJob::Result::Printed);
    ASSERT_EQ(page().texts.size(), 2u); // the header line: its text and the credit
    EXPECT_TRUE(page().texts[0].text.startsWith("Printed by Dugvane 2000    "));
    // The whole log is compared in order, so any added, dropped or reordered call to the graph
    // fails the test.
    EXPECT_EQ(graph.log,
              QStringList({"PrintInfo = 1 page", "PrintInfo = 6 0", "PrintInfo = 7 0", "PrintInfo = 8 4800",
                           "PrintInfo = 9 6300", "PrintInfo = 2 160", "PrintInfo = 3 2333.33333333333",
                           "PrintInfo = 4 4176", "PrintInfo = 5 3150", "DrawMode = 5"}));
    ASSERT_EQ(page().graphs.size(), 1u);
    const PageRecording::Graph& box = page().graphs[0];
    EXPECT_EQ(box.title, "HITS");
    EXPECT_DOUBLE_EQ(box.left / 4800, 1.0 / 30);
    EXPECT_NEAR((box.left + box.width) / 4800, 0.903, 0.001);
    EXPECT_NEAR(box.top / 6300, 0.370, 0.001);
    EXPECT_NEAR((box.top + box.height) / 6300, 0.870, 0.001);
    EXPECT_EQ(page().documentsEnded, 1);
}

TEST_F(GraphPageTest, BoxOnAPageWiderThanSixteenBits) {
    // At 5000 pixels to the inch, the 11520-twip width of eight inches is 40000 pixels, beyond the
    // 16-bit signed range. The box must still be placed, and no error prompt shown.
    fake.printer->pixelsPerInch = 5000; // 40000 pixels across
    print();
    ASSERT_EQ(page().graphs.size(), 1u);
    // 1333 is 40000 / 30 without its fraction, and the width is 0.9 of what remains.
    EXPECT_DOUBLE_EQ(page().graphs[0].left, 1333);
    EXPECT_DOUBLE_EQ(page().graphs[0].width, 0.9 * (40000 - 1333));
    EXPECT_TRUE(fake.prompts->shown.empty());
}

TEST_F(GraphPageTest, PlayerBlockInBattingModeHasSixRowsOfThreeCells) {
    FakeSummary player;
    // Blanking index 15 makes Home Runs print its label with nothing after it.
    player.values[15] = "";
    print(&player);
    // mid(2) skips the header text and its credit. The cells follow row by row, three to a row,
    // and their indexes show which stat fills each place.
    const QStringList texts = page().textList().mid(2);
    EXPECT_EQ(texts, QStringList({"Player Stats Summary for Ann  Lee",
                                  "Offensive Stats for Game Filter",
                                  "Batting Average:  v0",
                                  "Walks:  v9",
                                  "Home Runs:  ",
                                  "At Bats:  v1",
                                  "Hit by Pitch:  v10",
                                  "Stolen Bases:  v16",
                                  "Hits:  v2",
                                  "Base Other:  v11",
                                  "Runs Scored:  v17",
                                  "Strikeouts:  v3",
                                  "Singles:  v12",
                                  "RBI:  v6",
                                  "Other Outs:  v4",
                                  "Doubles:  v13",
                                  "Slugging Avg:  v7",
                                  "Sacrifice:  v5",
                                  "Triples:  v14",
                                  "On Base %:  v8"}));
    const auto& t = page().texts;
    EXPECT_EQ(t[2].x, 1000);
    EXPECT_EQ(t[2].font.size, 14);
    EXPECT_TRUE(t[2].font.bold);
    EXPECT_TRUE(t[3].font.bold);
    EXPECT_EQ(t[3].font.size, 11);
    EXPECT_FALSE(t[4].font.bold);
    EXPECT_EQ(t[5].x, 4500);
    EXPECT_EQ(t[6].x, 8000);
    // 220 twips is one 11-point line, so rows are two lines apart.
    EXPECT_EQ(t[7].y, t[4].y + 2 * 220); // a row, then an empty line
    // the header line, one empty line, two more, the two headings and one empty line
    EXPECT_EQ(t[4].y, 8 * 20 + 8 * 20 + 2 * 12 * 20 + 14 * 20 + 11 * 20 + 11 * 20);
    EXPECT_EQ(page().graphs.size(), 1u);
}

TEST_F(GraphPageTest, PlayerBlockInFieldingModeHasFiveRowsTheLastOfTwoCells) {
    FakeSummary player;
    player.mode = "Defensive Stats";
    print(&player);
    // mid(4) skips the header pair and the two headings. The fifth row has only two cells, and
    // index 14 fills the third column of the fourth row.
    const QStringList texts = page().textList().mid(4);
    EXPECT_EQ(texts, QStringList({"Put Outs:  v0", "Innings Pitched:  v9", "Wins:  v15", "Assists:  v1",
                                  "Hits:  v10", "Losses:  v16", "Errors:  v2", "Walks:  v11", "Saves:  v17",
                                  "Chances:  v3", "Strike Outs:  v12", "ERA:  v14", "Feilding Average:  v4",
                                  "Earned Runs:  v13"}));
}

TEST_F(GraphPageTest, AnyOtherModeLabelPrintsNoTable) {
    FakeSummary player;
    player.mode = "";
    print(&player);
    // The four texts are the header pair and the two headings, with no cells.
    EXPECT_EQ(page().texts.size(), 4u);
}

TEST_F(GraphPageTest, CancelPrintsNothingAndSaysNothing) {
    fake.printer->answer = FakePrinter::Answer::Cancel;
    EXPECT_EQ(print(), PrintJob::Result::Cancelled);
    // A cancelled dialog leaves the graph untouched.
    EXPECT_TRUE(graph.log.isEmpty());
    EXPECT_TRUE(fake.prompts->shown.empty());
}

TEST_F(GraphPageTest, RefusedPrintIsReportedWithItsNumberAndThePageStillEnds) {
    struct Case {
        GraphError refusal;
        bool deviceFails;
        QString number;
    };
    // A graph that refuses with kInvalidValue is reported as 380, and a printer that fails the
    // graph as 482. Either way the result is Printed, the document is ended and the printer is
    // freed.
    for (const Case& c : {Case{GraphComponent::kInvalidValue, false, "380"}, Case{0, true, "482"}}) {
        graph.printError = c.refusal;
        fake.printer->failGraphs = c.deviceFails;
        fake.prompts->expect(Prompts::Icon::None, "",
                             "Function PrintMetafile has failed with error number " + c.number +
                                 " - recheck your parameters");
        EXPECT_EQ(print(), PrintJob::Result::Printed);
        EXPECT_EQ(page().documentsEnded, 1);
        EXPECT_FALSE(fake.printer->busy);
    }
    EXPECT_TRUE(fake.prompts->allShown());
}

} // namespace
} // namespace dv
