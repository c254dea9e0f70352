// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

class QImage;

namespace mokaru::calculator {

// The key of a PNG text chunk that holds the inputs a picture was made from.
inline constexpr const char* InputsTextKey = "Mokaru battle";

// The choices of an export's save dialog, in the player's language.
QString exportFilters();

// The name an export dialog suggests: `fileName` in `folder`, or in the working folder when
// `folder` is empty.
QString suggestedExportPath(const QString& folder, const QString& fileName);

// The path chosen in that dialog; a name without a suffix takes that of the chosen filter.
QString withExportSuffix(const QString& path, const QString& chosenFilter);

// Writes an export to `path`: the table as CSV when the name ends in ".csv", else the picture
// as PNG. Either carries every input it was made from, as the scenario line mokaru-battle
// reads: in the PNG as a text chunk, in the CSV as a first line "# Inputs: <scenario>",
// followed by a "# " line for each note. The file is written whole or not at all. Returns
// the error text on failure.
std::optional<QString> exportWithInputs(const QString& path, const QImage& picture, const std::string& csv,
                                        const BattleInputs& inputs, const QStringList& notes = {});

}  // namespace mokaru::calculator
