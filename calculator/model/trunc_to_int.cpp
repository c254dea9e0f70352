// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/trunc_to_int.h"

#include <cmath>
#include <limits>

namespace mokaru::calculator {

std::int32_t TruncToInt(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // This has to come first: NaN fails both range comparisons and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    if (truncated <= Limits::min()) {
        return Limits::min();
    }
    if (truncated >= Limits::max()) {
        return Limits::max();
    }
    // Strictly between both ends by now, so the cast is defined.
    return static_cast<std::int32_t>(truncated);
}

}  // namespace mokaru::calculator
