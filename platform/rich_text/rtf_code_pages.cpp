// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_code_pages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mokaru::platform {

namespace {

constexpr int DefaultCodePage = 1252;

QStringDecoder makeDecoder(int codePage)
{
    if (codePage == 65001)
        return QStringDecoder(QStringConverter::Utf8);
    if (codePage == 10000)
        return QStringDecoder("macintosh");
    for (const char* prefix : {"cp", "windows-", "IBM"}) {
        QStringDecoder decoder((prefix + QByteArray::number(codePage)).constData());
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder("windows-1252");
}

// The bullets and arrows that lists and notes take from the picture fonts.
constexpr std::array<std::pair<char16_t, char16_t>, 6> SymbolShapes{{
    {0xB7, u'\u2022'},
    {0xA8, u'\u2666'},
    {0xAE, u'\u2192'},
    {0xDE, u'\u21D2'},
    {0xD7, u'\u22C5'},
    {0xB0, u'\u00B0'},
}};
constexpr std::array<std::pair<char16_t, char16_t>, 9> WingdingsShapes{{
    {0x6C, u'\u25CF'},
    {0x6E, u'\u25A0'},
    {0x6F, u'\u25A1'},
    {0x71, u'\u2751'},
    {0x76, u'\u2756'},
    {0xA7, u'\u25AA'},
    {0xD8, u'\u27A2'},
    {0xE0, u'\u2192'},
    {0xFC, u'\u2713'},
}};

template <std::size_t N>
char16_t lookUp(const std::array<std::pair<char16_t, char16_t>, N>& shapes, char16_t code, char16_t otherwise)
{
    for (const auto& [from, to] : shapes) {
        if (from == code)
            return to;
    }
    return otherwise;
}

}  // namespace

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 2: return SymbolCodePage;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

char16_t pictureFontCharacter(int codePage, char16_t character)
{
    // Writers store picture-font characters either as bytes or in the private-use block F0xx.
    const char16_t code = (character >= 0xF000 && character <= 0xF0FF) ? character - 0xF000 : character;
    if (codePage == WingdingsCodePage)
        return lookUp(WingdingsShapes, code, character);
    if (codePage == SymbolCodePage || character != code)
        return lookUp(SymbolShapes, code, character);
    return character;
}

QString CodePageDecoder::decode(int codePage, const QByteArray& bytes)
{
    // The Windows pages of Western and Eastern European languages and UTF-8 keep ASCII as it is,
    // and most text in them is ASCII: it needs no decoder.
    const bool keepsAscii = (codePage >= 1250 && codePage <= 1258) || codePage == 65001;
    if (keepsAscii && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; }))
        return QString::fromLatin1(bytes);
    const bool pictureFont = codePage == SymbolCodePage || codePage == WingdingsCodePage;
    QStringDecoder& decoder = decoderFor(pictureFont ? DefaultCodePage : codePage);
    decoder.resetState();
    QString text = decoder.decode(bytes);
    // Windows-1252 gives one character per byte, so each byte can be swapped for its shape.
    if (pictureFont && text.size() == bytes.size()) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t byte = static_cast<unsigned char>(bytes[i]);
            const char16_t shape = pictureFontCharacter(codePage, byte);
            if (shape != byte)
                text[i] = QChar(shape);
        }
    }
    return text;
}

QStringDecoder& CodePageDecoder::decoderFor(int codePage)
{
    auto& decoder = decoders_[codePage];
    if (!decoder)
        decoder = std::make_unique<QStringDecoder>(makeDecoder(codePage));
    return *decoder;
}

}  // namespace mokaru::platform
