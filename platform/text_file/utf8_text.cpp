// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/utf8_text.h"

namespace mokaru::platform {

namespace {

// The length of the sequence a lead byte opens, 0 for a byte that opens none.
std::size_t lengthOpenedBy(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

struct ByteRange {
    unsigned char low;
    unsigned char high;
};

// The bytes that may follow a lead byte: narrower after E0, ED, F0 and F4,
// which would otherwise open overlong forms, surrogates or code points past
// U+10FFFF.
ByteRange secondBytesAfter(unsigned char lead)
{
    switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {0x80, 0xBF};
    }
}

// Length of the well-formed UTF-8 sequence at the start of bytes, 0 if it is not one.
std::size_t sequenceLength(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t length = lengthOpenedBy(byte(0));
    if (length <= 1)
        return length;
    if (bytes.size() < length)
        return 0;
    const ByteRange second = secondBytesAfter(byte(0));
    if (byte(1) < second.low || byte(1) > second.high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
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
