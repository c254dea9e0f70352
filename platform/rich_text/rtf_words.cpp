// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_words.h"

#include "platform/rich_text/rtf_state.h"
#include "platform/rich_text/rtf_tokenizer.h"

#include <string_view>

namespace mokaru::platform {

namespace {

using WordTable = RtfWordTable<RtfWordMeaning>;

}  // namespace

// Turns the letters of a control word into what the reader should do with them, and control words
// and symbols into the characters they stand for. meaningOf answers from a hash table that is
// built on the first call and only read afterwards; a word it does not hold comes back as Unknown.
// The RtfWord in that answer is what isKnownDestination sorts, and when it is Character,
// characterOfWord finds the character itself in a second table keyed by the same letters.
// characterOfSymbol needs no table, as a symbol is a single character.
RtfWordMeaning meaningOf(QByteArrayView word)
{
    // The lambda runs once, when the first word is looked up, and C++ makes other threads wait
    // until this static is initialised. The table keeps views of its keys and not copies, so every
    // key must be storage that lasts as long as the program, as string literals do.
    static const WordTable words = [] {
        // Order matters in this lambda: add() keeps the value a word already has, so this list
        // wins over the three loops below, and a word repeated in a later step changes nothing
        // here. Keys are case-sensitive and hold letters only, because the tokenizer splits the
        // number off: \ls3 arrives as "ls" with the parameter 3. Words the reader treats alike
        // share one meaning, as "par", "sect", "page" and "nestrow" do.
        WordTable table{{"fonttbl", {RtfWord::FontTable}},
                        {"colortbl", {RtfWord::ColorTable}},
                        {"stylesheet", {RtfWord::StyleSheet}},
                        {"pict", {RtfWord::Picture}},
                        {"shppict", {RtfWord::ShapePicture}},
                        {"listtext", {RtfWord::ListMarker}},
                        {"pntext", {RtfWord::ListMarker}},
                        {"listtable", {RtfWord::ListTable}},
                        {"list", {RtfWord::List}},
                        {"listlevel", {RtfWord::ListLevel}},
                        {"leveltext", {RtfWord::LevelText}},
                        {"listoverridetable", {RtfWord::ListOverrideTable}},
                        {"listoverride", {RtfWord::ListOverride}},
                        {"pn", {RtfWord::OldNumbering}},
                        {"pntxtb", {RtfWord::OldNumberingBefore}},
                        {"pntxta", {RtfWord::OldNumberingAfter}},
                        {"fldrslt", {RtfWord::FieldResult}},
                        {"plain", {RtfWord::Plain}},
                        {"pard", {RtfWord::Pard}},
                        {"u", {RtfWord::Unicode}},
                        {"uc", {RtfWord::UnicodeSkip}},
                        {"par", {RtfWord::Paragraph}},
                        {"sect", {RtfWord::Paragraph}},
                        {"page", {RtfWord::Paragraph}},
                        {"nestrow", {RtfWord::Paragraph}},
                        {"cell", {RtfWord::Cell}},
                        {"row", {RtfWord::Row}},
                        {"trowd", {RtfWord::RowDefaults}},
                        {"cellx", {RtfWord::CellRight}},
                        {"trleft", {RtfWord::RowLeft}},
                        {"s", {RtfWord::Style}},
                        {"cs", {RtfWord::CharacterStyle}},
                        {"ds", {RtfWord::OtherStyle}},
                        {"ts", {RtfWord::OtherStyle}},
                        {"sbasedon", {RtfWord::BasedOn}},
                        {"ansi", {RtfWord::Ansi}},
                        {"mac", {RtfWord::Mac}},
                        {"pc", {RtfWord::Pc}},
                        {"pca", {RtfWord::Pca}},
                        {"ansicpg", {RtfWord::AnsiCodePage}},
                        {"deff", {RtfWord::DefaultFont}},
                        {"clbrdrt", {RtfWord::CellBorderTop}},
                        {"clbrdrl", {RtfWord::CellBorderLeft}},
                        {"clbrdrb", {RtfWord::CellBorderBottom}},
                        {"clbrdrr", {RtfWord::CellBorderRight}},
                        {"trbrdrt", {RtfWord::RowBorderTop}},
                        {"trbrdrl", {RtfWord::RowBorderLeft}},
                        {"trbrdrb", {RtfWord::RowBorderBottom}},
                        {"trbrdrr", {RtfWord::RowBorderRight}},
                        {"trbrdrv", {RtfWord::RowBorderVertical}},
                        {"trbrdrh", {RtfWord::RowBorderHorizontal}},
                        {"brdrt", {RtfWord::ParagraphBorder}},
                        {"brdrl", {RtfWord::ParagraphBorder}},
                        {"brdrb", {RtfWord::ParagraphBorder}},
                        {"brdrr", {RtfWord::ParagraphBorder}},
                        {"box", {RtfWord::ParagraphBorder}},
                        {"brdrbtw", {RtfWord::ParagraphBorder}},
                        {"brdrbar", {RtfWord::ParagraphBorder}},
                        {"brdrs", {RtfWord::BorderSolid}},
                        {"brdrth", {RtfWord::BorderSolid}},
                        {"brdrsh", {RtfWord::BorderSolid}},
                        {"brdrhair", {RtfWord::BorderSolid}},
                        {"brdrdb", {RtfWord::BorderDouble}},
                        {"brdrtriple", {RtfWord::BorderDouble}},
                        {"brdrdot", {RtfWord::BorderDotted}},
                        {"brdrdash", {RtfWord::BorderDashed}},
                        {"brdrdashsm", {RtfWord::BorderDashed}},
                        {"brdrdashd", {RtfWord::BorderDashed}},
                        {"brdrnone", {RtfWord::BorderNone}},
                        {"brdrnil", {RtfWord::BorderNone}},
                        {"brdrw", {RtfWord::BorderWidth}},
                        {"brdrcf", {RtfWord::BorderColor}},
                        {"clcbpat", {RtfWord::CellShading}},
                        {"clvertalt", {RtfWord::CellTop}},
                        {"clvertalc", {RtfWord::CellCenter}},
                        {"clvertalb", {RtfWord::CellBottom}},
                        {"listid", {RtfWord::ListId}},
                        {"ls", {RtfWord::ListOverrideIndex}},
                        {"levelnfc", {RtfWord::LevelNumberFormat}},
                        {"levelnfcn", {RtfWord::LevelNumberFormat}},
                        {"levelstartat", {RtfWord::LevelStart}},
                        {"levelfollow", {RtfWord::LevelFollow}},
                        {"pnlvlbody", {RtfWord::OldLevelBody}},
                        {"pnlvl", {RtfWord::OldLevelBody}},
                        {"pnlvlcont", {RtfWord::OldLevelBody}},
                        {"pnlvlblt", {RtfWord::OldLevelBullet}},
                        {"pndec", {RtfWord::OldDecimal}},
                        {"pnucrm", {RtfWord::OldUpperRoman}},
                        {"pnlcrm", {RtfWord::OldLowerRoman}},
                        {"pnucltr", {RtfWord::OldUpperLetter}},
                        {"pnlcltr", {RtfWord::OldLowerLetter}},
                        {"pnstart", {RtfWord::OldStart}},
                        {"pnf", {RtfWord::OldFont}},
                        {"pngblip", {RtfWord::PngBlip}},
                        {"jpegblip", {RtfWord::JpegBlip}},
                        {"picw", {RtfWord::PictureWidth}},
                        {"pich", {RtfWord::PictureHeight}},
                        {"picwgoal", {RtfWord::PictureGoalWidth}},
                        {"pichgoal", {RtfWord::PictureGoalHeight}},
                        {"picscalex", {RtfWord::PictureScaleX}},
                        {"picscaley", {RtfWord::PictureScaleY}},
                        {"f", {RtfWord::Font}},
                        {"fcharset", {RtfWord::FontCharset}},
                        {"cpg", {RtfWord::FontCodePage}}};
        // Destinations whose content is never shown: metadata, embedded objects, headers and
        // footers, notes, field instructions, the replacement pictures for older readers.
        for (const char* skipped : {"info",        "object",       "objdata",    "header",        "headerl",
                                    "headerr",     "headerf",      "footer",     "footerl",       "footerr",
                                    "footerf",     "footnote",     "annotation", "fldinst",       "revtbl",
                                    "rsidtbl",     "xmlnstbl",     "generator",  "themedata",     "colorschememapping",
                                    "datastore",   "latentstyles", "pgdsctbl",   "shp",           "shpinst",
                                    "nonshppict",  "ftnsep",       "ftnsepc",    "aftnsep",       "aftnsepc",
                                    "txe",         "xe",           "tc",         "docvar",        "template",
                                    "userprops",   "bkmkstart",    "bkmkend",    "atnid",         "atnauthor",
                                    "atrfstart",   "atrfend",      "falt",       "panose",        "filetbl",
                                    "listpicture", "do",           "mmathPr",    "wgrffmtfilter", "protusertbl",
                                    "password",    "levelnumbers", "listname",   "pnseclvl",      "blipuid",
                                    "picprop"}) {
            // A skipped destination is not the same as an unknown word: isKnownDestination is true
            // for this meaning and false for Unknown, so these words count as recognised after \*
            // too.
            table.add(skipped, {RtfWord::SkippedDestination});
        }
        // Words of their own above win over formatting words of the same name (\f, \ls).
        for (const auto& [formatting, control] : formattingControls()) {
            // The result is a reference into the table, good only until the next add(), which may
            // grow the table and move its slots. For a new word it is the Formatting entry just
            // stored; for a word listed above it is the existing entry.
            RtfWordMeaning& meaning = table.add(formatting, {RtfWord::Formatting});
            // Set on new and existing entries alike, so one word can have two roles: "f" keeps
            // RtfWord::Font and also carries its formatting control. Code that looks for
            // formatting must therefore test this flag and not compare the word with
            // RtfWord::Formatting.
            meaning.formatting = true;
            meaning.control = control;
        }
        // These words must match the keys of the table in characterOfWord. One that stands only
        // here would be reported as a Character, yet characterOfWord would return 0 for it.
        for (const char* character :
             {"tab", "line", "emdash", "endash", "bullet", "lquote", "rquote", "ldblquote", "rdblquote", "emspace",
              "enspace", "qmspace", "zwj", "zwnj", "ltrmark", "rtlmark", "nestcell"}) {
            table.add(character, {RtfWord::Character});
        }
        return table;
    }();
    // wordView only wraps the token's bytes, so a look-up copies no letters. An empty word finds
    // nothing.
    const RtfWordMeaning* found = words.find(wordView(word));
    // The caller gets a copy, so no pointer into the table leaves this function.
    return found ? *found : RtfWordMeaning{};
}

// Destinations are listed by hand and everything else falls to the default, so a new destination
// in RtfWord is refused after \* until it is added here.
bool isKnownDestination(RtfWord word)
{
    switch (word) {
    case RtfWord::FontTable:
    case RtfWord::ColorTable:
    case RtfWord::StyleSheet:
    case RtfWord::Picture:
    case RtfWord::ShapePicture:
    case RtfWord::ListMarker:
    case RtfWord::ListTable:
    case RtfWord::List:
    case RtfWord::ListLevel:
    case RtfWord::LevelText:
    case RtfWord::ListOverrideTable:
    case RtfWord::ListOverride:
    case RtfWord::OldNumbering:
    case RtfWord::OldNumberingBefore:
    case RtfWord::OldNumberingAfter:
    case RtfWord::FieldResult:
    case RtfWord::SkippedDestination:
    // A character style is no destination of its own in the enum's grouping, but style sheets
    // write its entries as {\*\cs10 ...}, so it has to be accepted after \*.
    case RtfWord::CharacterStyle: return true;
    default: return false;
    }
}

// Returns 0 for a word without a character. No entry maps to 0, so the result is unambiguous.
char16_t characterOfWord(QByteArrayView word)
{
    // Built once, like the table in meaningOf. Being at most a quarter full, it grows from 16
    // slots to 32 at the fifth word, to 64 at the ninth and to 128 at the seventeenth. "line"
    // gives the Unicode line separator, which breaks the line without ending the paragraph, and
    // "nestcell" gives a tab just as "tab" does.
    static const RtfWordTable<char16_t> characters{
        {"tab", u'\t'},           {"line", u'\u2028'},    {"emdash", u'\u2014'},  {"endash", u'\u2013'},
        {"bullet", u'\u2022'},    {"lquote", u'\u2018'},  {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},
        {"zwj", u'\u200D'},       {"zwnj", u'\u200C'},    {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'},
        {"nestcell", u'\t'}};
    const char16_t* found = characters.find(wordView(word));
    return found ? *found : char16_t{0};
}

char16_t characterOfSymbol(char symbol)
{
    // A backslash, an opening and a closing brace are RTF syntax when bare, so text can hold them
    // only in escaped form, and they stand for themselves here.
    switch (symbol) {
    case '\\': return u'\\';
    case '{': return u'{';
    case '}': return u'}';
    // The next three are the no-break space, the soft hyphen, which shows only where a line
    // breaks, and the no-break hyphen.
    case '~': return u'\u00A0';
    case '-': return u'\u00AD';
    case '_': return u'\u2011';
    case '\t': return u'\t';
    // Covers \* as well, which marks a destination and prints nothing. A backslash before a line
    // break or an apostrophe never gets this far as a symbol, as the tokenizer makes other tokens
    // of those.
    default: return 0;
    }
}

}  // namespace mokaru::platform
