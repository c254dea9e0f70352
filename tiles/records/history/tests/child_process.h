// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Faults that touch the whole process (a file-size limit, another user, a
// kill) are tried in a child of the test, which says what it saw through
// its exit status.

#include <csignal>
#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mokaru::tiles::testing {

// Runs `body` in a child and returns its exit status; -1 when it did not exit.
inline int runInChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// In a child: from here on a player without the rights of root, so that the
// folder's and the file's permissions hold when the tests run as root.
inline bool becomePlayer()
{
    constexpr uid_t nobody = 65534;
    if (::geteuid() != 0)
        return true;
    return ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

// False where root may not change users (some containers): the tests that
// need another player are skipped there.
inline bool canBecomePlayer()
{
    return runInChild([] { return becomePlayer() ? 0 : 1; }) == 0;
}

}  // namespace mokaru::tiles::testing
