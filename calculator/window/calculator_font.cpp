// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/calculator_font.h"

namespace mokaru::calculator {

namespace {
const char* const CalculatorFontFamily = "DejaVu Sans";
}

// A size in pixels, unlike one in points, does not depend on the screen's DPI setting, as
// fixed-position controls need.
QFont calculatorFont(int pixelSize, bool bold)
{
    QFont font(CalculatorFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace mokaru::calculator
