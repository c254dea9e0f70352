#include "calculator/window/calculator_font.h"

namespace {
const char* const CalculatorFontFamily = "DejaVu Sans";
}

QFont CalculatorFont(int pixelSize, bool bold)
{
    QFont font(CalculatorFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
