#include "render/GraphPainter.h"

#include "core/graphs/GraphModel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dv {
namespace {

// The line's colour somewhere in a column of the picture, also where a
// line between two pixel rows is drawn paler over both.
bool lineColourInColumn(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.blue() > 150 && c.blue() - c.red() > 60 && c.blue() - c.green() > 40)
            return true;
    }
    return false;
}

// Three games, the middle one given or not: the line crosses the middle
// only when it has a value, and a game without one is not drawn at 0.
TEST(GraphLineStyle, APointWithoutAValueBreaksTheLine) {
    for (const std::optional<double> middle : {std::optional<double>(5.0), std::optional<double>()}) {
        GraphModel graph;
        graph.setGraphStyleCode(kGraphStyleLine);
        graph.setGraphPointCount(3);
        const std::vector<std::optional<double>> values = {5.0, middle, 5.0};
        for (int p = 1; p <= 3; ++p) {
            graph.setGraphCurrentPoint(p);
            if (values[std::size_t(p - 1)])
                graph.setGraphPointValue(*values[std::size_t(p - 1)]);
        }
        graph.setGraphYMax(10);
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawGraph(painter, graph, QRectF(0, 0, 300, 200));
        painter.end();
        int columns = 0;
        for (int x = 0; x < image.width(); ++x)
            columns += lineColourInColumn(image, x) ? 1 : 0;
        // Joined, the line spans two thirds of the plot; broken, only the two
        // markers remain.
        if (middle) {
            EXPECT_GT(columns, 150);
        } else {
            EXPECT_GT(columns, 0);
            EXPECT_LT(columns, 20);
        }
    }
}

} // namespace
} // namespace dv
