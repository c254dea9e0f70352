// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text/rtf_state.h"

#include <QByteArrayView>

namespace mokaru::platform {

// What a control word is to the reader.
enum class RtfWord {
    Unknown,
    // destinations
    FontTable,
    ColorTable,
    StyleSheet,
    Picture,
    ShapePicture,
    ListMarker,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    OldNumbering,
    OldNumberingBefore,
    OldNumberingAfter,
    FieldResult,
    SkippedDestination,
    // text and document
    Plain,
    Pard,
    Unicode,
    UnicodeSkip,
    Paragraph,
    Cell,
    Row,
    RowDefaults,
    CellRight,
    RowLeft,
    Style,
    CharacterStyle,
    OtherStyle,
    BasedOn,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    // tables
    CellBorderTop,
    CellBorderLeft,
    CellBorderBottom,
    CellBorderRight,
    RowBorderTop,
    RowBorderLeft,
    RowBorderBottom,
    RowBorderRight,
    RowBorderVertical,
    RowBorderHorizontal,
    ParagraphBorder,
    BorderSolid,
    BorderDouble,
    BorderDotted,
    BorderDashed,
    BorderNone,
    BorderWidth,
    BorderColor,
    CellShading,
    CellTop,
    CellCenter,
    CellBottom,
    // lists and pictures
    ListId,
    ListOverrideIndex,
    LevelNumberFormat,
    LevelStart,
    LevelFollow,
    OldLevelBody,
    OldLevelBullet,
    OldDecimal,
    OldUpperRoman,
    OldLowerRoman,
    OldUpperLetter,
    OldLowerLetter,
    OldStart,
    OldFont,
    PngBlip,
    JpegBlip,
    PictureWidth,
    PictureHeight,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
    // font table
    Font,
    FontCharset,
    FontCodePage,
    // the rest
    Formatting,
    Character,
};

// What a word is to the reader and, for a formatting word, which formatting it sets: one look-up
// for both, as every word of a document is looked up.
struct RtfWordMeaning {
    RtfWord word = RtfWord::Unknown;  // Unknown for words the reader passes over
    bool formatting = false;
    RtfFormattingControl control{};
};

RtfWordMeaning meaningOf(QByteArrayView word);

// Words that may follow \* and still be read: the destinations this reader knows.
bool isKnownDestination(RtfWord word);

// The character a control word of kind RtfWord::Character stands for.
char16_t characterOfWord(QByteArrayView word);

// The character a control symbol stands for, or 0.
char16_t characterOfSymbol(char symbol);

}  // namespace mokaru::platform
