// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace mokaru::calculator {

// Every text of the calculator's windows is set in this one family, at a pixel size.
QFont calculatorFont(int pixelSize, bool bold = false);

}  // namespace mokaru::calculator
