#include "calculator/model/matchup_csv.h"

namespace mokaru::calculator {

std::string matchupMapCsv(const MatchupMap& map)
{
    std::string csv = "Unit 1 \\ Unit 2 (" + std::to_string(map.Men) + " men each)";
    for (const UnitType& type : UnitCatalogue) {
        csv += std::string(",") + type.Name;
    }
    csv += '\n';
    for (std::size_t row = 0; row < map.Cells.size(); ++row) {
        csv += UnitCatalogue[row].Name;
        for (const MatchupCell& cell : map.Cells[row]) {
            csv += ',';
            if (cell.Winner != 0) {
                csv += std::to_string(cell.Winner) + ":" + std::to_string(cell.Survivors);
            }
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace mokaru::calculator
