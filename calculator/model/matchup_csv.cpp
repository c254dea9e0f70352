// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/matchup_csv.h"

namespace mokaru::calculator {

// Joins the map into one string, pairing UnitCatalogue names with cells by index, so rows and
// columns must follow catalogue order. Names go in unquoted and must hold no comma.
std::string matchupMapCsv(const MatchupMap& map)
{
    std::string csv = "Unit 1 \\ Unit 2 (" + std::to_string(map.men) + " men each)";
    for (const UnitType& type : UnitCatalogue) {
        csv += std::string(",") + type.Name;
    }
    csv += '\n';
    for (std::size_t row = 0; row < map.cells.size(); ++row) {
        csv += UnitCatalogue[row].Name;
        for (const MatchupCell& cell : map.cells[row]) {
            csv += ',';
            // The comma is already written, so a cell without a winner still holds its column.
            if (cell.winner != 0) {
                csv += std::to_string(cell.winner) + ":" + std::to_string(cell.survivors);
            }
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace mokaru::calculator
