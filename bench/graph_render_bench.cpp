// The team graph of a full roster: 25 bars with their names, drawn at the
// window's size in both styles, and the largest-first order alone. A redraw
// must fit well inside one frame at 60 Hz (16.7 ms).
#include "QtBenchmarkMain.h"
#include "core/graphs/GraphModel.h"
#include "render/GraphImageWriter.h"
#include "render/GraphPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace dv;

void fillTeamGraph(GraphModel& graph) {
    graph.setGraphTitle(QStringLiteral("RUNS BATTED IN"));
    graph.setGraphBottomText(QStringLiteral("Team Total = 120     Team Average = 4.800"));
    graph.setGraphPointCount(25);
    for (int i = 1; i <= 25; ++i) {
        graph.setGraphPointLabelAt(i, QStringLiteral("First%1  Lastname%1").arg(i));
        graph.setGraphCurrentPoint(i);
        graph.setGraphPointValue(double((i * 7) % 13));
    }
    graph.setGraphBarOrder(kBarOrderLargestFirst);
}

void BM_DrawTwentyFiveBars(benchmark::State& state) {
    GraphModel graph;
    fillTeamGraph(graph);
    graph.setGraphStyleCode(int(state.range(0)));
    QImage image(kGraphImageSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        drawGraph(painter, graph, QRectF(0, 0, image.width(), image.height()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawTwentyFiveBars)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_LargestFirstOrder(benchmark::State& state) {
    GraphModel graph;
    fillTeamGraph(graph);
    for (auto _ : state)
        benchmark::DoNotOptimize(graph.displayOrder());
}
BENCHMARK(BM_LargestFirstOrder);

} // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
