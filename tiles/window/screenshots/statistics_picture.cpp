// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/screenshots/statistics_picture.h"

#include "tiles/records/history/history_database.h"
#include "tiles/records/history/history_recorder.h"
#include "tiles/window/main_form.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <random>

namespace mokaru::tiles {

namespace {

// A player over two months from 1 November 2026, a few boards a day, who
// wins more of the deals that can be won and faster as the weeks go by.
// The verdicts are the solver's own; the results and times are made up.
std::optional<Sentence> writeTwoMonthsOfPlay(const std::string& path)
{
    auto opening = HistoryDatabase::openForRecording(path, 0);
    if (!opening.database)
        return opening.fault;
    // The seed is fixed, so one build draws the same boards each run. Every draw takes from this
    // one sequence: adding, dropping or moving one changes the boards after it.
    std::mt19937 random(1234);
    const auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    constexpr std::int64_t firstDay = 1'793'527'200;  // 1 November 2026, 10:00 UTC
    for (int day = 0; day < 61; ++day) {
        const int boards = draw(2, 9);
        for (int i = 0; i < boards; ++i) {
            BoardRecord board;
            // Boards start 25 minutes apart; with at most nine a day the last ends 3 h 20 min
            // after the first, so times only ascend.
            board.endedAt = firstDay + std::int64_t{day} * 86'400 + std::int64_t{i} * 1'500;
            // Two draws in five give layout 7 outright, so the layout pictured below has plenty of
            // boards.
            board.layout = draw(1, 5) <= 2 ? 7 : draw(1, LayoutCount);
            board.deal = draw(1, 1000);
            board.verdict = judgeDeal({board.layout, board.deal}, {});
            // Runs from 0 on the first day to 1 on day 60, the last.
            const double progress = day / 60.0;
            const bool canWin = board.verdict == Verdict::Winnable;
            // The chance of a win climbs from 50 to 85 in 100; a deal not judged winnable is never
            // won.
            const bool won = canWin && draw(0, 99) < 50 + static_cast<int>(35 * progress);
            board.result = won ? BoardResult::Won : draw(0, 3) == 0 ? BoardResult::Left : BoardResult::Lost;
            // An even number from 4 to 60, as tiles leave in pairs.
            board.tilesLeft = won ? 0 : 2 * draw(2, 30);
            // A win takes about 380 s at first and 240 s at the end, other boards 0.7 of that,
            // give or take 60 s; the shortest stays above 100 s.
            board.seconds = static_cast<int>((380 - 140 * progress) * (won ? 1.0 : 0.7)) + draw(-60, 60);
            if (auto fault = opening.database->insertBoard(board))
                return fault;
        }
    }
    return std::nullopt;
}

}  // namespace

// Returns 0 once the picture is saved, else 1, which becomes the program's exit status.
int takeStatisticsPicture(TMainForm& form, const QString& path)
{
    if (const auto fault = writeTwoMonthsOfPlay(HistoryFileName)) {
        std::fprintf(stderr, "%s\n", fault->written().c_str());
        return 1;
    }
    form.Game.LayoutNumber = 7;
    form.findChild<QAction*>(QStringLiteral("statisticsAction"))->trigger();
    auto* statistics = form.findChild<QDialog*>(QStringLiteral("statisticsWindow"));
    if (statistics == nullptr || !QTest::qWaitForWindowExposed(statistics))
        return 1;
    // Lets pending paints reach the screen, since the capture below reads the screen itself.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QRect place = statistics->frameGeometry();
    const QPixmap shot = form.screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height());
    return shot.save(path) ? 0 : 1;
}

}  // namespace mokaru::tiles
