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

BoardSolver::BoardSolver(QObject* parent) : QObject(parent) {}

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

void BoardSolver::start(Work work)
{
    const std::uint64_t search = ++searchCount_;
    searching_ = true;
    {
        const std::scoped_lock lock(mutex_);
        running_.request_stop();
        running_ = std::stop_source();
        next_ = [this, search, work = std::move(work), stop = running_.get_token()] {
            std::function<void()> done = work(stop);
            if (stop.stop_requested())
                return;
            QMetaObject::invokeMethod(
                this, [this, search, done = std::move(done)] { answer(search, done); }, Qt::QueuedConnection);
        };
    }
    if (!thread_.joinable())
        thread_ = std::jthread([this](const std::stop_token& threadStop) { runSearches(threadStop); });
    wake_.notify_one();
}

void BoardSolver::cancel()
{
    ++searchCount_;
    searching_ = false;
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
void BoardSolver::answer(std::uint64_t search, const std::function<void()>& done)
{
    if (search != searchCount_)
        return;
    searching_ = false;
    done();
}

}  // namespace mokaru::tiles
