// SPDX-License-Identifier: GPL-3.0-or-later

// A layout's best-times file with any content, read, ranked against a result and written
// back, then read again as the leaders viewer does. The first four bytes of an input choose
// the layout and the result; the rest is the file.
#include "tiles/records/best_times.h"
#include "tiles/files/best_times_file.h"
#include "fuzz/scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace mokaru::fuzz;
using namespace mokaru::tiles;

namespace {

constexpr std::size_t ResultBytes = 4;

bool sameEntry(const BestTimeEntry& a, const BestTimeEntry& b)
{
    return a.name == b.name && a.tiles == b.tiles && a.time == b.time && a.seconds == b.seconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < ResultBytes)
        return 0;
    GameState state;
    state.DataPath = scratchFolder() + "/";
    state.LayoutNumber = 1 + data[0] % 16;
    state.TilesLeft = 2 * (data[1] % 61);
    state.ElapsedSeconds = (data[2] << 8 | data[3]) % 3600;
    char elapsed[8];
    std::snprintf(elapsed, sizeof elapsed, "%02d:%02d", state.ElapsedSeconds / 60, state.ElapsedSeconds % 60);
    state.ElapsedText = elapsed;
    state.PlayerName = "Fuzzer";
    const std::string path = hiscoresPath(state.DataPath, state.LayoutNumber);
    writeScratchFile(path.substr(state.DataPath.size()), data + ResultBytes, size - ResultBytes);

    const auto neverAbort = [](const Sentence&, const Sentence&) { return false; };
    const HiscoresCheck check = checkhiscores(state, neverAbort);
    if (check.read.status != HiscoresStatus::Loaded)
        __builtin_trap();
    for (int i = 1; i <= BestTimesEntryCount; ++i)
        hinameText(state.BestTimes[i].name);
    if (check.ranking == RankingStatus::Entered) {
        if (check.place < 1 || check.place > BestTimesEntryCount)
            __builtin_trap();
        const BestTimesRead written = readBestTimesFile(path);
        for (int i = 1; i <= BestTimesEntryCount; ++i) {
            if (written.error || !sameEntry(written.table[i], state.BestTimes[i]))
                __builtin_trap();
        }
    }
    const LeadingEntry leader = readleadingentry(state.DataPath, state.LayoutNumber);
    if (leader.error || !sameEntry(leader.entry, state.BestTimes[1]))
        __builtin_trap();
    return 0;
}
