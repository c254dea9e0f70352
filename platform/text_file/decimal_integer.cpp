// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/decimal_integer.h"

#include <limits>

namespace mokaru::platform {

// Reads an optional sign and then digits into a 64-bit value that is checked against the 32-bit
// range, and words the message for text that fails.
std::optional<std::int32_t> decimalToInt32(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulated as a negative number, whose range holds the 32-bit minimum.
    std::int64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 - (digit - '0');
        // Checked at each digit, so the 64-bit value cannot overflow however long the text is.
        if (value < std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
    }
    if (!negative)
        value = -value;
    // "2147483648" passes the loop as -2147483648 and is caught here once negated; with a minus
    // sign it is kept.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string notAnIntegerText(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

}  // namespace mokaru::platform
