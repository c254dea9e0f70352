// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping the history costs. The window's thread only hands a board to
// the recorder (recordABoard: its median and worst call); writing it on the
// caller's thread instead, as the baseline, waits for the disk. The
// statistics window reads and sums the whole history when it opens.

#include "tiles/records/history/benchmarks/history_boards.h"
#include "tiles/records/history/history_recorder.h"
#include "tiles/records/history/history_statistics.h"

#include "platform/text_file/testing/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace mokaru::tiles;
using namespace mokaru::tiles::benchmarks;
using mokaru::platform::TempFolder;

namespace {

constexpr int LongHistory = 100'000;

std::optional<Verdict> winnable(DealKey /*deal*/, const std::stop_token& /*stop*/) { return Verdict::Winnable; }

// Median and worst of the times measured, in microseconds.
void reportSpread(benchmark::State& state, std::vector<double>& micros)
{
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}

void recordABoard(benchmark::State& state)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeManyBoards(path, manyBoards(LongHistory));
    HistoryRecorder recorder(path, nullptr, winnable);
    const auto boards = manyBoards(64);
    std::vector<double> micros;
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        recorder.record(boards[next++ % boards.size()]);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // Boards end minutes apart: the next one finds the recorder idle.
        state.PauseTiming();
        recorder.settleVerdicts(std::chrono::seconds(10));
        state.ResumeTiming();
    }
    reportSpread(state, micros);
}
BENCHMARK(recordABoard)->Iterations(200)->Unit(benchmark::kMicrosecond);

void writeABoardOnTheCallersThread(benchmark::State& state)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeManyBoards(path, manyBoards(LongHistory));
    auto opening = HistoryDatabase::openForRecording(path, 0);
    auto boards = manyBoards(64);
    std::vector<double> micros;
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        opening.database->insertBoard(boards[next++ % boards.size()]);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportSpread(state, micros);
}
BENCHMARK(writeABoardOnTheCallersThread)->Iterations(200)->Unit(benchmark::kMicrosecond);

void readAHistoryOf100000Boards(benchmark::State& state)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeManyBoards(path, manyBoards(LongHistory));
    for ([[maybe_unused]] auto _ : state) {
        auto opening = HistoryDatabase::openForReading(path);
        auto reading = opening.database->readBoards();
        benchmark::DoNotOptimize(reading.boards.data());
    }
}
BENCHMARK(readAHistoryOf100000Boards)->Unit(benchmark::kMillisecond);

void statisticsOf100000Boards(benchmark::State& state)
{
    const auto boards = manyBoards(LongHistory);
    for ([[maybe_unused]] auto _ : state) {
        auto statistics = historyStatistics(boards);
        benchmark::DoNotOptimize(statistics);
    }
}
BENCHMARK(statisticsOf100000Boards)->Unit(benchmark::kMillisecond);

}  // namespace
