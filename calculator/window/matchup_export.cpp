// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/matchup_export.h"

#include "calculator/exports/exported_file.h"
#include "calculator/model/matchup_csv.h"

namespace mokaru::calculator {

// Builds the CSV text and hands it on with the picture and the inputs; the table is built even
// when the picture is what gets written.
std::optional<QString> exportMatchupMap(const QString& path, const QImage& picture, const MatchupMap& map,
                                        const BattleInputs& inputs)
{
    return exportWithInputs(path, picture, matchupMapCsv(map), inputs);
}

}  // namespace mokaru::calculator
