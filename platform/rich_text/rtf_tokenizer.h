#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mokaru::platform {

// One lexical element of an RTF stream.
struct RtfToken {
    enum class Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, Binary, End };

    Kind kind = Kind::End;
    QByteArrayView bytes;  // the control word's letters, a run of plain text, or the raw bytes of \bin
    bool hasParameter = false;
    int parameter = 0;      // clamped to the int range
    char symbol = 0;        // the character of a control symbol
    std::uint8_t byte = 0;  // the value of \'hh
};

// Splits an RTF stream into tokens. Line breaks in the stream are dropped, a backslash before a
// line break is the control word "par", and \binN takes the next N raw bytes (as many as remain).
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView data);

    RtfToken next();

private:
    RtfToken readControl();
    RtfToken readControlWord();
    RtfToken readHexByte();
    RtfToken readText();
    int readParameter(bool& hasParameter);

    QByteArrayView data_;
    qsizetype position_ = 0;
};

// A hash for the short letters of control words, for the tables that look words up (FNV-1a:
// cheaper than the standard hash on strings this short).
struct RtfWordHash {
    std::size_t operator()(std::string_view word) const noexcept
    {
        std::size_t hash = 14695981039346656037ULL;
        for (const char c : word) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

inline std::string_view wordView(QByteArrayView word) { return {word.data(), static_cast<std::size_t>(word.size())}; }

}  // namespace mokaru::platform
