#include "rtf_reader.h"

#include "rtf_code_pages.h"
#include "rtf_document_writer.h"
#include "rtf_state.h"
#include "rtf_tokenizer.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Groups nested deeper than this are junk, not documents; their content is skipped.
constexpr qsizetype MaxGroupDepth = 200;
// More fallback units than this per \u are junk too.
constexpr int MaxFallbackUnits = 8;
constexpr int DefaultCodePage = 1252;

enum class Destination { Text, Skip, FontTable, ColorTable };

struct Group {
    RtfCharacterState character;
    RtfParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackUnits = 1;
};

struct Font {
    QString family;
    int codePage = 0;
    QFont::StyleHint styleHint = QFont::AnyStyle;
};

// Destinations whose content is never shown: tables read elsewhere, metadata, pictures, embedded
// objects, headers and footers, notes, field instructions and old-style numbering definitions.
bool isSkippedDestination(QByteArrayView word)
{
    static constexpr QByteArrayView words[] = {"stylesheet", "info", "pict", "object", "objdata", "header",
        "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
        "fldinst", "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "generator", "themedata",
        "colorschememapping", "datastore", "latentstyles", "pgdsctbl", "shp", "shpinst", "shppict", "nonshppict",
        "pn", "pntxta", "pntxtb", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "txe", "xe", "tc", "docvar",
        "template", "userprops", "bkmkstart", "bkmkend", "atnid", "atnauthor", "atrfstart", "atrfend", "falt",
        "panose", "filetbl", "listpicture", "do", "mmathPr", "wgrffmtfilter", "protusertbl", "password"};
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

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

// Characters that control words stand for.
char16_t characterOfWord(QByteArrayView word)
{
    static const std::map<QByteArrayView, char16_t> characters{{"tab", u'\t'}, {"line", u'\u2028'},
        {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"bullet", u'\u2022'}, {"lquote", u'\u2018'},
        {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'},
        {"enspace", u'\u2002'}, {"qmspace", u'\u2005'}, {"zwj", u'\u200D'}, {"zwnj", u'\u200C'},
        {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'}, {"nestcell", u'\t'}};
    const auto found = characters.find(word);
    return found == characters.end() ? 0 : found->second;
}

// Characters that control symbols stand for.
char16_t characterOfSymbol(char symbol)
{
    switch (symbol) {
    case '\\': return u'\\';
    case '{': return u'{';
    case '}': return u'}';
    case '~': return u'\u00A0';
    case '-': return u'\u00AD';
    case '_': return u'\u2011';
    case '\t': return u'\t';
    default: return 0;
    }
}

// Reads the token stream group by group. Every group starts with a copy of the formatting and
// destination of the group around it, so closing a group restores them. Bytes of text are gathered
// and decoded together (double-byte code pages need their pairs) before anything else happens.
class RtfReader {
public:
    RtfReader(QByteArrayView data, QTextDocument& document)
        : tokenizer_(data)
        , writer_(document)
    {
    }

    void read()
    {
        for (RtfToken token = tokenizer_.next(); token.kind != RtfToken::Kind::End && !finished_;
             token = tokenizer_.next()) {
            handle(token);
        }
        flushBytes();
        writer_.finish(groups_.empty() ? RtfParagraphState{} : group().paragraph);
    }

private:
    Group& group() { return groups_.back(); }

    void handle(const RtfToken& token)
    {
        if (fallbackToSkip_ > 0 && !skipFallback(token))
            return;
        switch (token.kind) {
        case RtfToken::Kind::GroupStart: openGroup(); break;
        case RtfToken::Kind::GroupEnd: closeGroup(); break;
        case RtfToken::Kind::Text: handleBytes(token.bytes); break;
        case RtfToken::Kind::HexByte: handleBytes(QByteArrayView(&token.byte, 1)); break;
        case RtfToken::Kind::ControlWord: handleControlWord(token); break;
        case RtfToken::Kind::ControlSymbol: handleControlSymbol(token.symbol); break;
        case RtfToken::Kind::Binary:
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

    void openGroup()
    {
        flushBytes();
        if (groups_.empty()) {
            groups_.emplace_back();
            return;
        }
        if (groups_.size() >= MaxGroupDepth || excessDepth_ > 0) {
            ++excessDepth_;
            return;
        }
        groups_.push_back(group());
    }

    void closeGroup()
    {
        flushBytes();
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        if (group().destination == Destination::FontTable)
            commitFont();
        if (groups_.size() == 1) {
            finished_ = true;
            return;
        }
        groups_.pop_back();
    }

    bool skipping() const { return excessDepth_ > 0 || groups_.empty() || groups_.back().destination == Destination::Skip; }

    void handleBytes(QByteArrayView bytes)
    {
        if (skipping())
            return;
        switch (group().destination) {
        case Destination::Text:
            if (!group().character.hidden)
                pendingBytes_ += bytes;
            break;
        case Destination::FontTable: addFontNameBytes(bytes); break;
        case Destination::ColorTable:
            for (int i = 0; i < bytes.count(';'); ++i)
                commitColor();
            break;
        case Destination::Skip: break;
        }
    }

    void handleControlSymbol(char symbol)
    {
        flushBytes();
        if (skipping())
            return;
        if (symbol == '*') {
            group().destination = Destination::Skip;
            return;
        }
        if (const char16_t character = characterOfSymbol(symbol)) {
            if (group().destination == Destination::FontTable && symbol != '~' && symbol != '-' && symbol != '_')
                addFontNameBytes(QByteArrayView(&symbol, 1));
            else if (group().destination == Destination::Text)
                addText(QString(QChar(character)));
        }
    }

    void handleControlWord(const RtfToken& token)
    {
        flushBytes();
        if (skipping())
            return;
        const QByteArrayView word = token.bytes;
        if (word == "fonttbl") {
            group().destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            group().destination = Destination::ColorTable;
            return;
        }
        if (isSkippedDestination(word)) {
            group().destination = Destination::Skip;
            return;
        }
        switch (group().destination) {
        case Destination::FontTable: handleFontTableWord(word, token.parameter); break;
        case Destination::ColorTable: handleColorTableWord(word, token.parameter); break;
        case Destination::Text: handleTextWord(word, token.hasParameter, token.parameter); break;
        case Destination::Skip: break;
        }
    }

    void handleTextWord(QByteArrayView word, bool hasParameter, int parameter)
    {
        if (handleDocumentWord(word, hasParameter, parameter))
            return;
        if (word == "plain") {
            group().character = RtfCharacterState{};
            group().character.font = defaultFont_;
        } else if (word == "pard") {
            group().paragraph = RtfParagraphState{};
        } else if (applyCharacterControl(group().character, word, hasParameter, parameter)
                   || applyParagraphControl(group().paragraph, word, hasParameter, parameter)) {
            return;
        } else if (word == "u" && hasParameter) {
            addUnicode(parameter);
        } else if (word == "par" || word == "sect" || word == "page" || word == "nestrow") {
            writer_.endParagraph(characterFormat(), group().paragraph);
        } else if (word == "cell") {
            writer_.endCell(group().paragraph, definedCells_);
        } else if (word == "row") {
            writer_.endRow();
        } else if (word == "trowd") {
            definedCells_ = 0;
        } else if (word == "cellx") {
            ++definedCells_;
        } else if (const char16_t character = characterOfWord(word)) {
            addText(QString(QChar(character)));
        }
    }

    bool handleDocumentWord(QByteArrayView word, bool hasParameter, int parameter)
    {
        if (word == "ansi")
            documentCodePage_ = DefaultCodePage;
        else if (word == "mac")
            documentCodePage_ = 10000;
        else if (word == "pc")
            documentCodePage_ = 437;
        else if (word == "pca")
            documentCodePage_ = 850;
        else if (word == "ansicpg")
            documentCodePage_ = parameter > 0 ? parameter : DefaultCodePage;
        else if (word == "deff") {
            defaultFont_ = parameter;
            if (groups_.size() == 1 && group().character.font < 0)
                group().character.font = parameter;
        } else if (word == "uc")
            group().fallbackUnits = hasParameter ? std::clamp(parameter, 0, MaxFallbackUnits) : 1;
        else
            return false;
        return true;
    }

    // \u takes a signed 16-bit value: negative values stand for the upper half of the range.
    void addUnicode(int value)
    {
        const auto unit = static_cast<char16_t>(value < 0 ? std::max(value, -32768) + 65536 : std::min(value, 65535));
        addText(QString(QChar(pictureFontCharacter(codePage(), unit))));
        fallbackToSkip_ = group().fallbackUnits;
    }

    void addText(QString text)
    {
        if (group().character.hidden)
            return;
        text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; });
        writer_.addText(text, characterFormat(), group().paragraph);
    }

    void flushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        const QString text = decoder_.decode(codePage(), pendingBytes_);
        pendingBytes_.clear();
        addText(text);
    }

    int codePage() const
    {
        const auto font = fonts_.find(groups_.empty() ? -1 : groups_.back().character.font);
        if (font != fonts_.end() && font->second.codePage != 0)
            return font->second.codePage;
        return documentCodePage_;
    }

    QTextCharFormat characterFormat() const
    {
        const RtfCharacterState& state = groups_.back().character;
        QTextCharFormat format;
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        format.setFontStrikeOut(state.strikeOut);
        format.setFontPointSize(state.halfPoints / 2.0);
        if (const auto font = fonts_.find(state.font); font != fonts_.end() && !font->second.family.isEmpty()) {
            format.setFontFamilies(QStringList{font->second.family});
            format.setFontStyleHint(font->second.styleHint);
        }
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

    QColor colorAt(int index) const
    {
        return index > 0 && index < static_cast<int>(colors_.size()) ? colors_[index] : QColor();
    }

    // Font table: each entry is "\fN ... Name;", often in a group of its own.
    void handleFontTableWord(QByteArrayView word, int parameter)
    {
        if (word == "f") {
            commitFont();
            fontIndex_ = parameter;
            fontEntry_ = Font{};
            fontCharset_ = 0;
            fontCodePage_ = 0;
        } else if (word == "fcharset") {
            fontCharset_ = parameter;
        } else if (word == "cpg") {
            fontCodePage_ = parameter;
        } else if (const QFont::StyleHint hint = styleHintOf(word); hint != QFont::AnyStyle) {
            fontEntry_.styleHint = hint;
        }
    }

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

    void commitFont()
    {
        if (fontIndex_ < 0)
            return;
        fontEntry_.codePage = fontCodePage_ != 0 ? fontCodePage_ : codePageOfCharset(fontCharset_);
        const int nameCodePage = fontEntry_.codePage > 0 ? fontEntry_.codePage : documentCodePage_;
        fontEntry_.family = decoder_.decode(nameCodePage, fontName_).trimmed();
        if (fontEntry_.codePage == SymbolCodePage && fontEntry_.family.contains(QLatin1String("Wingdings"), Qt::CaseInsensitive))
            fontEntry_.codePage = WingdingsCodePage;
        fonts_[fontIndex_] = fontEntry_;
        fontIndex_ = -1;
        fontName_.clear();
    }

    // Colour table: entries "\redN\greenN\blueN;", the first one usually empty for "automatic".
    void handleColorTableWord(QByteArrayView word, int parameter)
    {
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
        colors_.push_back(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    RtfTokenizer tokenizer_;
    RtfDocumentWriter writer_;
    CodePageDecoder decoder_;
    std::vector<Group> groups_;
    qsizetype excessDepth_ = 0;
    bool finished_ = false;
    int fallbackToSkip_ = 0;
    QByteArray pendingBytes_;

    int documentCodePage_ = DefaultCodePage;
    int defaultFont_ = -1;
    std::map<int, Font> fonts_;
    int fontIndex_ = -1;
    Font fontEntry_;
    int fontCharset_ = 0;
    int fontCodePage_ = 0;
    QByteArray fontName_;

    std::vector<QColor> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorGiven_ = false;

    int definedCells_ = 0;
};

} // namespace

bool looksLikeRtf(QByteArrayView data)
{
    return data.startsWith("{\\rtf");
}

bool readRtf(QByteArrayView data, QTextDocument& document)
{
    if (!looksLikeRtf(data))
        return false;
    document.clear();
    RtfReader(data, document).read();
    return true;
}
