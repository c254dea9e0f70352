// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/filled_text.h"

#include <cstddef>

namespace mokaru::calculator {

// Copies the format once from left to right and puts a given piece's text in place of its %1 to
// %9; inserted text is not scanned again, so "%2" inside a piece stays as it is.
std::string filledText(std::string_view format, std::initializer_list<std::string_view> pieces)
{
    std::string text;
    text.reserve(format.size() + 16);
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '%' && at + 1 < format.size() && format[at + 1] >= '1' && format[at + 1] <= '9') {
            const auto piece = static_cast<std::size_t>(format[at + 1] - '1');
            // With two pieces, "%3" fails this test and both of its characters are copied.
            if (piece < pieces.size()) {
                text += *(pieces.begin() + piece);
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace mokaru::calculator
