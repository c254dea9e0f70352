// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace mokaru::calculator {

// A battle as one JSON object: the fields of the battle inputs by their names, the two
// sides as objects of their own. The working copies of the types' stats are not part of it.
using BattleJson = nlohmann::ordered_json;

// An object that cannot be turned into battle inputs; what() says why. The reason is also
// kept as its format, marked for the catalogues, and the key that fills the format's %1, so
// that a window can say it in the player's language.
class BattleJsonError : public std::runtime_error {
public:
    BattleJsonError(const char* format, const std::string& key);

    const char* format() const { return format_; }
    const std::string& key() const { return key_; }

private:
    const char* format_;
    std::string key_;
};

// Reads the keys of the object into the start values; a key left out keeps its start value.
// A key this version does not know is an error, unless `unknownEntries` is given: then it
// is left out and copied there with its value, a side's key under "Side1" or "Side2". Values
// must be integers within 32 bits, types catalogue indices.
BattleInputs readBattleInputs(const BattleJson& object, BattleJson* unknownEntries = nullptr);

// Every input as a key, in the order of the inputs.
BattleJson battleInputsJson(const BattleInputs& inputs);

}  // namespace mokaru::calculator
