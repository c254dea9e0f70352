// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_state.h"

#include "platform/rich_text/rtf_tokenizer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace mokaru::platform {

// Turns formatting control words into changes of a character state or a paragraph state. One table
// maps the words to controls, with several spellings sharing a control, and two functions apply
// them: each handles its own controls and returns false for the others. A caller that has already
// resolved a word passes the control, which is tried on the character state first; the variants
// that take a word look it up on each call. Nothing is remembered between calls except the table,
// so words act in the order in which the caller passes them. Lengths and font sizes from the
// document are clamped here before they reach the state.
enum class RtfFormattingControl : std::uint8_t {
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    StrikeOut,
    Hidden,
    Superscript,
    Subscript,
    NoOffset,
    Up,
    Down,
    FontSize,
    Font,
    Foreground,
    Background,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Justify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineSpacingMultiple,
    TabStop,
    Shading,
    InTable,
    List,
    ListLevel,
    OutlineLevel,
};

namespace {

// Sizes and lengths beyond anything a page can hold are clamped so that layout stays sane.
constexpr int MaxHalfPoints = 2 * 400;
// A twip is 1/1440 inch, so 22 * 1440 = 31680.
constexpr int MaxTwips = 31680;  // 22 inches
// Further stops are ignored, which bounds the sorted insertion that each \tx makes.
constexpr std::size_t MaxTabStops = 64;

using Control = RtfFormattingControl;

using ControlTable = RtfWordTable<Control>;

// Built on the first call and kept for the life of the program, so pointers into it stay valid.
const ControlTable& controls()
{
    static const ControlTable controls = [] {
        ControlTable table{{"b", Control::Bold},
                           {"i", Control::Italic},
                           {"ulnone", Control::UnderlineNone},
                           {"strike", Control::StrikeOut},
                           {"striked", Control::StrikeOut},
                           {"v", Control::Hidden},
                           {"super", Control::Superscript},
                           {"sub", Control::Subscript},
                           {"nosupersub", Control::NoOffset},
                           {"up", Control::Up},
                           {"dn", Control::Down},
                           {"fs", Control::FontSize},
                           {"f", Control::Font},
                           {"cf", Control::Foreground},
                           {"cb", Control::Background},
                           {"chcbpat", Control::Background},
                           {"highlight", Control::Background},
                           {"ql", Control::AlignLeft},
                           {"qc", Control::AlignCenter},
                           {"qr", Control::AlignRight},
                           {"qj", Control::Justify},
                           {"qd", Control::Justify},
                           {"li", Control::LeftIndent},
                           {"lin", Control::LeftIndent},
                           {"ri", Control::RightIndent},
                           {"rin", Control::RightIndent},
                           {"fi", Control::FirstLineIndent},
                           {"sb", Control::SpaceBefore},
                           {"sa", Control::SpaceAfter},
                           {"sl", Control::LineSpacing},
                           {"slmult", Control::LineSpacingMultiple},
                           {"tx", Control::TabStop},
                           {"tb", Control::TabStop},
                           {"cbpat", Control::Shading},
                           {"intbl", Control::InTable},
                           {"ls", Control::List},
                           {"ilvl", Control::ListLevel},
                           {"outlinelevel", Control::OutlineLevel}};
        for (const char* style :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
              "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"}) {
            table.add(style, Control::Underline);
        }
        return table;
    }();
    return controls;
}

// Null when the word is not a formatting word, which callers must check.
const Control* controlOf(QByteArrayView word) { return controls().find(wordView(word)); }

// Negative lengths are kept because a hanging indent is a negative \fi: -360 passes unchanged,
// -40000 becomes -31680.
int clampTwips(int twips) { return std::clamp(twips, -MaxTwips, MaxTwips); }

// A toggle word without parameter or with a non-zero parameter switches on; with 0 it switches off.
bool toggle(bool hasParameter, int parameter) { return !hasParameter || parameter != 0; }

