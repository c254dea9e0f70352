// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calculator's settings, kept in calculator_settings.txt of its working folder. One
// setting a line, as "name: value", so that a player may edit it by hand:
//
//   MokaruCalculator settings
//   open with: last battle      (or "start values")
//   last battle: {"Unit1Count":100,...}   (the inputs at the last close, a scenario line)
//   export folder: /home/ann/battles/     (empty: the working folder)
//   window size: 640 x 600
//   window: normal              (or "maximised", "full screen")
//
// Reading never fails: a missing, empty, cut or hand-edited file gives the default of every
// setting it does not state plainly, and the defaults are the calculator as it always was.
// Writing replaces the file whole (a temporary file renamed over it) and keeps every line
// that names no setting of this version.

#include "calculator/model/battle_inputs.h"
#include "platform/text_file/file_error.h"

#include <optional>
#include <string>
#include <vector>

namespace mokaru::calculator {

inline constexpr const char* CalculatorSettingsFileName = "calculator_settings.txt";

enum class CalculatorWindowShape { Normal, Maximised, FullScreen };

struct CalculatorSettings {
    // Open with the inputs of the last close instead of the start values.
    bool openWithLastBattle = false;
    // The inputs at the last close, kept whichever way the window opens; none before the
    // first close, or when the line cannot be read.
    std::optional<BattleInputs> lastBattle;
    // The folder the export dialogs start in, as the player gave it; empty for the working folder.
    std::string exportFolder;
    // The window's size when neither maximised nor full screen; 0 x 0 for its first size.
    int windowWidth = 0;
    int windowHeight = 0;
    CalculatorWindowShape windowShape = CalculatorWindowShape::Normal;
    // Lines of the file that name no setting above, written back as they were.
    std::vector<std::string> otherLines;
};

CalculatorSettings readCalculatorSettings(const std::string& path);
std::optional<platform::FileError> writeCalculatorSettings(const std::string& path, const CalculatorSettings& settings);

}  // namespace mokaru::calculator
