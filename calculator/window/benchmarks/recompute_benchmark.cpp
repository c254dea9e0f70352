// One change of an input in the real window, offscreen: the handler stores
// it, the battle model runs, and every result control takes its new value.

#include "calculator/window/drop_down_list.h"
#include "platform/error_box/error_box.h"
#include "calculator/window/calculator_form.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>

using namespace mokaru::calculator;
using namespace mokaru::platform;

namespace {

class SilentErrorBox final : public ErrorBox {
public:
    void showError(const QString&) override {}
    bool askAbort(const QString&, const QString&) override { return false; }
};

// Made in main() and ended there, while the application still exists.
TMainForm* shownWindow = nullptr;

TMainForm& window() { return *shownWindow; }

// Two counts that give different results, so every control changes each time.
void recomputeAfterTypedCount(benchmark::State& state)
{
    TMainForm& form = window();
    const std::array<QString, 2> counts{QStringLiteral("120"), QStringLiteral("75")};
    std::size_t next = 0;
    for (auto _ : state) {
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
    for (auto _ : state) {
        type = (type + 1) % 9;
        form.Unit2TypeBox->setItemIndex(type);
        emit form.Unit2TypeBox->changed();
    }
}
BENCHMARK(recomputeAfterChosenType)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentErrorBox errors;
    TMainForm form(errors);
    form.show();
    shownWindow = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
