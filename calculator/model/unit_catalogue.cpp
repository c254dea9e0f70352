// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/unit_catalogue.h"

namespace mokaru::calculator {

bool isUnitTypeIndex(std::int32_t index) { return index >= 0 && index < UnitTypeCount; }

std::string StatsText(std::int32_t typeIndex)
{
    // The checked at() throws std::out_of_range for 9, and also for -1, which turns into a huge
    // unsigned index.
    const UnitType& type = UnitCatalogue.at(static_cast<std::size_t>(typeIndex));
    return "Stats: " + std::to_string(type.Attack) + "/ " + std::to_string(type.Defense) + "/ "
        + std::to_string(type.Advantage);
}

}  // namespace mokaru::calculator
