// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The curve window lives in a library of its own, with Qt Charts, which the calculator loads
// only when the player first opens that window: a player who never does pays nothing for it
// at start. This is all the two share.

#include "calculator/model/battle_inputs.h"

#include <QString>

class QWidget;

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::calculator {

// What the curve window is given of the calculator. The main window tells of every change of
// its inputs by its inputsChanged() signal, which the curve window connects to by name.
struct CurvesWindowHost {
    QWidget* mainForm;
    const BattleInputs* inputs;  // the main window's, alive as long as it is
    platform::ErrorBox* errorBox;
    const QString* exportFolder;  // where the export dialog starts; empty for the working folder
};

// Makes the curve window, a window of its own owned by the main window.
using CreateCurvesWindow = QWidget* (*)(const CurvesWindowHost& host);

inline constexpr const char* CreateCurvesWindowSymbol = "mokaruCreateCurvesWindow";

// In the folder "plugins" beside the program.
inline constexpr const char* CurvesLibraryFileName = "plugins/libmokaru_calculator_curves.so";

}  // namespace mokaru::calculator
