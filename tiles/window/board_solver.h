// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The solver, run on a thread of its own so that the window never waits for
// it: a click, a key or a repaint goes on while a search runs. One search at
// a time; starting another or cancelling stops the one running (a removed
// pair makes its answer worthless). An answer reaches the window as a queued
// call on the window's thread, and only when no newer search or cancel came
// after the one that found it.
//
// The thread is started by the first search, so a player who never asks for
// the solver's help never has one.

#include "tiles/rules/help_model.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace mokaru::tiles {

class BoardSolver final : public QObject {
public:
    // Runs a search on the solver's thread; `stop` is set when the search is
    // no longer wanted.
    using Run = std::function<HelpSearchResult(const HelpSearch& search, std::stop_token stop)>;
    // Takes the answer on the window's thread.
    using Answered = std::function<void(const HelpSearchResult& result)>;

    BoardSolver(QObject* parent, Run run, Answered answered);
    ~BoardSolver() override;

    void start(HelpSearch search);
    void cancel();

private:
    void runSearches(const std::stop_token& threadStop);
    void answer(std::uint64_t search, const HelpSearchResult& result);

    Run run_;
    Answered answered_;
    // The window's thread only.
    std::uint64_t searchCount_ = 0;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<std::function<void()>> next_;
    std::stop_source running_;
    std::jthread thread_;  // last: stopped and joined before the rest goes
};

}  // namespace mokaru::tiles
