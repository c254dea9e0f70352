// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_reader.h"

#include "platform/rich_text/rtf_code_pages.h"
#include "platform/rich_text/rtf_document_writer.h"
#include "platform/rich_text/rtf_fonts.h"
#include "platform/rich_text/rtf_lists.h"
#include "platform/rich_text/rtf_pictures.h"
#include "platform/rich_text/rtf_state.h"
#include "platform/rich_text/rtf_tokenizer.h"
#include "platform/rich_text/rtf_words.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace mokaru::platform {

namespace {

// Groups nested deeper than this are junk, not documents; their content is skipped.
constexpr qsizetype MaxGroupDepth = 200;
// More fallback units than this per \u are junk too.
constexpr int MaxFallbackUnits = 8;
// Windows Western. It holds until the header names another code page, and again when \ansicpg
// gives no positive number.
constexpr int DefaultCodePage = 1252;
// A style is a handful of words; longer definitions and deeper chains of based-on styles are
// junk, and capping them keeps applying a style cheap.
constexpr std::size_t MaxStyleWords = 64;
constexpr int MaxStyleDepth = 8;
// Further \cellx definitions of a row are dropped.
constexpr std::size_t MaxRowCells = 64;
// A document with more distinct character formats than this is junk; the formats kept are
// dropped and built again as they come.
constexpr std::size_t MaxCachedFormats = 4096;
// Qt's format collection finds an existing format by a hash of its properties, and hashes a list
// of font families by its type alone: formats that differ only in their family all share one
// hash, and each new one was compared with every earlier one, so a document using thousands of
// fonts took quadratic time. The family as a plain text, which Qt does hash, tells them apart.
constexpr int FamilyKeyProperty = QTextFormat::UserProperty + 1;

// What the content of a group is for. A destination word switches the group it stands in, and
// groups opened inside inherit the choice until a word of their own changes it.
enum class Destination {
    Text,
    Skip,
    FontTable,
    ColorTable,
    StyleSheet,
    Style,
    Picture,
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
};

// The state that braces save and restore. It is copied whole for every nested group, so anything
// added here gets the scope of a group.
struct Group {
    RtfCharacterState character;
    RtfParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackUnits = 1;
    // \* was the group's first word: the destination that follows is skipped unless known.
    bool optionalDestination = false;
};

struct Font {
    QString family;
    // 0 means that the font names no code page, and the document's is used.
    int codePage = 0;
    QFont::StyleHint styleHint = QFont::AnyStyle;
};

// Holds the resolved control, so applying a style needs no look-up of words.
struct StyleWord {
    RtfFormattingControl control{};
    bool hasParameter = false;
    int parameter = 0;
};

struct Style {
    // Style numbers in styles_ are never negative, so -1 ends the chain of based-on styles.
    int basedOn = -1;
    std::vector<StyleWord> words;
};

// Any other word gives AnyStyle, which handleFontTableWord takes as "not a family word".
QFont::StyleHint styleHintOf(QByteArrayView family)
{
    if (family == "froman")
        return QFont::Serif;
    if (family == "fswiss")
        return QFont::SansSerif;
    if (family == "fmodern")
        return QFont::TypeWriter;
    if (family == "fscript")
        return QFont::Cursive;
    if (family == "fdecor")
        return QFont::Decorative;
    return QFont::AnyStyle;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Only for characters that isHexDigit accepts. Setting bit 0x20 turns capitals into small letters,
// so 'B' becomes 'b' and gives 1 + 10 = 11.
int hexValue(char c)
{
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Reads the token stream group by group. Every group starts with a copy of the formatting and
// destination of the group around it, so closing a group restores them. Bytes of text are gathered
// and decoded together (double-byte code pages need their pairs) before anything else happens.
class RtfReader {
public:
    // The writer keeps a reference to colors_, which fills up only while the document is being
    // read.
    RtfReader(QByteArrayView data, QTextDocument& document)
        : tokenizer_(data), document_(document), writer_(document, colors_)
    {
    }

    void read()
    {
        // Reading stops when the outermost group closes, so anything after its brace is ignored.
        for (RtfToken token = tokenizer_.next(); token.kind != RtfToken::Kind::End && !finished_;
             token = tokenizer_.next()) {
            handle(token);
        }
        // Input that breaks off inside a group still has its last run of text here. Destinations
        // left open are not ended, so an unfinished picture is not inserted.
        flushBytes();
        // The outermost group is never popped, so its paragraph state is still there to complete
        // the last paragraph.
        writer_.finish(groups_.empty() ? RtfParagraphState{} : group().paragraph);
    }

private:
    Group& group() { return groups_.back(); }
    const Group& group() const { return groups_.back(); }

    void handle(const RtfToken& token)
    {
        // Comes before the dispatch because a fallback can be a control word or a hex byte that
        // would otherwise show up as a second copy of the character.
        if (fallbackToSkip_ > 0 && !skipFallback(token))
            return;
        switch (token.kind) {
        case RtfToken::Kind::GroupStart: openGroup(); break;
        case RtfToken::Kind::GroupEnd: closeGroup(); break;
        case RtfToken::Kind::Text: handleBytes(token.bytes); break;
        // The view points into the token and is good only during this call; handleBytes copies
        // what it keeps.
        case RtfToken::Kind::HexByte: handleBytes(QByteArrayView(&token.byte, 1)); break;
        case RtfToken::Kind::ControlWord: handleControlWord(token); break;
        case RtfToken::Kind::ControlSymbol: handleControlSymbol(token.symbol); break;
        case RtfToken::Kind::Binary: handleBinary(token.bytes); break;
        case RtfToken::Kind::End: break;
        }
    }

    // After \u, the next \uc units (a byte, a character or a control) are the fallback for readers
    // without Unicode and are dropped; a group boundary ends them early. True when the token, or
    // the rest of its text, still needs handling.
    bool skipFallback(const RtfToken& token)
    {
        if (token.kind == RtfToken::Kind::GroupStart || token.kind == RtfToken::Kind::GroupEnd) {
            fallbackToSkip_ = 0;
            return true;
        }
        // A control word, a symbol, a hex byte or a binary block counts as one unit, however long
        // it is.
        if (token.kind != RtfToken::Kind::Text) {
            --fallbackToSkip_;
            return false;
        }
        const qsizetype dropped = std::min<qsizetype>(fallbackToSkip_, token.bytes.size());
        fallbackToSkip_ -= static_cast<int>(dropped);
        if (dropped < token.bytes.size())
            handleBytes(token.bytes.sliced(dropped));
        return false;
    }

    // Pending bytes are flushed first so that they are decoded and placed with the state of the
    // group they stand in.
    void openGroup()
    {
        flushBytes();
        if (groups_.empty()) {
            groups_.emplace_back();
            return;
        }
        // Groups beyond the limit are only counted. With 203 open braces, 200 groups are on the
        // stack and excessDepth_ is 3, so the next three closing braces match the uncounted ones
        // and pop nothing.
        if (groups_.size() >= MaxGroupDepth || excessDepth_ > 0) {
            ++excessDepth_;
            return;
        }
        groups_.push_back(group());
        // The mark belongs to the group that \* stands in; inherited, it would make the first word
        // of a nested group decide about skipping.
        group().optionalDestination = false;
        // Each entry of the style sheet is a group of its own.
        if (group().destination == Destination::StyleSheet) {
            // Set once per entry: groups nested inside the entry inherit Style, not StyleSheet,
            // and do not start another one.
            group().destination = Destination::Style;
            style_ = Style{};
            styleNumber_ = 0;
        }
    }

    // Flushes and commits before the pop, while the closing group's font and destination still
    // apply, and runs endDestination after it, when group() is already the enclosing group.
    void closeGroup()
    {
        flushBytes();
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        // Catches a last font whose name has no ";". If the entry was already committed, this does
        // nothing.
        if (group().destination == Destination::FontTable)
            commitFont();
        if (groups_.size() == 1) {
            // The group stays on the stack, since read() still needs its paragraph state.
            finished_ = true;
            return;
        }
        const Destination closed = group().destination;
        groups_.pop_back();
        // Groups nested within one destination share it, so a \pict group with inner groups
        // inserts its picture once, when the outermost of them closes.
        if (closed != group().destination || closed == Destination::Style)
            endDestination(closed);
    }

    // What a destination leaves behind when its group closes.
    void endDestination(Destination closed)
    {
        switch (closed) {
        case Destination::Style: commitStyle(); break;
        case Destination::Picture: insertPicture(); break;
        case Destination::ListMarker: endListMarker(); break;
        // The list is handed over only when complete, with its number and all its levels. The
        // clear() gives the moved-from vector a known, empty state for the next list.
        case Destination::List:
            lists_.addList(listId_, std::move(listLevels_));
            listLevels_.clear();
            break;
        case Destination::LevelText: commitLevelText(); break;
        case Destination::ListOverride: lists_.addOverride(overrideIndex_, overrideList_); break;
        // The numbering goes to the group around \pn, where the paragraph's text is, and lasts
        // there until \pard or a later \pn.
        case Destination::OldNumbering:
            if (group().destination == Destination::Text)
                group().paragraph.numbering = numbering_;
            break;
        default: break;
        }
    }

    // Excess groups have no entry on the stack, so the top group's destination says nothing about
    // them and the count is asked first.
    bool skipping() const
    {
        return excessDepth_ > 0 || groups_.empty() || groups_.back().destination == Destination::Skip;
    }

    // Text bytes are only collected here. Hex bytes arrive the same way and nothing flushes
    // between them, so \'82\'a0 in a code page 932 font reaches the decoder as one pair.
    void handleBytes(QByteArrayView bytes)
    {
        if (skipping())
            return;
        switch (group().destination) {
        case Destination::Text:
        case Destination::ListMarker:
        case Destination::LevelText:
        case Destination::OldNumberingBefore:
        case Destination::OldNumberingAfter:
            // Checked as the bytes arrive, which works because a word that changes the flag
            // flushes the earlier bytes first.
            if (!group().character.hidden)
                pendingBytes_ += bytes;
            break;
        case Destination::FontTable: addFontNameBytes(bytes); break;
        case Destination::ColorTable:
            // Each ";" ends one entry, even with no colour words before it, so that the entries
            // keep the numbers \cf refers to.
            for (int i = 0; i < bytes.count(';'); ++i)
                commitColor();
            break;
        case Destination::Picture: addPictureHex(bytes); break;
        default: break;
        }
    }

    // Raw bytes go straight to the picture; in any other destination they are dropped.
    void handleBinary(QByteArrayView bytes)
    {
        if (!skipping() && group().destination == Destination::Picture)
            picture_.data += bytes;
    }

    void handleControlSymbol(char symbol)
    {
        // The symbol may add a character, so the text before it has to be placed first.
        flushBytes();
        if (skipping())
            return;
        // Only sets the mark; the control word that follows decides what becomes of the group.
        if (symbol == '*') {
            group().optionalDestination = true;
            return;
        }
        // A zero character means that the symbol stands for no text. In the font table, escaped
        // characters such as \{ belong to the name, while \~, \- and \_ fall through to addText,
        // which ignores them there.
        if (const char16_t character = characterOfSymbol(symbol)) {
            if (group().destination == Destination::FontTable && symbol != '~' && symbol != '-' && symbol != '_')
                addFontNameBytes(QByteArrayView(&symbol, 1));
            else
                addText(QString(QChar(character)));
        }
    }

    void handleControlWord(const RtfToken& token)
    {
        // The word may change the font, the code page or the hidden flag, and the bytes before it
        // must be decoded with the old ones.
        flushBytes();
        if (skipping())
            return;
        const RtfWordMeaning meaning = meaningOf(token.bytes);
        const RtfWord word = meaning.word;
        // \* marks a destination that a reader may skip when it does not know it, not one that
        // must be skipped.
        if (group().optionalDestination) {
            // Only the first control word after \* is judged; later words in the group are handled
            // as usual.
            group().optionalDestination = false;
            if (!isKnownDestination(word)) {
                group().destination = Destination::Skip;
                return;
            }
        }
        // Tried before the handlers below, so a destination word opens its destination even inside
        // another one where that is allowed, and no handler has to know about it.
        if (startDestination(word))
            return;
        switch (group().destination) {
        case Destination::FontTable: handleFontTableWord(word, token); break;
        case Destination::ColorTable: handleColorTableWord(token.bytes, token.parameter); break;
        case Destination::Style: handleStyleWord(meaning, token); break;
        case Destination::Text:
        // A marker is made of formatted text like the body, so both share one handler; addText
        // keeps them apart by destination.
        case Destination::ListMarker: handleTextWord(meaning, token); break;
        case Destination::Picture: handlePictureWord(word, token.parameter); break;
        case Destination::ListLevel:
        case Destination::LevelText: handleListLevelWord(word, token); break;
        case Destination::List:
            if (word == RtfWord::ListId)
                listId_ = token.parameter;
            break;
        case Destination::ListOverride:
            if (word == RtfWord::ListId)
                overrideList_ = token.parameter;
            else if (word == RtfWord::ListOverrideIndex)
                overrideIndex_ = token.parameter;
            break;
        case Destination::OldNumbering: handleOldNumberingWord(word, token.parameter); break;
        default: break;
        }
    }

    // Switches the group to the destination the word opens; false when the word opens none here.
    bool startDestination(RtfWord word)
    {
        Group& current = group();
        const Destination from = current.destination;
        Destination to{};
        switch (word) {
        case RtfWord::FontTable: to = Destination::FontTable; break;
        case RtfWord::ColorTable: to = Destination::ColorTable; break;
        case RtfWord::StyleSheet: to = Destination::StyleSheet; break;
        case RtfWord::SkippedDestination: to = Destination::Skip; break;
        case RtfWord::ListTable: to = Destination::ListTable; break;
        case RtfWord::ListOverrideTable: to = Destination::ListOverrideTable; break;
        case RtfWord::Picture:
            // Only body text takes pictures. Inside a list marker, for example, the group is
            // skipped.
            to = from == Destination::Text ? Destination::Picture : Destination::Skip;
            picture_ = RtfPicture{};
            pictureNibble_ = -1;
            break;
        case RtfWord::ShapePicture:
        // The group stays ordinary text, so its content is read in place and nothing has to be
        // ended when it closes.
        case RtfWord::FieldResult: to = from == Destination::Text ? Destination::Text : Destination::Skip; break;
        case RtfWord::ListMarker:
            if (from != Destination::Text)
                return false;
            to = Destination::ListMarker;
            listMarker_.clear();
            break;
        case RtfWord::List:
            if (from != Destination::ListTable)
                return false;
            to = Destination::List;
            listId_ = 0;
            listLevels_.clear();
            break;
        case RtfWord::ListLevel:
            if (from != Destination::List)
                return false;
            to = Destination::ListLevel;
            listLevels_.emplace_back();
            break;
        case RtfWord::LevelText:
            if (from != Destination::ListLevel)
                return false;
            to = Destination::LevelText;
            levelText_.clear();
            break;
        case RtfWord::ListOverride:
            if (from != Destination::ListOverrideTable)
                return false;
            to = Destination::ListOverride;
            overrideIndex_ = 0;
            overrideList_ = 0;
            break;
        case RtfWord::OldNumbering:
            if (from != Destination::Text)
                return false;
            to = Destination::OldNumbering;
            numbering_ = RtfOldNumbering{};
            // A \pn group with no format word counts in decimal; with None, startParagraph would
            // treat the paragraph as unnumbered.
            numbering_.format = RtfNumberFormat::Decimal;
            break;
        case RtfWord::OldNumberingBefore:
        case RtfWord::OldNumberingAfter:
            if (from != Destination::OldNumbering)
                return false;
            to = word == RtfWord::OldNumberingBefore ? Destination::OldNumberingBefore : Destination::OldNumberingAfter;
            break;
        default: return false;
        }
        current.destination = to;
        return true;
    }

    void handleTextWord(const RtfWordMeaning& meaning, const RtfToken& token)
    {
        const RtfWord word = meaning.word;
        const bool hasParameter = token.hasParameter;
        const int parameter = token.parameter;
        // Document and table words act wherever they stand in the text; each handler returns true
        // when the word was its own.
        if (handleDocumentWord(word, hasParameter, parameter) || handleTableWord(word, parameter))
            return;
        switch (word) {
        case RtfWord::Plain:
            group().character = RtfCharacterState{};
            // \plain goes back to the \deff font, not to no font, so the text after it keeps that
            // font's code page too.
            group().character.font = defaultFont_;
            return;
        // Drops everything paragraph words have set, including list, numbering, tab stops and the
        // table flag. Character formatting stays.
        case RtfWord::Pard: group().paragraph = RtfParagraphState{}; return;
        case RtfWord::Style:
        case RtfWord::CharacterStyle: applyStyle(parameter); return;
        case RtfWord::Unicode:
            if (hasParameter)
                addUnicode(parameter);
            return;
        case RtfWord::Paragraph:
            // An empty paragraph has had no text to start it, so it is started here; otherwise a
            // numbered empty line would get no marker and would not be counted.
            startParagraph();
            writer_.endParagraph(characterFormat(), group().paragraph);
            endParagraph();
            return;
        case RtfWord::Cell:
            startParagraph();
            // The cell comes with the current row definition, which \trowd may not have completed
            // yet if the document defines the row late.
            writer_.endCell(group().paragraph, row_);
            endParagraph();
            return;
        // The definition is not reset here, so a next row without a \trowd of its own uses the
        // same one.
        case RtfWord::Row: writer_.endRow(row_); return;
        // \f and \ls have meanings of their own because the font table and the override table read
        // them differently; in text they are plain formatting.
        case RtfWord::Font:
        case RtfWord::ListOverrideIndex:
        case RtfWord::Formatting:
            if (meaning.formatting)
                applyFormattingControl(group().character, group().paragraph, meaning.control, hasParameter, parameter);
            return;
        case RtfWord::Character: addText(QString(QChar(characterOfWord(token.bytes)))); return;
        default: return;
        }
    }

    bool handleDocumentWord(RtfWord word, bool hasParameter, int parameter)
    {
        switch (word) {
        case RtfWord::Ansi: documentCodePage_ = DefaultCodePage; break;
        case RtfWord::Mac: documentCodePage_ = 10000; break;
        case RtfWord::Pc: documentCodePage_ = 437; break;
        case RtfWord::Pca: documentCodePage_ = 850; break;
        case RtfWord::AnsiCodePage: documentCodePage_ = parameter > 0 ? parameter : DefaultCodePage; break;
        case RtfWord::DefaultFont:
            defaultFont_ = parameter;
            // Text before the first \f or \plain should use the default font as well. Only the
            // outermost group is changed, and only while it has no font; later groups copy it.
            if (groups_.size() == 1 && group().character.font < 0)
                group().character.font = parameter;
            break;
        case RtfWord::UnicodeSkip:
            group().fallbackUnits = hasParameter ? std::clamp(parameter, 0, MaxFallbackUnits) : 1;
            break;
        default: return false;
        }
        return true;
    }

    // The row definition: \trowd starts it, border and shading words describe the cell whose
    // \cellx comes next (or the row, after a \trbrdr word), \cellx closes a cell.
    bool handleTableWord(RtfWord word, int parameter)
    {
        switch (word) {
        case RtfWord::RowDefaults:
            row_ = RtfRowDefinition{};
            cell_ = RtfCellDefinition{};
            // border_ points into cell_ or row_. Left as it was, a border word with no side named
            // before it would alter the new row or cell.
            border_ = nullptr;
            break;
        case RtfWord::RowLeft: row_.leftEdge = parameter; break;
        case RtfWord::CellRight:
            // For \clbrdrt\brdrs\brdrw15\cellx3000 the copy stored in the row has a solid top
            // border of width 15 and its right edge at 3000. cell_ then starts afresh, even when
            // the row is full and the copy was dropped.
            cell_.rightEdge = parameter;
            if (row_.cells.size() < MaxRowCells)
                row_.cells.push_back(cell_);
            cell_ = RtfCellDefinition{};
            border_ = nullptr;
            break;
        // Selects the side that the following style, width and colour words describe, until
        // another side word, \cellx or \trowd comes.
        case RtfWord::CellBorderTop: border_ = &cell_.top; break;
        case RtfWord::CellBorderLeft: border_ = &cell_.left; break;
        case RtfWord::CellBorderBottom: border_ = &cell_.bottom; break;
        case RtfWord::CellBorderRight: border_ = &cell_.right; break;
        case RtfWord::RowBorderTop: border_ = &row_.top; break;
        case RtfWord::RowBorderLeft: border_ = &row_.left; break;
        case RtfWord::RowBorderBottom: border_ = &row_.bottom; break;
        case RtfWord::RowBorderRight: border_ = &row_.right; break;
        case RtfWord::RowBorderVertical: border_ = &row_.vertical; break;
        // These borders are not kept. The words are still recognised, so that the style words
        // after them do not change the side selected before.
        case RtfWord::RowBorderHorizontal:
        case RtfWord::ParagraphBorder: border_ = nullptr; break;
        case RtfWord::BorderSolid: setBorderStyle(RtfBorder::Style::Solid); break;
        case RtfWord::BorderDouble: setBorderStyle(RtfBorder::Style::Double); break;
        case RtfWord::BorderDotted: setBorderStyle(RtfBorder::Style::Dotted); break;
        case RtfWord::BorderDashed: setBorderStyle(RtfBorder::Style::Dashed); break;
        // Only the presence is cleared, so a style word that follows switches the border on again
        // with the width it had.
        case RtfWord::BorderNone:
            if (border_)
                border_->present = false;
            break;
        case RtfWord::BorderWidth:
            if (border_)
                border_->width = std::clamp(parameter, 0, 255);
            break;
        case RtfWord::BorderColor:
            if (border_)
                border_->color = std::max(parameter, 0);
            break;
        case RtfWord::CellShading: cell_.background = std::max(parameter, 0); break;
        case RtfWord::CellTop: cell_.verticalAlignment = RtfCellDefinition::VerticalAlignment::Top; break;
        case RtfWord::CellCenter: cell_.verticalAlignment = RtfCellDefinition::VerticalAlignment::Center; break;
        case RtfWord::CellBottom: cell_.verticalAlignment = RtfCellDefinition::VerticalAlignment::Bottom; break;
        default: return false;
        }
        return true;
    }

    // A style word is what makes a border present; a width or a colour alone does not.
    void setBorderStyle(RtfBorder::Style style)
    {
        if (!border_)
            return;
        border_->present = true;
        border_->style = style;
    }

    // \sN and \csN apply the style's words, those of the styles it is based on first.
    void applyStyle(int number)
    {
        int chain[MaxStyleDepth];
        int depth = 0;
        // Collects the styles from the given one towards its base. It ends at an undefined style,
        // at a style already in the chain, so that a loop such as 1 based on 2 based on 1 gives
        // just 1 and 2, or at the depth limit.
        for (int n = number; depth < MaxStyleDepth;) {
            const auto found = styles_.find(n);
            if (found == styles_.end() || std::find(chain, chain + depth, n) != chain + depth)
                break;
            chain[depth++] = n;
            n = found->second.basedOn;
        }
        // Runs from the base to the style itself, so the style's own words win. The words act on
        // top of the group's present state; nothing is reset first.
        for (int i = depth - 1; i >= 0; --i) {
            for (const StyleWord& word : styles_[chain[i]].words)
                applyFormattingControl(group().character, group().paragraph, word.control, word.hasParameter,
                                       word.parameter);
        }
    }

    void handleStyleWord(const RtfWordMeaning& meaning, const RtfToken& token)
    {
        switch (meaning.word) {
        case RtfWord::Style:
        // Paragraph and character styles share one set of numbers here, and both kinds may hold
        // character and paragraph words.
        case RtfWord::CharacterStyle: styleNumber_ = token.parameter; break;
        // Section and table styles are not applied; an entry without a number is style 0.
        case RtfWord::OtherStyle: styleNumber_ = -1; break;
        case RtfWord::BasedOn: style_.basedOn = token.parameter; break;
        // Only formatting words act when the style is applied; word processors fill their
        // styles with others too.
        default:
            if (meaning.formatting && style_.words.size() < MaxStyleWords)
                style_.words.push_back({meaning.control, token.hasParameter, token.parameter});
            break;
        }
    }

    // A negative number marks an entry that is not kept. A later entry with the same number
    // replaces the earlier one.
    void commitStyle()
    {
        if (styleNumber_ >= 0)
            styles_[styleNumber_] = std::move(style_);
        style_ = Style{};
    }

    // \u takes a signed 16-bit value: negative values stand for the upper half of the range.
    void addUnicode(int value)
    {
        const auto unit = static_cast<char16_t>(value < 0 ? std::max(value, -32768) + 65536 : std::min(value, 65535));
        addText(QString(QChar(pictureFontCharacter(codePage(), unit))));
        // Set even when the character was hidden, since its fallback has to disappear as well.
        fallbackToSkip_ = group().fallbackUnits;
    }

    void addText(QString text)
    {
        if (group().character.hidden)
            return;
        // Bytes below 9 in a level text are the places of the numbers.
        if (group().destination != Destination::LevelText)
            text.removeIf([](QChar c) {
                // ASCII text, most of it, needs no look-up in the character tables.
                if (c.unicode() < 0x80)
                    return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F;
                return c.category() == QChar::Other_Control;
            });
        switch (group().destination) {
        case Destination::Text:
            startParagraph();
            writer_.addText(text, characterFormat(), group().paragraph);
            break;
        case Destination::ListMarker:
            // Joins text of one format into one run, so a marker in a single format is one entry.
            if (listMarker_.empty() || listMarker_.back().second != characterFormat())
                listMarker_.emplace_back(QString(), characterFormat());
            listMarker_.back().first += text;
            break;
        case Destination::LevelText: levelText_ += text; break;
        case Destination::OldNumberingBefore: numbering_.before += text; break;
        case Destination::OldNumberingAfter: numbering_.after += text; break;
        default: break;
        }
    }

    // The first content of a numbered paragraph gets the list marker, unless the document wrote
    // the marker itself.
    void startParagraph()
    {
        if (paragraphStarted_)
            return;
        // Set before anything is written, so the marker and the count come once per paragraph. The
        // marker goes straight to the writer, not through addText, which would call back here.
        paragraphStarted_ = true;
        const RtfParagraphState& paragraph = group().paragraph;
        QString marker;
        // \ls wins over \pn numbering when a paragraph has both. nextMarker is called even if the
        // document wrote the marker itself, so that the paragraph is counted and a later one
        // without a written marker goes on from the right number.
        if (paragraph.list > 0)
            marker = lists_.nextMarker(paragraph.list, paragraph.listLevel);
        else if (paragraph.numbering.format != RtfNumberFormat::None)
            marker = lists_.nextMarker(paragraph.numbering);
        else
            lists_.paragraphWithoutNumbering();
        if (!markerGiven_ && !marker.isEmpty())
            writer_.addText(marker, characterFormat(), paragraph);
    }

    // Both flags belong to one paragraph; a markerGiven_ left set would suppress the marker of the
    // next.
    void endParagraph()
    {
        paragraphStarted_ = false;
        markerGiven_ = false;
    }

    // A marker the document writes (\listtext, \pntext) is shown when it holds anything visible;
    // the spaces around it would push the text past the hanging indent.
    void endListMarker()
    {
        QString all;
        for (const auto& [text, format] : listMarker_)
            all += text;
        // markerGiven_ stays false for a blank marker, so startParagraph writes the computed one.
        if (all.trimmed().isEmpty())
            return;
        // Tells startParagraph, which runs at the first text after the marker, not to write a
        // second one. The runs go directly to the writer for the same reason.
        markerGiven_ = true;
        const RtfParagraphState& paragraph = group().paragraph;
        for (std::size_t i = 0; i < listMarker_.size(); ++i) {
            QString text = listMarker_[i].first;
            // Only spaces at the very start go, and a tab is kept: "  1.\t" becomes "1.\t".
            if (i == 0) {
                const qsizetype start
                    = std::find_if(text.begin(), text.end(), [](QChar c) { return c != u' '; }) - text.begin();
                text.remove(0, start);
            }
            writer_.addText(text, listMarker_[i].second, paragraph);
        }
        listMarker_.clear();
    }

    // Must run before anything that changes the font, the destination or the group, because both
    // the decoding and the placing use the current group. Most handlers call it first.
    void flushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        const QString text = decoder_.decode(codePage(), pendingBytes_);
        pendingBytes_.truncate(0);  // keeps the buffer for the next run
        addText(text);
    }

    int codePage() const
    {
        // Font -1 is never in the table, so text without a font gets the document's code page.
        const auto font = fonts_.find(groups_.empty() ? -1 : groups_.back().character.font);
        if (font != fonts_.end() && font->second.codePage != 0)
            return font->second.codePage;
        return documentCodePage_;
    }

    // Building a format is costly, and a document switches back and forth between a few states
    // (a bold phrase, then the plain text around it): each state's format is built once.
    const QTextCharFormat& characterFormat()
    {
        const RtfCharacterState& state = groups_.back().character;
        // Both lastFormat_ and the returned reference point into formats_. Growth of an
        // unordered_map leaves its elements in place, but clear() does not, so callers must not
        // hold the reference beyond the next call or the next font or colour entry.
        if (lastFormat_ && state == lastFormat_->first)
            return lastFormat_->second;
        auto found = formats_.find(state);
        if (found == formats_.end()) {
            // lastFormat_ dangles after this until it is set again below; nothing reads it in
            // between.
            if (formats_.size() >= MaxCachedFormats)
                formats_.clear();
            found = formats_.emplace(state, formatOf(state)).first;
        }
        lastFormat_ = &*found;
        return found->second;
    }

    QTextCharFormat formatOf(const RtfCharacterState& state) const
    {
        QTextCharFormat format;
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        format.setFontStrikeOut(state.strikeOut);
        // \fs21 gives 10.5 points.
        format.setFontPointSize(state.halfPoints / 2.0);
        // Text in the Symbol and Wingdings picture fonts is turned into the Unicode characters of
        // the same shapes, which the ordinary faces hold; the picture font itself, whatever the
        // machine maps its name to, would draw them in another face on every machine.
        if (const auto font = fonts_.find(state.font); font != fonts_.end() && !font->second.family.isEmpty()
            && font->second.codePage != SymbolCodePage && font->second.codePage != WingdingsCodePage) {
            format.setFontFamilies(fontFamilies(font->second.family, font->second.styleHint));
            format.setProperty(FamilyKeyProperty, font->second.family);
            format.setFontStyleHint(fontStyleHint(font->second.family, font->second.styleHint));
        }
        // Without a valid colour the property stays unset, and the text keeps the default colour
        // of wherever it is shown.
        if (const QColor color = colorAt(state.foreground); color.isValid())
            format.setForeground(color);
        if (const QColor color = colorAt(state.background); color.isValid())
            format.setBackground(color);
        if (state.offset == RtfCharacterState::Offset::Superscript)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (state.offset == RtfCharacterState::Offset::Subscript)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return format;
    }

    // The fonts and colours that formats name have changed.
    void forgetFormats()
    {
        formats_.clear();
        // The pointer leads into the map just cleared and has to go with it.
        lastFormat_ = nullptr;
    }

    QColor colorAt(int index) const
    {
        // Entry 0 is "automatic" and gives an invalid colour, as does a number beyond the table.
        // Callers test isValid() and leave the colour out.
        return index > 0 && index < static_cast<int>(colors_.size()) ? colors_[index] : QColor();
    }

    // Font table: each entry is "\fN ... Name;", often in a group of its own.
    void handleFontTableWord(RtfWord word, const RtfToken& token)
    {
        if (word == RtfWord::Font) {
            // Stores an earlier entry that had no ";" before its fields are reset for the new one.
            commitFont();
            fontIndex_ = token.parameter;
            fontEntry_ = Font{};
            fontCharset_ = 0;
            fontCodePage_ = 0;
        } else if (word == RtfWord::FontCharset) {
            fontCharset_ = token.parameter;
        } else if (word == RtfWord::FontCodePage) {
            fontCodePage_ = token.parameter;
        } else if (const QFont::StyleHint hint = styleHintOf(token.bytes); hint != QFont::AnyStyle) {
            fontEntry_.styleHint = hint;
        }
    }

    // A name can come in several pieces and one piece can hold several names, so bytes are
    // gathered up to each ";" and the entry is committed there.
    void addFontNameBytes(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            const qsizetype end = bytes.indexOf(';');
            fontName_ += end < 0 ? bytes : bytes.first(end);
            if (end < 0)
                return;
            commitFont();
            bytes = bytes.sliced(end + 1);
        }
    }

    // Called at a ";", at the next \f and at the end of a group. fontIndex_ is -1 when no entry is
    // open, which makes the extra calls harmless.
    void commitFont()
    {
        if (fontIndex_ < 0)
            return;
        // \cpg is the more direct statement and wins over \fcharset.
        fontEntry_.codePage = fontCodePage_ != 0 ? fontCodePage_ : codePageOfCharset(fontCharset_);
        // The name is decoded only now, when the entry's code page is known; one without a
        // positive number falls back to the document's.
        const int nameCodePage = fontEntry_.codePage > 0 ? fontEntry_.codePage : documentCodePage_;
        fontEntry_.family = decoder_.decode(nameCodePage, fontName_).trimmed();
        // The charset alone cannot tell the two picture fonts apart, so the name decides which
        // character mapping is used.
        if (fontEntry_.codePage == SymbolCodePage
            && fontEntry_.family.contains(QLatin1String("Wingdings"), Qt::CaseInsensitive))
            fontEntry_.codePage = WingdingsCodePage;
        fonts_[fontIndex_] = fontEntry_;
        fontIndex_ = -1;
        fontName_.clear();
        // Formats already built may name this font number with its old family, or with none.
        forgetFormats();
    }

    // Colour table: entries "\redN\greenN\blueN;", the first one usually empty for "automatic".
    void handleColorTableWord(QByteArrayView word, int parameter)
    {
        // QColor accepts only 0 to 255 and would be invalid with anything else.
        const int value = std::clamp(parameter, 0, 255);
        if (word == "red")
            red_ = value;
        else if (word == "green")
            green_ = value;
        else if (word == "blue")
            blue_ = value;
        else
            return;
        colorGiven_ = true;
    }

    void commitColor()
    {
        // colorGiven_ tells black, written as \red0\green0\blue0, from an empty entry. The table
        // ";\red255\green0\blue0;" gives an invalid entry 0 and red as entry 1, which \cf1 picks.
        colors_.push_back(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
        forgetFormats();
    }

    // Serves the level and the text group inside it; both describe the last level added.
    void handleListLevelWord(RtfWord word, const RtfToken& token)
    {
        if (listLevels_.empty())
            return;
        RtfListLevel& level = listLevels_.back();
        switch (word) {
        case RtfWord::LevelNumberFormat: level.format = numberFormatOfLevel(token.parameter); break;
        case RtfWord::LevelStart: level.startAt = std::max(token.parameter, 0); break;
        case RtfWord::LevelFollow:
            level.follow = token.parameter == 1 ? QStringLiteral(" ")
                : token.parameter == 2          ? QString()
                                                : QStringLiteral("\t");
            break;
        case RtfWord::Unicode:
            if (group().destination == Destination::LevelText && token.hasParameter)
                addUnicode(token.parameter);
            break;
        case RtfWord::UnicodeSkip: group().fallbackUnits = std::clamp(token.parameter, 0, MaxFallbackUnits); break;
        // The font gives the code page in which the level text is decoded, so a bullet from a
        // picture font becomes the right character.
        case RtfWord::Font: group().character.font = token.parameter; break;
        default: break;
        }
    }

    // The level text starts with its own length, then the text with placeholders and a ";".
    void commitLevelText()
    {
        if (listLevels_.empty() || levelText_.isEmpty())
            return;
        // For \leveltext\'02\'00.; the text holds the characters 2, 0, "." and ";". The length is
        // 2, so the placeholder 0 and "." are kept and the ";" is left out. A length beyond the
        // text is cut to what is there.
        const qsizetype length = std::min<qsizetype>(levelText_.front().unicode(), levelText_.size() - 1);
        listLevels_.back().text = levelText_.mid(1, length);
    }

    void handleOldNumberingWord(RtfWord word, int parameter)
    {
        switch (word) {
        case RtfWord::OldLevelBullet: numbering_.format = RtfNumberFormat::Bullet; break;
        case RtfWord::OldDecimal: numbering_.format = RtfNumberFormat::Decimal; break;
        case RtfWord::OldUpperRoman: numbering_.format = RtfNumberFormat::UpperRoman; break;
        case RtfWord::OldLowerRoman: numbering_.format = RtfNumberFormat::LowerRoman; break;
        case RtfWord::OldUpperLetter: numbering_.format = RtfNumberFormat::UpperLetter; break;
        case RtfWord::OldLowerLetter: numbering_.format = RtfNumberFormat::LowerLetter; break;
        case RtfWord::OldStart: numbering_.start = std::max(parameter, 0); break;
        // The \pntxtb and \pntxta groups inside copy this font, and their bytes are decoded in its
        // code page.
        case RtfWord::OldFont: group().character.font = parameter; break;
        default: break;
        }
    }

    // Picture data comes as hex digits (any white space between them) or as \bin bytes.
    void addPictureHex(QByteArrayView text)
    {
        // Checked once per piece of text, so the data can pass the limit by one piece; addPicture
        // shows a placeholder for data over the limit.
        if (picture_.data.size() >= MaxPictureBytes)
            return;
        for (const char c : text) {
            if (!isHexDigit(c))
                continue;
            // The first digit of a pair waits in pictureNibble_, also across calls, as a pair may
            // be split between two tokens: "8" and then "9" give 8 * 16 + 9 = 137.
            if (pictureNibble_ < 0) {
                pictureNibble_ = hexValue(c);
            } else {
                picture_.data += static_cast<char>(pictureNibble_ * 16 + hexValue(c));
                pictureNibble_ = -1;
            }
        }
    }

    // The numbers are stored as they come. addPicture uses the goal size only when both sides are
    // positive and reads a scale of 0 or less as 100 per cent.
    void handlePictureWord(RtfWord word, int parameter)
    {
        switch (word) {
        case RtfWord::PngBlip: picture_.kind = RtfPicture::Kind::Png; break;
        case RtfWord::JpegBlip: picture_.kind = RtfPicture::Kind::Jpeg; break;
        case RtfWord::PictureWidth: picture_.width = parameter; break;
        case RtfWord::PictureHeight: picture_.height = parameter; break;
        case RtfWord::PictureGoalWidth: picture_.goalWidth = parameter; break;
        case RtfWord::PictureGoalHeight: picture_.goalHeight = parameter; break;
        case RtfWord::PictureScaleX: picture_.scaleX = parameter; break;
        case RtfWord::PictureScaleY: picture_.scaleY = parameter; break;
        default: break;
        }
    }

    void insertPicture()
    {
        // The picture's own group is already closed, so this is the group around it.
        if (group().destination != Destination::Text)
            return;
        // Counts up for each picture, so that no two share a resource name.
        const QTextImageFormat format = addPicture(document_, picture_, ++pictures_);
        picture_ = RtfPicture{};
        // A picture can be the first content of a numbered paragraph, and the marker has to come
        // before it.
        startParagraph();
        writer_.addText(QString(QChar::ObjectReplacementCharacter), format, group().paragraph);
    }

    // Declared before writer_, which refers to it, so that it is built first and destroyed last.
    std::vector<QColor> colors_;
    RtfTokenizer tokenizer_;
    QTextDocument& document_;
    RtfDocumentWriter writer_;
    CodePageDecoder decoder_;
    std::vector<Group> groups_;
    // Groups open beyond the depth limit; they have no entry in groups_.
    qsizetype excessDepth_ = 0;
    bool finished_ = false;
    int fallbackToSkip_ = 0;
    // Undecoded text bytes; they all belong to the current group's state.
    QByteArray pendingBytes_;

    std::unordered_map<RtfCharacterState, QTextCharFormat, RtfCharacterStateHash> formats_;
    const std::pair<const RtfCharacterState, QTextCharFormat>* lastFormat_ = nullptr;

    int documentCodePage_ = DefaultCodePage;
    int defaultFont_ = -1;
    std::map<int, Font> fonts_;
    // The number of the entry being read, or -1 between entries.
    int fontIndex_ = -1;
    Font fontEntry_;
    int fontCharset_ = 0;
    int fontCodePage_ = 0;
    QByteArray fontName_;

    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorGiven_ = false;

    std::map<int, Style> styles_;
    Style style_;
    int styleNumber_ = 0;

    // Stays in force after \row, until the next \trowd.
    RtfRowDefinition row_;
    RtfCellDefinition cell_;
    // The side being described, in cell_ or row_; null when border words are to be ignored.
    RtfBorder* border_ = nullptr;

    RtfListNumbering lists_;
    std::vector<RtfListLevel> listLevels_;
    int listId_ = 0;
    QString levelText_;
    int overrideIndex_ = 0;
    int overrideList_ = 0;
    RtfOldNumbering numbering_;
    std::vector<std::pair<QString, QTextCharFormat>> listMarker_;
    // The current paragraph has been counted and has its marker, if it needs one.
    bool paragraphStarted_ = false;
    bool markerGiven_ = false;

    RtfPicture picture_;
    // The first digit of an unfinished pair, or -1.
    int pictureNibble_ = -1;
    int pictures_ = 0;
};

}  // namespace

// The brace must be the very first byte. RtfReader depends on this: its first token then opens a
// group, and closeGroup never meets an empty stack.
bool looksLikeRtf(QByteArrayView data) { return data.startsWith("{\\rtf"); }

// False leaves the document as it was. Otherwise its old content is cleared and the result is true
// even when the input is damaged or cut off, with whatever could be read.
bool readRtf(QByteArrayView data, QTextDocument& document)
{
    if (!looksLikeRtf(data))
        return false;
    document.clear();
    RtfReader(data, document).read();
    return true;
}

}  // namespace mokaru::platform
