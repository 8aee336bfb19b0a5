// The player graph's series over a season of 120 games with a full roster:
// building it from the team's tables into the graph, and drawing it at the
// window's size. Both together must fit well inside one 60 Hz frame.
#include "QtBenchmarkMain.h"
#include "core/graphs/GraphModel.h"
#include "core/graphs/PlayerStatSeries.h"
#include "core/session/Session.h"
#include "core/store/OleDate.h"
#include "core/store/TeamStore.h"
#include "render/GraphPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace dv;

constexpr int kGames = 120;

TeamStore season() {
    TeamStore team;
    const QDate opening(2004, 4, 1);
    for (int g = 1; g <= kGames; ++g) {
        ScheduleRecord entry;
        entry.GameNumber = qint16(g);
        entry.EntryType = 2;
        entry.GameDate = dateToOle(opening.addDays(g));
        team.ScheduleRecs.push_back(entry);
        GameStatsRecord r;
        r.GameNumber = qint16(g);
        for (int j = 0; j < 25; ++j) {
            const auto s = std::size_t(j);
            r.PlayerId[s] = qint16(j + 1);
            r.Hits[s] = qint16((g + j) % 4);
            r.AtBats[s] = 4;
            r.InningsPitched[s] = float((g + j) % 7) + 0.5f;
        }
        team.StatsRecords().push_back(r);
    }
    return team;
}

void BM_PlayerSeriesBuiltAndDrawn(benchmark::State& state) {
    const TeamStore team = season();
    Session session;
    session.FormState = state.range(0) == 8 ? Defensive : Offensive;
    GraphModel graph;
    graph.setGraphStyleCode(6);
    PlayerSeriesState series;
    // The graph's area in the window: 8685 x 4485 twips at 96 dpi.
    QImage image(579, 299, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        PlayerStatSeries(int(state.range(0)), graph, team, session, {12, QStringLiteral("Ann  Lee")}, series);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawGraph(painter, graph, QRectF(image.rect()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
// Hits (a whole column) and, in fielding mode, innings pitched (a single column).
BENCHMARK(BM_PlayerSeriesBuiltAndDrawn)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
