#include "rtf_state.h"

#include <algorithm>

namespace {

// Sizes and lengths beyond anything a page can hold are clamped so that layout stays sane.
constexpr int MaxHalfPoints = 2 * 400;
constexpr int MaxTwips = 31680;  // 22 inches
constexpr std::size_t MaxTabStops = 64;

int clampTwips(int twips)
{
    return std::clamp(twips, -MaxTwips, MaxTwips);
}

// A toggle word without parameter or with a non-zero parameter switches on; with 0 it switches off.
bool toggle(bool hasParameter, int parameter)
{
    return !hasParameter || parameter != 0;
}

bool isUnderlineStyle(QByteArrayView word)
{
    static constexpr QByteArrayView styles[] = {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb",
        "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave",
        "ulw", "ulwave"};
    return std::find(std::begin(styles), std::end(styles), word) != std::end(styles);
}

} // namespace

bool applyCharacterControl(RtfCharacterState& state, QByteArrayView word, bool hasParameter, int parameter)
{
    const bool on = toggle(hasParameter, parameter);
    if (word == "b")
        state.bold = on;
    else if (word == "i")
        state.italic = on;
    else if (isUnderlineStyle(word))
        state.underline = on;
    else if (word == "ulnone")
        state.underline = false;
    else if (word == "strike" || word == "striked")
        state.strikeOut = on;
    else if (word == "v")
        state.hidden = on;
    else if (word == "super")
        state.offset = RtfCharacterState::Offset::Superscript;
    else if (word == "sub")
        state.offset = RtfCharacterState::Offset::Subscript;
    else if (word == "nosupersub")
        state.offset = RtfCharacterState::Offset::None;
    else if (word == "up")
        state.offset = on ? RtfCharacterState::Offset::Superscript : RtfCharacterState::Offset::None;
    else if (word == "dn")
        state.offset = on ? RtfCharacterState::Offset::Subscript : RtfCharacterState::Offset::None;
    else if (word == "fs")
        state.halfPoints = hasParameter && parameter > 0 ? std::min(parameter, MaxHalfPoints) : 24;
    else if (word == "f")
        state.font = hasParameter ? parameter : -1;
    else if (word == "cf")
        state.foreground = std::max(parameter, 0);
    else if (word == "cb" || word == "chcbpat" || word == "highlight")
        state.background = std::max(parameter, 0);
    else
        return false;
    return true;
}

bool applyParagraphControl(RtfParagraphState& state, QByteArrayView word, bool hasParameter, int parameter)
{
    const int twips = clampTwips(hasParameter ? parameter : 0);
    if (word == "ql")
        state.alignment = RtfParagraphState::Alignment::Left;
    else if (word == "qc")
        state.alignment = RtfParagraphState::Alignment::Center;
    else if (word == "qr")
        state.alignment = RtfParagraphState::Alignment::Right;
    else if (word == "qj" || word == "qd")
        state.alignment = RtfParagraphState::Alignment::Justify;
    else if (word == "li" || word == "lin")
        state.leftIndent = twips;
    else if (word == "ri" || word == "rin")
        state.rightIndent = twips;
    else if (word == "fi")
        state.firstLineIndent = twips;
    else if (word == "sb")
        state.spaceBefore = std::max(twips, 0);
    else if (word == "sa")
        state.spaceAfter = std::max(twips, 0);
    else if (word == "sl")
        state.lineSpacing = twips;
    else if (word == "slmult")
        state.lineSpacingMultiple = toggle(hasParameter, parameter);
    else if (word == "tx" || word == "tb") {
        if (twips > 0 && state.tabStops.size() < MaxTabStops)
            state.tabStops.insert(std::upper_bound(state.tabStops.begin(), state.tabStops.end(), twips), twips);
    } else if (word == "cbpat") {
        state.background = std::max(parameter, 0);
    } else if (word == "intbl") {
        state.inTable = true;
    } else if (word == "ls") {
        state.list = std::max(parameter, 0);
    } else if (word == "ilvl") {
        state.listLevel = std::clamp(parameter, 0, 8);
    }
    else
        return false;
    return true;
}
