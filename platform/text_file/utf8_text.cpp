// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/utf8_text.h"

namespace mokaru::platform {

namespace {

// Length of the well-formed UTF-8 sequence at the start of bytes, 0 if it is not one.
std::size_t sequenceLength(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continuation = [&](std::size_t i) { return i < bytes.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

}  // namespace

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string firstCharacters(std::string_view bytes, std::size_t count)
{
    if (!isValidUtf8(bytes))
        return std::string(bytes.substr(0, count));
    std::size_t end = 0;
    for (std::size_t characters = 0; characters < count && end < bytes.size(); ++characters)
        end += sequenceLength(bytes.substr(end));
    return std::string(bytes.substr(0, end));
}

}  // namespace mokaru::platform
