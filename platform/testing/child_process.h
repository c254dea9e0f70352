// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Faults that touch the whole process (a file-size limit, another user, a
// kill) are tried in a child of the test, which says what it saw through
// its exit status.

#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mokaru::platform {

// Starts `body` in a child, which exits with what it returns. Children are
// forked from one thread only: a fork while another thread of the test holds
// a lock (the allocator's, under the sanitizers) leaves that lock held for
// ever in the child.
inline pid_t startChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    return child;
}

// The exit status of a child started so; -1 when it did not exit.
inline int childStatus(pid_t child)
{
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs `body` in a child and returns its exit status; -1 when it did not exit.
inline int runInChild(const std::function<int()>& body) { return childStatus(startChild(body)); }

}  // namespace mokaru::platform
