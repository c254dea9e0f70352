// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <map>
#include <memory>

namespace mokaru::platform {

// The code page that bytes in a font of the given \fcharset use, or 0 when the charset says
// nothing of its own (ANSI, default) and the document's code page applies.
int codePageOfCharset(int charset);

// Code page numbers for which bytes are decoded as the Symbol or Wingdings picture fonts.
inline constexpr int SymbolCodePage = -2;
inline constexpr int WingdingsCodePage = -3;

// Maps a character of the Symbol or Wingdings fonts (as a byte, or as the private-use character
// U+F0xx that writers use for it) to a Unicode character showing the same shape; other characters
// come back unchanged.
char16_t pictureFontCharacter(int codePage, char16_t character);

// Decodes bytes in Windows code pages, keeping one decoder per page.
class CodePageDecoder {
public:
    // Decodes the bytes together, so that double-byte pages see their byte pairs; an unknown
    // code page falls back to Windows-1252.
    QString decode(int codePage, const QByteArray& bytes);

private:
    QStringDecoder& decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

}  // namespace mokaru::platform
