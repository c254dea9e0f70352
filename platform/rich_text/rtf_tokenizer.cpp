// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace mokaru::platform {

namespace {

// Control words are short; anything longer is junk and is cut so it can never match a real word.
constexpr qsizetype MaxControlWordLength = 32;

bool isLetter(char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; }

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool endsText(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

RtfToken tokenOf(RtfToken::Kind kind, QByteArrayView bytes = {})
{
    RtfToken token;
    token.kind = kind;
    token.bytes = bytes;
    return token;
}

}  // namespace

RtfTokenizer::RtfTokenizer(QByteArrayView data) : data_(data) {}

RtfToken RtfTokenizer::next()
{
    while (position_ < data_.size()) {
        const char c = data_[position_];
        switch (c) {
        case '\r':
        case '\n': ++position_; continue;
        case '{': ++position_; return tokenOf(RtfToken::Kind::GroupStart);
        case '}': ++position_; return tokenOf(RtfToken::Kind::GroupEnd);
        case '\\': return readControl();
        default: return readText();
        }
    }
    return {};
}

RtfToken RtfTokenizer::readControl()
{
    ++position_;
    if (position_ >= data_.size())
        return {};
    const char c = data_[position_];
    if (isLetter(c))
        return readControlWord();
    if (c == '\'')
        return readHexByte();
    ++position_;
    if (c == '\r' || c == '\n')
        return tokenOf(RtfToken::Kind::ControlWord, "par");
    RtfToken token = tokenOf(RtfToken::Kind::ControlSymbol);
    token.symbol = c;
    return token;
}

// Every word of the document passes here: the scan works on pointers that stay in registers.
RtfToken RtfTokenizer::readControlWord()
{
    const char* const end = data_.data() + data_.size();
    const char* const start = data_.data() + position_;
    const char* p = start;
    while (p != end && isLetter(*p))
        ++p;
    RtfToken token = tokenOf(RtfToken::Kind::ControlWord,
                             QByteArrayView(start, std::min<qsizetype>(p - start, MaxControlWordLength)));
    p = readParameter(p, end, token);
    if (p != end && *p == ' ')
        ++p;
    position_ = p - data_.data();

    if (token.hasParameter && token.bytes == QByteArrayView("bin")) {
        const qsizetype length = std::clamp<qsizetype>(token.parameter, 0, data_.size() - position_);
        token = tokenOf(RtfToken::Kind::Binary, data_.sliced(position_, length));
        position_ += length;
    }
    return token;
}

// A parameter is an optional minus sign and digits; values beyond the int range are clamped and
// their remaining digits consumed. Returns where the parameter ends.
const char* RtfTokenizer::readParameter(const char* p, const char* end, RtfToken& token)
{
    const char* digits = p;
    const bool negative = digits != end && *digits == '-';
    if (negative)
        ++digits;
    if (digits == end || !isDigit(*digits))
        return p;
    constexpr long long limit = std::numeric_limits<int>::max();
    long long value = 0;
    for (; digits != end && isDigit(*digits); ++digits)
        value = std::min(value * 10 + (*digits - '0'), limit + 1);
    token.hasParameter = true;
    token.parameter = negative ? static_cast<int>(-value) : static_cast<int>(std::min(value, limit));
    return digits;
}

RtfToken RtfTokenizer::readHexByte()
{
    ++position_;
    if (position_ + 1 < data_.size()) {
        const int high = hexValue(data_[position_]);
        const int low = hexValue(data_[position_ + 1]);
        if (high >= 0 && low >= 0) {
            position_ += 2;
            RtfToken token = tokenOf(RtfToken::Kind::HexByte);
            token.byte = static_cast<std::uint8_t>(high * 16 + low);
            return token;
        }
    }
    // A malformed \' stands for nothing; the characters after it are read as ordinary text.
    return tokenOf(RtfToken::Kind::Text);
}

RtfToken RtfTokenizer::readText()
{
    const qsizetype start = position_;
    while (position_ < data_.size() && !endsText(data_[position_]))
        ++position_;
    return tokenOf(RtfToken::Kind::Text, data_.sliced(start, position_ - start));
}

}  // namespace mokaru::platform
