#pragma once

#include <QByteArrayView>

#include <vector>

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
    bool inTable = false;
    std::vector<int> tabStops;
};

// Applies a character formatting control word; false when the word is not one of them.
bool applyCharacterControl(RtfCharacterState& state, QByteArrayView word, bool hasParameter, int parameter);

// Applies a paragraph formatting control word; false when the word is not one of them.
bool applyParagraphControl(RtfParagraphState& state, QByteArrayView word, bool hasParameter, int parameter);
