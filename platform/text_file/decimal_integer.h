// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mokaru::platform {

// Decimal text to a signed 32-bit integer: an optional sign and decimal digits,
// nothing else. Empty text and values beyond the 32-bit range are not numbers.
std::optional<std::int32_t> decimalToInt32(std::string_view text);

// The run-time library's message for text that is not a number:
// '12a' is not a valid integer value
std::string notAnIntegerText(std::string_view text);

}  // namespace mokaru::platform
