// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

namespace mokaru::calculator {

// The number at the start of a typed text: leading white space skipped, an optional sign,
// then decimal digits up to the first other character. No digits give 0; a number beyond
// the signed 32-bit range gives the nearer end of it.
std::int32_t readNumberText(const QString& text);

}  // namespace mokaru::calculator