// False means that the control belongs to the paragraph and that the state was left untouched;
// applyFormattingControl relies on this to pass it on.
bool applyCharacter(RtfCharacterState& state, Control control, bool hasParameter, int parameter)
{
    const bool on = toggle(hasParameter, parameter);
    using Offset = RtfCharacterState::Offset;
    switch (control) {
    case Control::Bold: state.bold = on; break;
    case Control::Italic: state.italic = on; break;
    case Control::Underline: state.underline = on; break;
    case Control::UnderlineNone: state.underline = false; break;
    case Control::StrikeOut: state.strikeOut = on; break;
    case Control::Hidden: state.hidden = on; break;
    case Control::Superscript: state.offset = Offset::Superscript; break;
    case Control::Subscript: state.offset = Offset::Subscript; break;
    case Control::NoOffset: state.offset = Offset::None; break;
    case Control::Up: state.offset = on ? Offset::Superscript : Offset::None; break;
    case Control::Down: state.offset = on ? Offset::Subscript : Offset::None; break;
    case Control::FontSize:
        // Without a positive parameter the size is 24 half-points, which is 12 points; \fs900 is
        // cut to 800, which is 400 points.
        state.halfPoints = hasParameter && parameter > 0 ? std::min(parameter, MaxHalfPoints) : 24;
        break;
    // -1 stands for no font, as font numbers of the table may start at 0.
    case Control::Font: state.font = hasParameter ? parameter : -1; break;
    case Control::Foreground: state.foreground = std::max(parameter, 0); break;
    // \cb, \chcbpat and \highlight share this field, so the last of them wins.
    case Control::Background: state.background = std::max(parameter, 0); break;
    default: return false;
    }
    return true;
}

// Covers the controls that applyCharacter turns down; between them the two functions handle every
// enumerator, and a new one needs a case in one of them.
bool applyParagraph(RtfParagraphState& state, Control control, bool hasParameter, int parameter)
{
    const int twips = clampTwips(hasParameter ? parameter : 0);
    using Alignment = RtfParagraphState::Alignment;
    switch (control) {
    case Control::AlignLeft: state.alignment = Alignment::Left; break;
    case Control::AlignCenter: state.alignment = Alignment::Center; break;
    case Control::AlignRight: state.alignment = Alignment::Right; break;
    case Control::Justify: state.alignment = Alignment::Justify; break;
    case Control::LeftIndent: state.leftIndent = twips; break;
    case Control::RightIndent: state.rightIndent = twips; break;
    case Control::FirstLineIndent: state.firstLineIndent = twips; break;
    case Control::SpaceBefore: state.spaceBefore = std::max(twips, 0); break;
    case Control::SpaceAfter: state.spaceAfter = std::max(twips, 0); break;
    // The sign is kept here, while the spaces before and after are raised to at least 0.
    case Control::LineSpacing: state.lineSpacing = twips; break;
    case Control::LineSpacingMultiple: state.lineSpacingMultiple = toggle(hasParameter, parameter); break;
    case Control::TabStop:
        // The list stays sorted whatever the order in the document: 1440 goes between 720 and
        // 2880. Zero and negative positions are ignored.
        if (twips > 0 && state.tabStops.size() < MaxTabStops)
            state.tabStops.insert(std::upper_bound(state.tabStops.begin(), state.tabStops.end(), twips), twips);
        break;
    case Control::Shading: state.background = std::max(parameter, 0); break;
    // No parameter switches this off; it lasts until the paragraph state is replaced, as \pard
    // does.
    case Control::InTable: state.inTable = true; break;
    case Control::List: state.list = std::max(parameter, 0); break;
    case Control::ListLevel: state.listLevel = std::clamp(parameter, 0, 8); break;
    // Levels 0 to 8 are headings, 9 is body text; a document knows six levels of heading.
    case Control::OutlineLevel:
        // Level 0 gives heading 1 and level 5 heading 6; levels 6 to 8 also give 6, and 9 or a
        // missing parameter gives 0, no heading.
        state.headingLevel = hasParameter && parameter >= 0 && parameter < 9 ? std::min(parameter, 5) + 1 : 0;
        break;
    default: return false;
    }
    return true;
}

}  // namespace

// Reads the same table that the apply functions use, so a word list built from this cannot
// disagree with them. Spellings that share a control come as separate entries.
std::vector<std::pair<std::string_view, RtfFormattingControl>> formattingControls()
{
    std::vector<std::pair<std::string_view, RtfFormattingControl>> words;
    controls().forEach([&words](std::string_view word, Control control) { words.emplace_back(word, control); });
    return words;
}

// The second result can be dropped: what the character state does not take, the paragraph state
// does.
void applyFormattingControl(RtfCharacterState& character, RtfParagraphState& paragraph, RtfFormattingControl control,
                            bool hasParameter, int parameter)
{
    if (!applyCharacter(character, control, hasParameter, parameter))
        applyParagraph(paragraph, control, hasParameter, parameter);
}

// False for an unknown word and also for a known one that formats paragraphs.
bool applyCharacterControl(RtfCharacterState& state, QByteArrayView word, bool hasParameter, int parameter)
{
    const Control* control = controlOf(word);
    return (control != nullptr) && applyCharacter(state, *control, hasParameter, parameter);
}

bool applyParagraphControl(RtfParagraphState& state, QByteArrayView word, bool hasParameter, int parameter)
{
    const Control* control = controlOf(word);
    return (control != nullptr) && applyParagraph(state, *control, hasParameter, parameter);
}

}  // namespace mokaru::platform
