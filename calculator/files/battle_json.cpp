// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/files/battle_json.h"

#include "calculator/model/filled_text.h"
#include "calculator/model/unit_catalogue.h"
#include "platform/translation/marked_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mokaru::calculator {

// The format and the key are kept apart as well as filled into the message, so the parts remain
// available beside the finished text.
BattleJsonError::BattleJsonError(const char* format, const std::string& key)
    : std::runtime_error(filledText(format, {key})), format_(format), key_(key)
{
}

namespace {

// Checks the kind first and the range second, and narrows only then. A number written with a
// fraction, such as 3.0, is refused even when its value is whole.
std::int32_t readInteger(const BattleJson& value, const std::string& name)
{
    if (!value.is_number_integer()) {
        throw BattleJsonError(MOKARU_TEXT("MokaruCalculator", "%1 must be an integer"), name);
    }
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    // A large unsigned number must be compared as unsigned: 18446744073709551615 read as a signed
    // 64-bit value would be -1 and pass the check.
    const bool inRange = value.is_number_unsigned()
        ? value.get<std::uint64_t>() <= std::uint64_t(max)
        : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
    if (!inRange) {
        throw BattleJsonError(MOKARU_TEXT("MokaruCalculator", "%1 must be within the signed 32-bit range"), name);
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// Ties a key to the place its value goes. The pointer leads into the BattleInputs being filled, so
// a list of these serves only during the call.
struct Field {
    const char* key;
    std::int32_t* target;
};

class FieldReader {
public:
    // With a null pointer an unknown key is an error; otherwise such keys are gathered in the
    // given object.
    explicit FieldReader(BattleJson* unknownEntries) : unknownEntries_(unknownEntries) {}

    // `side` is the name of the side object the key stands in, empty for a key of the battle.
    void readField(const std::string& key, const BattleJson& value, const std::string& side,
                   std::initializer_list<Field> fields) const
    {
        // Error messages name a key with its side, as in "Side1.Rank", while a key of the battle
        // itself stands alone.
        const std::string prefix = side.empty() ? std::string() : side + ".";
        const auto* const field
            = std::find_if(fields.begin(), fields.end(), [&key](const Field& f) { return key == f.key; });
        // A known key is written to its target. An unknown one is kept with its value, under its
        // side's name if it has one, so a side appears among the unknown entries only when it has
        // such a key.
        if (field != fields.end()) {
            *field->target = readInteger(value, prefix + key);
        } else if (unknownEntries_ != nullptr) {
            (side.empty() ? *unknownEntries_ : (*unknownEntries_)[side])[key] = value;
        } else {
            throw BattleJsonError(MOKARU_TEXT("MokaruCalculator", "unknown key \"%1\""), prefix + key);
        }
    }

    void readSide(const BattleJson& object, const std::string& name, SideInputs& side) const
    {
        if (!object.is_object()) {
            throw BattleJsonError(MOKARU_TEXT("MokaruCalculator", "%1 must be an object"), name);
        }
        for (const auto& [key, value] : object.items()) {
            readField(key, value, name,
                      {{"Type", &side.Type},
                       {"Honor", &side.Honor},
                       {"Rank", &side.Rank},
                       {"Fatigue", &side.Fatigue},
                       {"Formation", &side.Formation},
                       {"Direction", &side.Direction}});
        }
        // Checked after the loop, whatever the order of the keys and even when Type is absent. The
        // other fields are held only to the 32-bit range here.
        if (!isUnitTypeIndex(side.Type)) {
            throw BattleJsonError(MOKARU_TEXT("MokaruCalculator", "%1.Type must be 0 to 8"), name);
        }
    }

private:
    BattleJson* unknownEntries_;
};

// These keys must stay the ones readSide knows; a key written here but not known there would be
// refused on reading.
BattleJson sideJson(const SideInputs& side)
{
    return BattleJson{{"Type", side.Type},       {"Honor", side.Honor},         {"Rank", side.Rank},
                      {"Fatigue", side.Fatigue}, {"Formation", side.Formation}, {"Direction", side.Direction}};
}

}  // namespace

// Each key is read where it stands, never copied: a value nested a million levels deep is
// refused by its type alone.
BattleInputs readBattleInputs(const BattleJson& object, BattleJson* unknownEntries)
{
    if (!object.is_object()) {
        throw BattleJsonError(MOKARU_TEXT("MokaruCalculator", "a scenario must be a JSON object"), {});
    }
    const FieldReader reader(unknownEntries);
    // Keys that are absent leave the defaults of BattleInputs, so a partial scenario is accepted
    // and an empty object gives the defaults throughout.
    BattleInputs inputs;
    for (const auto& [key, value] : object.items()) {
        if (key == "Side1") {
            reader.readSide(value, key, inputs.Side1);
        } else if (key == "Side2") {
            reader.readSide(value, key, inputs.Side2);
        } else {
            reader.readField(key, value, "",
                             {{"Unit1Count", &inputs.Unit1Count},
                              {"Unit2Count", &inputs.Unit2Count},
                              {"Elevation", &inputs.Elevation},
                              {"Location", &inputs.Location},
                              {"ParameterMode", &inputs.ParameterMode}});
        }
    }
    return inputs;
}

// The counterpart of readBattleInputs: a new input has to be added to both, or it is lost on
// writing or refused on reading. The exports also use this as their scenario line.
BattleJson battleInputsJson(const BattleInputs& inputs)
{
    return BattleJson{{"Unit1Count", inputs.Unit1Count},       {"Unit2Count", inputs.Unit2Count},
                      {"Elevation", inputs.Elevation},         {"Location", inputs.Location},
                      {"ParameterMode", inputs.ParameterMode}, {"Side1", sideJson(inputs.Side1)},
                      {"Side2", sideJson(inputs.Side2)}};
}

}  // namespace mokaru::calculator
