// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace mokaru::calculator {

// Each side keeps one colour in its marker and its gauges.
inline const QColor Side1Color{0x80, 0x00, 0x80};
inline const QColor Side2Color{0x00, 0x80, 0x80};

}  // namespace mokaru::calculator
