// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's saved-battles file, which a player may edit by hand or a crash may cut.
#include "calculator/files/saved_battles.h"
#include "calculator/model/tests/same_inputs.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

using namespace mokaru::calculator;

namespace {

auto fields(const SavedBattle& battle)
{
    return std::tuple(battle.name, chosenInputs(battle.inputs), nlohmann::json::parse(battle.unknownKeys.dump()));
}

}  // namespace

// Whatever was read is written back so that reading it again gives the same battles, the same
// keys of a newer version (in an order of their own: after the known keys) and the same unread
// lines: writing the list never loses a line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SavedBattlesRead read = readSavedBattlesContent(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string written;
    for (const std::string& line : savedBattlesLines(read.saved)) {
        written += line + "\r\n";
    }
    const SavedBattlesRead again = readSavedBattlesContent(written);
    if (again.saved.battles.size() != read.saved.battles.size() || again.saved.unreadLines != read.saved.unreadLines)
        __builtin_trap();
    for (std::size_t i = 0; i < read.saved.battles.size(); ++i) {
        if (fields(again.saved.battles[i]) != fields(read.saved.battles[i]))
            __builtin_trap();
    }
    return 0;
}
