/*
 * Checks GraphModel's point storage, bar order, axis scale and labels, its draw and write hooks,
 * and the checks on print settings. Points are set the way a control is driven: the count first,
 * then a current point chosen from 1, then that point's value. withValues keeps this order.
 */
#include "core/graphs/GraphModel.h"

#include <gtest/gtest.h>

#include <optional>

namespace dv {
namespace {

// Sizes the graph first, since points are addressed only up to the count; a std::nullopt entry
// leaves its point without a value. Returns the graph so a setter can follow.
GraphModel& withValues(GraphModel& graph, const std::vector<std::optional<double>>& values) {
    graph.setGraphPointCount(int(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        graph.setGraphCurrentPoint(int(i) + 1);
        if (values[i])
            graph.setGraphPointValue(*values[i]);
    }
    return graph;
}

struct OrderCase {
    std::vector<std::optional<double>> values;
    int barOrder;
    std::vector<int> expected;
};

class GraphModelOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(GraphModelOrder, BarsLeftToRight) {
    GraphModel graph;
    withValues(graph, GetParam().values).setGraphBarOrder(GetParam().barOrder);
    EXPECT_EQ(graph.displayOrder(), GetParam().expected);
}

// In the third case the 4s at indexes 2 and 5 come first, in roster order. Then come the 2s at 0
// and 3, then the 0 at 4, and last point 1, which has no value.
INSTANTIATE_TEST_SUITE_P(
    Orders, GraphModelOrder,
    testing::Values(OrderCase{{3, 7, 5}, kBarOrderGiven, {0, 1, 2}},
                    OrderCase{{3, 7, 5}, kBarOrderLargestFirst, {1, 2, 0}},
                    // equal values keep the roster order, points without a value go last
                    OrderCase{{2, std::nullopt, 4, 2, 0, 4}, kBarOrderLargestFirst, {2, 5, 0, 3, 4, 1}},
                    OrderCase{{std::nullopt, std::nullopt}, kBarOrderLargestFirst, {0, 1}},
                    OrderCase{{}, kBarOrderLargestFirst, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The default is kBarOrderGiven, and 7, which is no known order, is ignored rather than stored.
TEST(GraphModel, BarOrderReadsBackTheLastValidValue) {
    GraphModel graph;
    EXPECT_EQ(graph.GraphBarOrder(), kBarOrderGiven);
    graph.setGraphBarOrder(kBarOrderLargestFirst);
    graph.setGraphBarOrder(7);
    EXPECT_EQ(graph.GraphBarOrder(), kBarOrderLargestFirst);
}

struct ScaleCase {
    std::vector<std::optional<double>> values;
    int yMax;
    double top;
    double step;
};

class GraphModelScale : public testing::TestWithParam<ScaleCase> {};

// A steps() of at least 1 means the axis always keeps one division.
TEST_P(GraphModelScale, AxisHoldsEveryValue) {
    GraphModel graph;
    withValues(graph, GetParam().values).setGraphYMax(GetParam().yMax);
    const GraphScale s = graph.scale();
    EXPECT_DOUBLE_EQ(s.top, GetParam().top);
    EXPECT_DOUBLE_EQ(s.step, GetParam().step);
    EXPECT_GE(s.steps(), 1);
}

// A yMax of 0 sets no maximum, so top and step follow the values: 3 and 7 give 8 in steps of 2,
// and 333 gives 400 in steps of 100. A set maximum above the values becomes the top itself.
INSTANTIATE_TEST_SUITE_P(Scales, GraphModelScale,
                         testing::Values(ScaleCase{{0, 0}, 0, 1, 1},           // all 0: still an axis
                                         ScaleCase{{}, 0, 1, 1},               // no points
                                         ScaleCase{{std::nullopt}, 0, 1, 1},   // no values
                                         ScaleCase{{3, 7}, 0, 8, 2},           //
                                         ScaleCase{{333, 12}, 0, 400, 100},    //
                                         ScaleCase{{0.287, 0.5}, 0, 0.5, 0.1}, //
                                         ScaleCase{{3, 7}, 340, 340, 100},     // the maximum set
                                         ScaleCase{{2, 0}, 1, 2, 0.5},         // above the maximum: not cut
                                         ScaleCase{{-4, 2}, 0, 2, 0.5}), // below 0 counts as 0
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// 0.1 * 3 is not exactly 0.3 as a double, yet the default label reads "0.3". "#.00" always shows
// two decimals and drops the leading zero, so 0 becomes ".00".
TEST(GraphModel, AxisLabelsFollowTheYFormat) {
    GraphModel graph;
    EXPECT_EQ(graph.axisLabel(0.5), "0.5");
    EXPECT_EQ(graph.axisLabel(0.1 * 3), "0.3");
    graph.setGraphYFormat("#.00");
    EXPECT_EQ(graph.axisLabel(0.5), ".50");
    EXPECT_EQ(graph.axisLabel(4.5), "4.50");
    EXPECT_EQ(graph.axisLabel(0), ".00");
}

// Label 3 and current point 3 lie beyond the count of 2 and are ignored, so point 1 is current
// when "3.50" is parsed into it. A negative count leaves the two points in place.
TEST(GraphModel, PointsAreAddressedFromOneAndOutOfRangeCallsAreIgnored) {
    GraphModel graph;
    graph.setGraphPointCount(2);
    graph.setGraphPointLabelAt(2, "Bo  Diaz");
    graph.setGraphPointLabelAt(3, "nobody");
    graph.setGraphCurrentPoint(3);
    graph.setGraphCurrentPoint(1);
    graph.setGraphPointValue(QStringLiteral("3.50"));
    ASSERT_EQ(graph.points().size(), 2u);
    EXPECT_EQ(graph.points()[0].value, 3.5);
    graph.setGraphCurrentPoint(0); // refused: point 1 stays current
    graph.setGraphPointValue(9.0);
    EXPECT_EQ(graph.points()[0].value, 9.0);
    EXPECT_EQ(graph.points()[1].label, "Bo  Diaz");
    EXPECT_FALSE(graph.points()[1].value);

    graph.setGraphPointValue(QString()); // still point 1: the empty text takes its value away
    EXPECT_FALSE(graph.points()[0].value);
    graph.setGraphPointCount(-1);
    EXPECT_EQ(graph.points().size(), 2u);
}

// Draw runs onDraw, and write fails while no image file is named. After the metafile action the
// writer sees metafileReady. By the last write onDraw has run twice, and action 4 is refused. Two
// calls with the same title add only one draw.
TEST(GraphModel, ActionsDrawAndWriteThroughTheirHooks) {
    GraphModel graph;
    int draws = 0;
    QString written;
    graph.onDraw = [&] { ++draws; };
    graph.imageWriter = [&](const GraphModel& g, const QString& path) {
        written = path + (g.metafileReady() ? " as metafile" : "");
        return Status::success();
    };
    EXPECT_TRUE(graph.setGraphAction(kGraphActionDraw).ok());
    EXPECT_FALSE(graph.setGraphAction(kGraphActionWrite).ok()); // no file named yet
    graph.setGraphImageFile("/out/a.wmf");
    EXPECT_TRUE(graph.setGraphAction(kGraphActionMetafile).ok());
    EXPECT_TRUE(graph.setGraphAction(kGraphActionWrite).ok());
    EXPECT_EQ(written, "/out/a.wmf as metafile");
    EXPECT_EQ(draws, 2);
    EXPECT_FALSE(graph.setGraphAction(4).ok());
    graph.setGraphTitle("HITS"); // a new title shows at once
    graph.setGraphTitle("HITS");
    EXPECT_EQ(draws, 3);
}

// Item 1 and item 10 with a value of 0 are refused. Before any size or page is given, print draw
// mode is refused too, and so is a null device.
TEST(GraphModel, PrintingRefusesABoxWithoutSizeOrPage) {
    GraphModel graph;
    EXPECT_EQ(graph.setPrintInfo(1, 0), GraphComponent::kInvalidValue);
    EXPECT_EQ(graph.setPrintInfo(10, 0), GraphComponent::kInvalidValue);
    EXPECT_EQ(graph.setDrawMode(kDrawModePrint), GraphComponent::kInvalidValue);
    EXPECT_EQ(graph.setPrintDevice(nullptr), GraphComponent::kInvalidValue);
}

} // namespace
} // namespace dv
