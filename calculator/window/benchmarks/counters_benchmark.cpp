// SPDX-License-Identifier: GPL-3.0-or-later

// The answers of the Counters window, beside the window's own recompute in the same run:
// the nine counters must follow a change of any input well within what a player notices.

#include "calculator/model/counters.h"
#include "calculator/model/matchup_map.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/counters_key.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/widget_test_main/benchmark_window.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace mokaru::calculator;
using namespace mokaru::platform;

namespace {

// Enemies that make the counters differ: a plain one, a strong one on a bridge, one that
// some types cannot beat at all, and one beyond any count.
std::array<BattleInputs, 4> enemies()
{
    std::array<BattleInputs, 4> inputs{};
    inputs[1].Unit2Count = 3000;
    inputs[1].Side2 = {8, 4, 3, 0, 1, 1};
    inputs[1].Location = 2;
    inputs[2].Side2 = {3, 9, 5, 0, 2, 0};
    inputs[3].Unit2Count = 2147483647;
    inputs[3].Side2.Type = 4;
    return inputs;
}

void countersAfterAChangedInput(benchmark::State& state)
{
    const auto inputs = enemies();
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(findCounters(inputs[next]));
        next = (next + 1) % inputs.size();
    }
}
BENCHMARK(countersAfterAChangedInput)->Unit(benchmark::kMicrosecond);

void matchupMapAfterAChangedInput(benchmark::State& state)
{
    auto inputs = enemies();
    inputs[2].Unit1Count = 0;  // every cell stops at a division
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(mapMatchups(inputs[next]));
        next = (next + 1) % inputs.size();
    }
}
BENCHMARK(matchupMapAfterAChangedInput)->Unit(benchmark::kMicrosecond);

// The calculator with its Counters window open.
struct CalculatorWithCounters {
    RecordingErrorBox errors;
    std::unique_ptr<TMainForm> form;
};

// A typed count in the main window, its recompute, then the Counters window following it:
// the whole wait of a player who watches both windows.
void countersWindowAfterTypedCount(benchmark::State& state)
{
    auto& calculator = benchmarkWindow<CalculatorWithCounters>([] {
        auto made = std::make_unique<CalculatorWithCounters>();
        made->errors.answerAbort = false;
        made->form = std::make_unique<TMainForm>(made->errors);
        made->form->show();
        installCountersKey(*made->form, made->errors)->open();
        return made;
    });
    const std::array<QString, 2> counts{QStringLiteral("120"), QStringLiteral("75")};
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        calculator.form->Unit2NumBox->setText(counts[next]);
        QCoreApplication::processEvents();
        next ^= 1;
    }
}
BENCHMARK(countersWindowAfterTypedCount)->Unit(benchmark::kMicrosecond);

}  // namespace
