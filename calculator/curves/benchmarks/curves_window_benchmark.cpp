// SPDX-License-Identifier: GPL-3.0-or-later

// The Curves window following a typed count, redrawn, beside the calculator's own recompute
// of the same change in the same run: the player must see the new curves within a frame.

#include "calculator/curves/curves_form.h"
#include "calculator/window/calculator_form.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/widget_test_main/benchmark_window.h"

#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace mokaru::calculator;
using namespace mokaru::platform;

namespace {

// Measures how long a newly typed unit 2 count takes to work through the calculator window, first
// with the curves window hidden, then with it shown and repainted. The benchmarks take their
// windows from calculator() and set visibility and the all-types box themselves before typeCounts
// runs the timed loop, so none relies on what another left behind.
struct CalculatorWithCurves {
    // Members are destroyed in reverse order, so the curves window goes before the form and the
    // error box whose addresses it was given.
    RecordingErrorBox errors;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TCurvesForm> curves;
};

CalculatorWithCurves& calculator()
{
    return benchmarkWindow<CalculatorWithCurves>([] {
        // Being on the heap, the struct keeps its address when the pointer is returned, so the
        // references handed out below stay valid.
        auto made = std::make_unique<CalculatorWithCurves>();
        made->errors.answerAbort = false;
        made->form = std::make_unique<TMainForm>(made->errors);
        made->form->show();
        made->curves = std::make_unique<TCurvesForm>(
            CurvesWindowHost{made->form.get(), &made->form->inputs(), &made->errors, &made->form->exportFolder()});
        made->curves->mostMenBox->setValue(1000);
        return made;
    });
}

void typeCounts(benchmark::State& state, CalculatorWithCurves& with, bool redraw)
{
    // Two different counts take turns because QLineEdit reports no change when the same text is
    // set again.
    const std::array<QString, 2> counts{QStringLiteral("120"), QStringLiteral("75")};
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        with.form->Unit2NumBox->setText(counts[next]);
        // Events already queued are handled inside the timed loop, so their cost is counted.
        QCoreApplication::processEvents();
        if (redraw) {
            // repaint draws at once, where update would only schedule it; a chart view paints on
            // its viewport.
            with.curves->chartView->viewport()->repaint();
        }
        next ^= 1;
    }
}

void calculatorAloneAfterTypedCount(benchmark::State& state)
{
    CalculatorWithCurves& with = calculator();
    with.curves->hide();
    typeCounts(state, with, false);
}
BENCHMARK(calculatorAloneAfterTypedCount)->Unit(benchmark::kMicrosecond);

// Both sides' curves along 0 to 1000 men of unit 1.
void curvesWindowAfterTypedCount(benchmark::State& state)
{
    CalculatorWithCurves& with = calculator();
    with.curves->allTypesBox->setChecked(false);
    with.curves->show();
    typeCounts(state, with, true);
}
BENCHMARK(curvesWindowAfterTypedCount)->Unit(benchmark::kMicrosecond);

// The nine types' curves along 0 to 1000 men.
void nineTypeCurvesWindowAfterTypedCount(benchmark::State& state)
{
    CalculatorWithCurves& with = calculator();
    with.curves->allTypesBox->setChecked(true);
    with.curves->show();
    typeCounts(state, with, true);
}
BENCHMARK(nineTypeCurvesWindowAfterTypedCount)->Unit(benchmark::kMicrosecond);

}  // namespace
