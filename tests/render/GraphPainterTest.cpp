#include "render/GraphPainter.h"

#include "core/graphs/GraphModel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace dv {
namespace {

void fillGraph(GraphModel& graph, int points) {
    graph.setGraphTitle("RUNS BATTED IN");
    graph.setGraphBottomText("Team Total = 40     Team Average = 1.600");
    graph.setGraphPointCount(points);
    for (int i = 1; i <= points; ++i) {
        graph.setGraphPointLabelAt(i, QStringLiteral("Christopher  Longlastname%1").arg(i));
        graph.setGraphCurrentPoint(i);
        graph.setGraphPointValue(double(i % 7));
    }
    graph.setGraphYMax(3); // values above it must not be cut off
}

// How many pixels differ from the background, inside and outside the box.
std::pair<int, int> inkInsideOutside(const QImage& image, const QRect& box) {
    std::pair<int, int> ink{0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(10, 200, 10))
                continue;
            (box.contains(x, y) ? ink.first : ink.second)++;
        }
    }
    return ink;
}

TEST(GraphPainter, DrawsInsideTheBoxOnlyInEveryStyleAndOrder) {
    for (const int style : {3, 6}) {
        for (const int order : {kBarOrderGiven, kBarOrderLargestFirst}) {
            GraphModel graph;
            fillGraph(graph, 25);
            graph.setGraphStyleCode(style);
            graph.setGraphBarOrder(order);
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(qRgb(10, 200, 10));
            const QRect box(37, 29, 251, 173);
            QPainter painter(&image);
            drawGraph(painter, graph, QRectF(box));
            painter.end();
            const auto [inside, outside] = inkInsideOutside(image, box);
            EXPECT_EQ(outside, 0) << "style " << style << " order " << order;
            EXPECT_EQ(inside, box.width() * box.height()) << "the box is painted over";
        }
    }
}

// A page drawn smaller to fit the paper still gets its graph at the pixels
// the page asked for.
TEST(GraphPainter, BoxInDevicePixelsIgnoresThePaintersScale) {
    GraphModel graph;
    fillGraph(graph, 5);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 10));
    const QRect box(200, 150, 180, 130);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    drawGraphInDevicePixels(painter, graph, QRectF(box));
    EXPECT_EQ(painter.transform(), QTransform::fromScale(0.5, 0.5)) << "the page's own scale comes back";
    painter.end();
    const auto [inside, outside] = inkInsideOutside(image, box);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, box.width() * box.height());
}

TEST(GraphPainter, TallestBarReachesNearTheTopEvenAboveTheMaximum) {
    GraphModel graph;
    graph.setGraphPointCount(2);
    graph.setGraphCurrentPoint(1);
    graph.setGraphPointValue(10.0);
    graph.setGraphCurrentPoint(2);
    graph.setGraphPointValue(1.0);
    graph.setGraphYMax(1);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawGraph(painter, graph, QRectF(0, 0, 300, 200));
    painter.end();
    // the bar's colour is found in the upper fifth of the picture
    bool barHigh = false;
    for (int y = 0; y < 40 && !barHigh; ++y) {
        for (int x = 0; x < 300; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 60)
                barHigh = true;
        }
    }
    EXPECT_TRUE(barHigh);
}

TEST(GraphPainter, AnEmptyBoxOrGraphDrawsNothingHarmful) {
    GraphModel graph;
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 10));
    QPainter painter(&image);
    drawGraph(painter, graph, QRectF(10, 10, 0, 30));
    drawGraph(painter, graph, QRectF(10, 10, 3, 3));
    painter.end();
    EXPECT_EQ(inkInsideOutside(image, QRect(10, 10, 3, 3)).second, 0);
}

} // namespace
} // namespace dv
