// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace mokaru::platform {

// Character properties as RTF control words set them; \plain restores these values (and the
// default font).
struct RtfCharacterState {
    enum class Offset { None, Superscript, Subscript };

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    Offset offset = Offset::None;
    int halfPoints = 24;
    int font = -1;       // index into the font table, -1 for none
    int foreground = 0;  // index into the colour table, 0 for automatic
    int background = 0;

    bool operator==(const RtfCharacterState&) const = default;
};

struct RtfCharacterStateHash {
    std::size_t operator()(const RtfCharacterState& state) const noexcept
    {
        std::size_t hash = static_cast<std::size_t>(state.bold) | static_cast<std::size_t>(state.italic) << 1U
            | static_cast<std::size_t>(state.underline) << 2U | static_cast<std::size_t>(state.strikeOut) << 3U
            | static_cast<std::size_t>(state.hidden) << 4U | static_cast<std::size_t>(state.offset) << 5U;
        for (const int value : {state.halfPoints, state.font, state.foreground, state.background})
            hash = hash * 1000003U ^ static_cast<std::size_t>(static_cast<unsigned int>(value));
        return hash;
    }
};

// How a list writes its numbers; None for a paragraph without a marker.
enum class RtfNumberFormat { None, Bullet, Decimal, UpperRoman, LowerRoman, UpperLetter, LowerLetter };

// Numbering in the older form of \pn groups: a format, a start and texts around the number.
struct RtfOldNumbering {
    RtfNumberFormat format = RtfNumberFormat::None;
    int start = 1;
    QString before;
    QString after;

    bool operator==(const RtfOldNumbering&) const = default;
};

// Paragraph properties; \pard restores these values. Lengths are in twips.
struct RtfParagraphState {
    enum class Alignment { Left, Center, Right, Justify };

    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;  // \sl: above 0 at least, below 0 exactly, 0 single
    bool lineSpacingMultiple = false;
    int background = 0;  // index into the colour table, 0 for none
    bool inTable = false;
    std::vector<int> tabStops;
    int list = 0;          // \ls: the list override the paragraph belongs to, 0 for none
    int listLevel = 0;     // \ilvl
    int headingLevel = 0;  // \outlinelevel 0 to 5 as 1 to 6; 0 for body text
    RtfOldNumbering numbering;

    bool operator==(const RtfParagraphState&) const = default;
};

// One edge of a table cell as \clbrdrX or \trbrdrX with their \brdr words give it.
struct RtfBorder {
    enum class Style { Solid, Double, Dotted, Dashed };

    bool present = false;
    Style style = Style::Solid;
    int width = 0;  // twips; 0 for the thinnest line
    int color = 0;  // index into the colour table, 0 for automatic

    bool operator==(const RtfBorder&) const = default;
};

// A cell of a row definition: its right edge (\cellx, in twips from the page margin), borders,
// shading and vertical alignment.
struct RtfCellDefinition {
    enum class VerticalAlignment { Top, Center, Bottom };

    int rightEdge = 0;
    RtfBorder top;
    RtfBorder left;
    RtfBorder bottom;
    RtfBorder right;
    int background = 0;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

// The row definition that \trowd starts: the borders the row gives all its cells and the cells.
struct RtfRowDefinition {
    int leftEdge = 0;  // \trleft
    RtfBorder top;
    RtfBorder left;
    RtfBorder bottom;
    RtfBorder right;
    RtfBorder vertical;  // between the cells
    std::vector<RtfCellDefinition> cells;
};

// A character or paragraph formatting control word as looked up once; what the values mean is
// the formatting code's own business.
enum class RtfFormattingControl : std::uint8_t;

// The control words that applyFormattingControl knows, with what each of them is.
std::vector<std::pair<std::string_view, RtfFormattingControl>> formattingControls();

// Applies a character or paragraph formatting control.
void applyFormattingControl(RtfCharacterState& character, RtfParagraphState& paragraph, RtfFormattingControl control,
                            bool hasParameter, int parameter);

// Applies a character formatting control word; false when the word is not one of them.
bool applyCharacterControl(RtfCharacterState& state, QByteArrayView word, bool hasParameter, int parameter);

// Applies a paragraph formatting control word; false when the word is not one of them.
bool applyParagraphControl(RtfParagraphState& state, QByteArrayView word, bool hasParameter, int parameter);

}  // namespace mokaru::platform
