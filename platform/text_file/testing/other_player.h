// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/testing/child_process.h"

#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <unistd.h>

namespace mokaru::platform {

// Players of a folder shared through a group, made of numbers alone, so that
// a test needs no accounts of the machine: each has a group of its own as
// its first group and belongs to the shared group too.
struct Player {
    uid_t user;
    gid_t ownGroup;
};
inline constexpr gid_t SharedGroup = 61000;
inline constexpr Player FirstPlayer{61001, 61011};
inline constexpr Player SecondPlayer{61002, 61012};

// Runs body in a child process as the player and gives back what it said
// went wrong: empty when nothing did. Only root can become another player;
// "cannot become the player" says the machine does not let it (a container
// without the right to change users).
inline constexpr const char* CannotBecomeThePlayer = "cannot become the player";

inline std::string asPlayer(const Player& player, const std::function<std::string()>& body)
{
    int answer[2];
    if (::pipe(answer) != 0)
        return "no pipe";
    const pid_t child = startChild([&] {
        ::close(answer[0]);
        const std::vector<gid_t> groups{player.ownGroup, SharedGroup};
        std::string said;
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(player.ownGroup) != 0
            || ::setuid(player.user) != 0)
            said = CannotBecomeThePlayer;
        else
            said = body();
        return ::write(answer[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1;
    });
    ::close(answer[1]);
    std::string said;
    char buffer[256];
    ssize_t count = 0;
    while ((count = ::read(answer[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, static_cast<std::size_t>(count));
    ::close(answer[0]);
    if (const int status = childStatus(child); status != 0)
        return "the player's process ended with status " + std::to_string(status);
    return said;
}

// Why players cannot be made here, or empty when they can.
inline std::string whyNoOtherPlayers()
{
    if (::geteuid() != 0)
        return "acting as two players of a shared group needs root";
    if (asPlayer(SecondPlayer, [] { return std::string(); }) == CannotBecomeThePlayer)
        return "this machine does not let root act as another user";
    return {};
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

}  // namespace mokaru::platform
