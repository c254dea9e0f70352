// SPDX-License-Identifier: GPL-3.0-or-later

// One change of an input in the real window, offscreen: the handler stores
// it, the battle model runs, and every result control takes its new value.

#include "calculator/window/drop_down_list.h"
#include "calculator/window/calculator_form.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/widget_test_main/benchmark_window.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace mokaru::calculator;
using namespace mokaru::platform;

namespace {

TMainForm& window()
{
    return benchmarkWindow<TMainForm>([] {
        static RecordingErrorBox errors;
        errors.answerAbort = false;
        auto form = std::make_unique<TMainForm>(errors);
        form->show();
        return form;
    });
}

// Two counts that give different results, so every control changes each time.
void recomputeAfterTypedCount(benchmark::State& state)
{
    TMainForm& form = window();
    const std::array<QString, 2> counts{QStringLiteral("120"), QStringLiteral("75")};
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        form.Unit1NumBox->setText(counts[next]);
        next ^= 1;
    }
    form.Unit1NumBox->setText(QStringLiteral("120"));
}
BENCHMARK(recomputeAfterTypedCount)->Unit(benchmark::kMicrosecond);

void recomputeAfterChosenType(benchmark::State& state)
{
    TMainForm& form = window();
    int type = 0;
    for ([[maybe_unused]] auto _ : state) {
        type = (type + 1) % 9;
        form.Unit2TypeBox->setItemIndex(type);
        emit form.Unit2TypeBox->changed();
    }
}
BENCHMARK(recomputeAfterChosenType)->Unit(benchmark::kMicrosecond);

}  // namespace
