#pragma once

#include <QByteArrayView>

#include <cstdint>

// One lexical element of an RTF stream.
struct RtfToken {
    enum class Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, Binary, End };

    Kind kind = Kind::End;
    QByteArrayView bytes;  // the control word's letters, a run of plain text, or the raw bytes of \bin
    bool hasParameter = false;
    int parameter = 0;     // clamped to the int range
    char symbol = 0;       // the character of a control symbol
    std::uint8_t byte = 0; // the value of \'hh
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
