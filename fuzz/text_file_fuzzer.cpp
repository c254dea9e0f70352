// SPDX-License-Identifier: GPL-3.0-or-later

// The line reader and the decimal conversion behind the configuration and best-times files,
// on any content.
#include "platform/text_file/decimal_integer.h"
#include "platform/text_file/text_file.h"
#include "platform/text_file/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace mokaru::platform;

namespace {

// A number is an optional sign and at least one decimal digit, within the 32-bit range.
std::optional<std::int32_t> expectedNumber(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void checkText(std::string_view text)
{
    if (decimalToInt32(text) != expectedNumber(text))
        __builtin_trap();
    const std::string shown = firstCharacters(text, 12);
    if (text.substr(0, shown.size()) != shown || (isValidUtf8(text) && !isValidUtf8(shown)))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    checkText(content);
    // Every line of the content, then lines past its end, which must read as empty.
    TextLineReader reader(content);
    const std::size_t lines = static_cast<std::size_t>(std::count(content.begin(), content.end(), '\r')) + 3;
    std::size_t taken = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string line = reader.readLine();
        if (line.find('\r') != std::string::npos || line.find('\x1a') != std::string::npos)
            __builtin_trap();
        taken += line.size();
        checkText(line);
    }
    if (taken > size || !reader.readLine().empty())
        __builtin_trap();
    return 0;
}
