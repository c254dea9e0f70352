// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace mokaru::calculator {

// Truncation toward zero to a signed 32-bit integer. Values beyond the range give the
// nearer end of it; NaN gives 0.
std::int32_t TruncToInt(double value);

}  // namespace mokaru::calculator
