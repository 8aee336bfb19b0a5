#include "render/GraphPainter.h"

#include "core/graphs/GraphModel.h"

#include <QDate>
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

// The player graph's box on the screen: 8685 x 4485 twips at 96 dpi.
constexpr QSize kPlayerGraphBox(579, 299);

// A season of a player: dated points, a title and the total under it.
void fillSeason(GraphModel& graph, int games) {
    graph.setGraphTitle("hit - All Games");
    graph.setGraphBottomText("Total = 45");
    graph.setGraphPointCount(games);
    for (int i = 1; i <= games; ++i) {
        graph.setGraphCurrentPoint(i);
        graph.setGraphPointLabel(QDate(2004, 4, 3).addDays(7 * i).toString("MMMdd/yy"));
        graph.setGraphPointValue(double(i % 4));
    }
    graph.setGraphYMax(4);
}

// The rows of the picture that hold ink, from the bottom up: the first run
// of them is the line under the graph.
int lowestTextLineHeight(const QImage& image) {
    int bottom = -1;
    for (int y = image.height() - 1; y >= 0; --y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 160;
        if (ink && bottom < 0)
            bottom = y;
        if (!ink && bottom >= 0)
            return bottom - y;
    }
    return 0;
}

TEST(GraphPainter, ASmallBoxKeepsItsTextReadable) {
    GraphModel graph;
    fillSeason(graph, 12);
    QImage image(kPlayerGraphBox, QImage::Format_RGB32);
    ASSERT_EQ(image.logicalDpiY(), 96);
    QPainter painter(&image);
    drawGraph(painter, graph, QRectF(image.rect()));
    painter.end();
    // "Total = 45" in 8 points stands at least 7 pixels high; the box's own
    // scale gave it 5.
    EXPECT_GE(lowestTextLineHeight(image), 7);
}

TEST(GraphPainter, ACoveredCornerStaysEmptyInEveryStyle) {
    const QSize corner(60, 30);
    const QRect covered(
        QPoint(kPlayerGraphBox.width() - corner.width(), kPlayerGraphBox.height() - corner.height()), corner);
    for (const int style : {3, 6}) {
        for (const int games : {1, 12, 30}) {
            GraphModel graph;
            fillSeason(graph, games);
            graph.setGraphBottomText(QString(200, QLatin1Char('W'))); // as wide as it gets
            graph.setGraphStyleCode(style);
            QImage image(kPlayerGraphBox, QImage::Format_RGB32);
            QPainter painter(&image);
            drawGraph(painter, graph, QRectF(image.rect()), QSizeF(corner));
            painter.end();
            int ink = 0;
            for (int y = covered.top(); y <= covered.bottom(); ++y)
                for (int x = covered.left(); x <= covered.right(); ++x)
                    ink += image.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_EQ(ink, 0) << "style " << style << ", " << games << " games";
        }
    }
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
