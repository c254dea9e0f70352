// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the whole board and following the pointer, on a full deal with the
// real tile set, in the real window offscreen; drawing also while the
// solver searches on its own thread.

#include "platform/error_box/testing/recording_error_box.h"
#include "platform/widget_test_main/benchmark_window.h"
#include "tiles/records/game_clock.h"
#include "tiles/window/board_solver.h"
#include "tiles/window/main_form.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/scaled_board_pictures.h"
#include "tiles/window/system_services.h"
#include "tiles/window/tile_set_picture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stop_token>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

// One window on a fresh deal, opened in the prepared working folder.
TMainForm& window()
{
    return benchmarkWindow<TMainForm>([] {
        static RecordingErrorBox errors;
        static SystemTimeSource clock;
        errors.answerAbort = false;
        TilesServices services = systemServices(errors, clock);
        services.workingFolder = MOKARU_RUN_FOLDER;
        services.quit = [] {};
        return std::make_unique<TMainForm>(std::move(services));
    });
}

void drawBoardOf120Tiles(benchmark::State& state)
{
    TMainForm& form = window();
    form.findChild<QSpinBox*>(QStringLiteral("chooseboardspin"))->setValue(14);
    form.findChild<QPushButton*>(QStringLiteral("chooseboardbutton"))->click();
    for ([[maybe_unused]] auto _ : state)
        form.DrawBoard();
    state.counters["tiles"] = form.Game.TilesLeft;
}
BENCHMARK(drawBoardOf120Tiles)->Unit(benchmark::kMicrosecond);

// The same drawing while the solver's thread searches all the time, as it
// does between a question and its answer: the window must not wait for it.
void drawBoardOf120TilesWhileTheSolverSearches(benchmark::State& state)
{
    TMainForm& form = window();
    form.findChild<QSpinBox*>(QStringLiteral("chooseboardspin"))->setValue(14);
    form.findChild<QPushButton*>(QStringLiteral("chooseboardbutton"))->click();
    BoardSolver solver(
        nullptr,
        [](const HelpSearch& search, const std::stop_token& stop) {
            SolverLimits limits;
            limits.stop = stop;
            while (!stop.stop_requested())
                benchmark::DoNotOptimize(solveBoard(search.board, limits).nodes);
            return HelpSearchResult{};
        },
        [](const HelpSearchResult&) {});
    HelpSearch search;
    search.board = form.Game.Board;
    solver.start(search);
    for ([[maybe_unused]] auto _ : state)
        form.DrawBoard();
    solver.cancel();
}
BENCHMARK(drawBoardOf120TilesWhileTheSolverSearches)->Unit(benchmark::kMicrosecond);

// The board's pictures alone, without showing them, at the scale the run is
// given (QT_SCALE_FACTOR).
void drawBoardPictures(benchmark::State& state)
{
    TMainForm& form = window();
    form.findChild<QSpinBox*>(QStringLiteral("chooseboardspin"))->setValue(14);
    form.findChild<QPushButton*>(QStringLiteral("chooseboardbutton"))->click();
    const auto* board = form.findChild<BoardPaintBox*>(QStringLiteral("PaintBox"));
    QImage cloth;
    QImage buffer;
    ScaledBoardPictures pictures(form.Tiles, form.tilesetslist, form.WorkBitmap, cloth, buffer);
    pictures.fit(board->devicePixelRatioF(), 1, board->size(),
                 std::string(MOKARU_RUN_FOLDER "/") + SharpTileSetFileName);
    const std::vector<BoardTile> tiles = boardPictures(form.Game);
    for ([[maybe_unused]] auto _ : state)
        pictures.draw(tiles);
    state.counters["scale"] = board->devicePixelRatioF();
}
BENCHMARK(drawBoardPictures)->Unit(benchmark::kMicrosecond);

// The game maximised on a screen of the given size, drawn again after each
// change of size of a few pixels, as a window's edge dragged makes, so every
// frame is one of a new size. `settle` lets the size settle before the frame.
void redrawTheMaximisedGame(benchmark::State& state, bool settle)
{
    TMainForm& form = window();
    form.findChild<QSpinBox*>(QStringLiteral("chooseboardspin"))->setValue(14);
    form.findChild<QPushButton*>(QStringLiteral("chooseboardbutton"))->click();
    form.show();
    const QSize screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage frame(screen * form.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(form.devicePixelRatioF());
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        form.resize(screen - QSize(step % 2 * 4, step % 2 * 4));
        if (settle)
            form.settleBoard();
        form.render(&frame);
        ++step;
    }
    state.counters["scale"] = qreal(form.findChild<BoardPaintBox*>(QStringLiteral("PaintBox"))->width()) / 752;
    form.resize(TMainForm::ClientWidth, TMainForm::ClientHeight);
    form.hide();
}

// The window's controls laid out anew, the board's tiles and cloth scaled to
// the new size and drawn, and the whole window painted.
void resizeRedrawOfTheMaximisedGame(benchmark::State& state) { redrawTheMaximisedGame(state, false); }
BENCHMARK(resizeRedrawOfTheMaximisedGame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// The frame after the size has settled: the tiles and the cloth scaled to
// the window's size once, the board drawn from them, the window painted.
void settledRedrawOfTheMaximisedGame(benchmark::State& state) { redrawTheMaximisedGame(state, true); }
BENCHMARK(settledRedrawOfTheMaximisedGame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Ctrl+L between the game's ivory and high-contrast sets: the set read and
// cut, the tiles stacked, the board drawn with them.
void switchTileSet(benchmark::State& state)
{
    TMainForm& form = window();
    for ([[maybe_unused]] auto _ : state)
        form.looks().nextTileSet();
    // Back to the game's own set, which the working folder's settings then name again.
    while (form.looks().tileSetNumber() != 1)
        form.looks().nextTileSet();
}
BENCHMARK(switchTileSet)->Unit(benchmark::kMillisecond);

void pointerMovementOverTheBoard(benchmark::State& state)
{
    TMainForm& form = window();
    auto* board = form.findChild<BoardPaintBox*>(QStringLiteral("PaintBox"));
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Walk a diagonal across the board so that each move lands on another pixel.
        const QPointF at(20 + step % 700, 20 + (step * 7) % 480);
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        ++step;
    }
}
BENCHMARK(pointerMovementOverTheBoard)->Unit(benchmark::kNanosecond);

}  // namespace
