// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/board_aids.h"

namespace mokaru::tiles {

// Keeps each kind of help as one bit at its enum position: Hint and CanWin give 1 + 4 = 5, read
// back as "hint can-win", and using one twice changes nothing.
void useAid(BoardAids& aids, Aid aid)
{
    aids.assisted = true;
    aids.aidsUsed = static_cast<std::uint8_t>(aids.aidsUsed | (1U << static_cast<unsigned>(aid)));
}

bool usedAid(const BoardAids& aids, Aid aid) { return (aids.aidsUsed & (1U << static_cast<unsigned>(aid))) != 0; }

std::string aidNames(const BoardAids& aids)
{
    std::string text;
    for (const AidName& aid : AidNames) {
        if (!usedAid(aids, aid.aid))
            continue;
        if (!text.empty())
            text += ' ';
        text += aid.name;
    }
    return text;
}

}  // namespace mokaru::tiles
