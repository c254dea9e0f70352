// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/board_solver.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace mokaru::tiles {

namespace {

constexpr int SearchNice = 10;

}  // namespace

BoardSolver::BoardSolver(QObject* parent, Run run, Answered answered)
    : QObject(parent), run_(std::move(run)), answered_(std::move(answered))
{
}

BoardSolver::~BoardSolver()
{
    {
        const std::scoped_lock lock(mutex_);
        running_.request_stop();
        next_.reset();
    }
    // The thread's own stop wakes it; the jthread joins it.
    thread_.request_stop();
}

void BoardSolver::start(HelpSearch search)
{
    const std::uint64_t number = ++searchCount_;
    {
        const std::scoped_lock lock(mutex_);
        running_.request_stop();
        running_ = std::stop_source();
        next_ = [this, number, search = std::move(search), stop = running_.get_token()] {
            HelpSearchResult result = run_(search, stop);
            if (stop.stop_requested())
                return;
            QMetaObject::invokeMethod(
                this, [this, number, result = std::move(result)] { answer(number, result); }, Qt::QueuedConnection);
        };
    }
    if (!thread_.joinable())
        thread_ = std::jthread([this](const std::stop_token& threadStop) { runSearches(threadStop); });
    wake_.notify_one();
}

void BoardSolver::cancel()
{
    ++searchCount_;
    const std::scoped_lock lock(mutex_);
    running_.request_stop();
    next_.reset();
}

void BoardSolver::runSearches(const std::stop_token& threadStop)
{
    // The search gives way to the window when both want the processor, so
    // that a repaint on a busy machine is not slowed by it. Linux gives each
    // thread its own nice value; a little of the processor is still left to
    // the search, so that an answer still comes on a busy machine.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), SearchNice);
    for (;;) {
        std::function<void()> search;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, threadStop, [this] { return next_.has_value(); }))
                return;
            search = std::move(*next_);
            next_.reset();
        }
        search();
    }
}

// An answer that a later search or a cancel overtook is dropped: it is of
// a board no longer in play.
void BoardSolver::answer(std::uint64_t search, const HelpSearchResult& result)
{
    if (search == searchCount_)
        answered_(result);
}

}  // namespace mokaru::tiles
