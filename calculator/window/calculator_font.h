#pragma once

#include <QFont>

// Every text of the calculator's windows is set in this one family, at a pixel size.
QFont CalculatorFont(int pixelSize, bool bold = false);
