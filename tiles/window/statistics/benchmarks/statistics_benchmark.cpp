// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the Statistics window on a history of 100 000 boards, as the game
// does: through the library, reading the history, summing it, building the
// table and both charts, and painting the whole window once. The first open
// also loads the library and Qt Charts; it is measured once, first.

#include "tiles/records/history/benchmarks/history_boards.h"
#include "tiles/window/statistics_opener.h"

#include "platform/text_file/testing/temp_folder.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

using namespace mokaru::tiles;
using namespace mokaru::tiles::benchmarks;
using mokaru::platform::TempFolder;

namespace {

const std::string& historyOf100000Boards()
{
    static const TempFolder folder;
    static const std::string path = [] {
        std::string file = folder.file(HistoryFileName);
        writeManyBoards(file, manyBoards(100'000));
        return file;
    }();
    return path;
}

StatisticsOpener& opener()
{
    static StatisticsOpener opener(QStringLiteral(MOKARU_STATISTICS_LIBRARY));
    return opener;
}

// Opens, paints once and closes; `layout` is the row chosen at the start.
void openPaintAndClose(benchmark::State& state, int layout)
{
    StatisticsRequest request;
    request.historyPath = historyOf100000Boards();
    request.layout = layout;
    if (const auto failed = opener().open(request)) {
        state.SkipWithError(failed->toStdString().c_str());
        return;
    }
    QWidget* window = opener().window();
    benchmark::DoNotOptimize(window->grab());
    state.PauseTiming();
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

void firstOpenWithTheLibraryLoaded(benchmark::State& state)
{
    historyOf100000Boards();
    for ([[maybe_unused]] auto _ : state)
        openPaintAndClose(state, 7);
}
BENCHMARK(firstOpenWithTheLibraryLoaded)->Iterations(1)->Unit(benchmark::kMillisecond);

void openOn100000Boards(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        openPaintAndClose(state, static_cast<int>(state.range(0)));
}
BENCHMARK(openOn100000Boards)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
