// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/number_text.h"

#include <limits>

namespace mokaru::calculator {

// Reads the number in one pass from left to right: white space, at most one sign, then digits, so
// " -12 men" gives -12 and "--5" gives 0. The size is gathered without its sign in 64 bits and
// brought into the 32-bit range at the end.
std::int32_t readNumberText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulated as a magnitude one past the largest, so that overlong input stops growing.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        magnitude = std::min(limit, magnitude * 10 + (text[i].unicode() - u'0'));
    }
    // The cap is 2147483648, so a negative number can reach the lowest value exactly, while a
    // positive one is clamped to 2147483647.
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace mokaru::calculator
