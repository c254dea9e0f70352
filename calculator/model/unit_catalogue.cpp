// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/unit_catalogue.h"

#include "calculator/model/filled_text.h"

namespace mokaru::calculator {

// Checks an index against the unit table and fills a type's three stats into a format, the
// one-argument form passing on the untranslated one.
bool isUnitTypeIndex(std::int32_t index) { return index >= 0 && index < UnitTypeCount; }

const char* const StatsFormat = MOKARU_TEXT("MokaruCalculator", "Stats: %1/ %2/ %3");

std::string StatsText(std::int32_t typeIndex) { return StatsText(typeIndex, StatsFormat); }

std::string StatsText(std::int32_t typeIndex, const std::string& format)
{
    // A negative index becomes a huge size_t in the cast, so at() throws std::out_of_range for it
    // as for one past the end.
    const UnitType& type = UnitCatalogue.at(static_cast<std::size_t>(typeIndex));
    return filledText(format,
                      {std::to_string(type.Attack), std::to_string(type.Defense), std::to_string(type.Advantage)});
}

}  // namespace mokaru::calculator
