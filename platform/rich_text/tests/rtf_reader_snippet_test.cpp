// SPDX-License-Identifier: GPL-3.0-or-later

// The reader on hand-written RTF: the corners of the format that word processors use less often.
#include "platform/rich_text/tests/rtf_test_support.h"

#include <QColor>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

// One piece of RTF and the text it has to give. The parameterised test reads it into a document
// and compares the stored text; the tests after the two lists look at formats, tables and nesting
// instead, finding the place to check by a phrase in the text. The RTF is a QByteArray so that a
// case can be built from repeated bytes or contain a zero byte.
struct TextCase {
    const char* name;
    QByteArray rtf;
    QString text;
};

// GoogleTest finds this through the namespace of TextCase and prints the name instead of the
// object's raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// One test body serves both lists below, well-formed and malformed.
class RtfText : public testing::TestWithParam<TextCase> {};

// The text as stored, with paragraph ends as line feeds (plain-text export would turn no-break
// spaces and line separators into ordinary ones).
QString storedText(const QTextDocument& document)
{
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

TEST_P(RtfText, ReadsAs) { EXPECT_EQ(storedText(*readRtfDocument(GetParam().rtf)), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Snippets, RtfText,
    testing::Values(
        TextCase{"paragraphs", "{\\rtf1 Hello\\par World\\par}", "Hello\nWorld"},
        TextCase{"backslash before a line break ends a paragraph", "{\\rtf1 one\\\ntwo}", "one\ntwo"},
        TextCase{"line breaks in the stream are not text", "{\\rtf1 sp\r\nlit}", "split"},
        TextCase{"control word delimiter space is eaten", "{\\rtf1\\b bold\\b0  after}", "bold after"},
        TextCase{"tab and line", "{\\rtf1 a\\tab b\\line c}", QString::fromUtf8("a\tb\u2028c")},
        TextCase{"typographic words", "{\\rtf1 \\lquote a\\rquote \\ldblquote b\\rdblquote \\endash \\emdash \\bullet}",
                 QString::fromUtf8("‘a’“b”–—•")},
        TextCase{"control symbols", "{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\}",
                 QString::fromUtf8("a\u00A0b\u00ADc\u2011d{}\\")},
        TextCase{"unicode with one fallback byte", "{\\rtf1 \\u26085\\'3f\\u26412?x}", QString::fromUtf8("日本x")},
        TextCase{"unicode without fallback", "{\\rtf1\\uc0\\u26085\\u26412 x}", QString::fromUtf8("日本x")},
        TextCase{"unicode with two fallback bytes", "{\\rtf1\\uc2\\u26085\\'93\\'fa!}", QString::fromUtf8("日!")},
        TextCase{"fallback counts a control word as a unit", "{\\rtf1\\u233\\'e9x\\u233\\endash y}",
                 QString::fromUtf8("éxéy")},
        TextCase{"fallback ends at a group boundary", "{\\rtf1{\\uc3\\u233 e}x}", QString::fromUtf8("éx")},
        TextCase{"uc is scoped to its group", "{\\rtf1{\\uc0\\u233}\\u233 ?x}", QString::fromUtf8("ééx")},
        TextCase{"negative unicode is the upper half", "{\\rtf1 \\u-3913 ?\\u-200 ?}", QString::fromUtf8("•\uFF38")},
        TextCase{"surrogate pair", "{\\rtf1 \\u-10179 ?\\u-8704 ?}", QString::fromUtf8("😀")},
        TextCase{"Windows-1252 bytes by default", "{\\rtf1\\ansi Caf\\'e9 \\'93q\\'94 \\'96 \\'97}",
                 QString::fromUtf8("Café “q” – —")},
        TextCase{"raw 8-bit bytes use the code page", QByteArray("{\\rtf1\\ansi Caf\xe9}"), QString::fromUtf8("Café")},
        TextCase{"ansicpg", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", QString::fromUtf8("При")},
        TextCase{"font charset decodes double-byte pairs together",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 MS Mincho;}}\\f1 \\'93\\'fa\\'96\\'7b\\f0 \\'e9}",
                 QString::fromUtf8("日本é")},
        TextCase{"symbol font bullet", "{\\rtf1{\\fonttbl{\\f3\\fcharset2 Symbol;}}{\\f3\\'b7}\\tab x}",
                 QString::fromUtf8("•\tx")},
        TextCase{"hidden text", "{\\rtf1 shown{\\v hidden}\\v also\\v0  end}", "shown end"},
        TextCase{"skipped destinations",
                 "{\\rtf1{\\info{\\title Secret}{\\author Me}}{\\stylesheet{\\s0 Normal;}}{\\*\\unknown junk}"
                 "{\\header Head}{\\footer Foot}{\\object{\\objdata 0102}}{\\nonshppict{\\pict\\wmetafile8 "
                 "0102}}{\\footnote Note}Body}",
                 "Body"},
        TextCase{"font table with nested alternative names",
                 "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial{\\*\\falt Helvetica};}{\\f1 Courier;}}\\f0 Text}",
                 "Text"},
        TextCase{"fields show their result",
                 "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x.test/\"}{\\fldrslt link}} and "
                 "{\\field{\\fldinst INCLUDEPICTURE \"http://x.test/a.png\"}{\\fldrslt picture}}}",
                 "link and picture"},
        TextCase{"binary data is skipped, braces and all", "{\\rtf1 A\\bin4 {{}}B{\\object\\bin3 }}}}C}", "ABC"},
        TextCase{"old-style list markers", "{\\rtf1{\\*\\pn\\pnlvlblt{\\pntxtb \\'b7}}{\\pntext 1.\\tab}Item}",
                 "1.\tItem"},
        TextCase{"empty document", "{\\rtf1}", ""}, TextCase{"header without version", "{\\rtf Text}", "Text"}));

INSTANTIATE_TEST_SUITE_P(
    Malformed, RtfText,
    testing::Values(TextCase{"truncated", "{\\rtf1 abc{\\b def", "abcdef"},
                    TextCase{"text after the closing brace is ignored", "{\\rtf1 a}}}b", "a"},
                    TextCase{"backslash at the end", "{\\rtf1 a\\", "a"},
                    TextCase{"bad hex", "{\\rtf1 a\\'zzb\\'4", "azzb4"},
                    TextCase{"huge bin count", "{\\rtf1 a\\bin99999999999999 bcdef}", "a"},
                    TextCase{"negative bin count", "{\\rtf1 a\\bin-5 b}", "ab"},
                    TextCase{"huge unicode", "{\\rtf1 \\u99999999999 ?\\u-99999999999 ?}",
                             QString(QChar(0xFFFF)) + QChar(0x8000)},
                    TextCase{"huge fallback count", "{\\rtf1\\uc2147483647\\u233 abcdefghijklmnop}",
                             QString::fromUtf8("éijklmnop")},
                    TextCase{"over-long control word", QByteArray("{\\rtf1 \\") + QByteArray(5000, 'b') + " x}", "x"},
                    TextCase{"control characters are not text", QByteArray("{\\rtf1 a\x01\x7f\x00z}", 13), "az"}));

TEST(RtfGroups, DeepNestingIsCappedWithoutLosingTheOuterText)
{
    // "deep" lies beyond the cap and is dropped. " after" appears only if the groups past the cap
    // are still counted, so that their closing braces do not end the outer group.
    const QByteArray rtf = "{\\rtf1 before" + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + " after}";
    EXPECT_EQ(readRtfDocument(rtf)->toPlainText(), "before after");
}

TEST(RtfGroups, UnbalancedOpeningBracesKeepTheText)
{
    // A hundred open groups are within the cap, and the missing closing braces cost no text.
    const QByteArray rtf = "{\\rtf1 a" + QByteArray(100, '{') + "b";
    EXPECT_EQ(readRtfDocument(rtf)->toPlainText(), "ab");
}

TEST(RtfFormats, StateIsScopedToItsGroup)
{
    // \fs counts half points, so 40 is 20 pt. Outside the group the size is back at the default of
    // 12 pt.
    const auto document = readRtfDocument(R"({\rtf1{\b\i\fs40 inner}outer})");
    EXPECT_EQ(charFormatOf(*document, "inner").fontWeight(), QFont::Bold);
    EXPECT_EQ(charFormatOf(*document, "inner").fontPointSize(), 20);
    EXPECT_EQ(charFormatOf(*document, "outer").fontWeight(), QFont::Normal);
    EXPECT_FALSE(charFormatOf(*document, "outer").fontItalic());
    EXPECT_EQ(charFormatOf(*document, "outer").fontPointSize(), 12);
}

TEST(RtfFormats, PlainAndPardReset)
{
    // The first semicolon in the colour table closes entry 0, which is empty, so \cf1 is the red
    // one. \li is in twips, 1440 to the inch; at 96 pixels to the inch 720 twips are 48.
    const auto document
        = readRtfDocument(R"({\rtf1{\colortbl;\red255\green0\blue0;}\qc\li720\b\ul\cf1 styled\par\pard\plain reset})");
    EXPECT_TRUE(charFormatOf(*document, "styled").fontUnderline());
    EXPECT_EQ(charFormatOf(*document, "styled").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(blockFormatOf(*document, "styled").leftMargin(), 48);
    const QTextCharFormat reset = charFormatOf(*document, "reset");
    EXPECT_EQ(reset.fontWeight(), QFont::Normal);
    EXPECT_FALSE(reset.fontUnderline());
    EXPECT_FALSE(reset.foreground().color() == QColor(255, 0, 0));
    EXPECT_EQ(blockFormatOf(*document, "reset").leftMargin(), 0);
    // The mask leaves out the vertical flags that share the alignment value.
    EXPECT_EQ(blockFormatOf(*document, "reset").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// A screen reader moves from heading to heading by these levels.
TEST(RtfFormats, OutlineLevelsMakeHeadingsAndBodyTextStaysBody)
{
    // The level is one more than the number and stops at 6, so 7 gives 6, not 8; 9 means body text
    // and gives 0. "plain" is body text because \pard clears the level that "Again" had set.
    const auto document
        = readRtfDocument(R"({\rtf1\outlinelevel0 Top\par\outlinelevel1 Second\par\outlinelevel7 Deep\par)"
                          R"(\outlinelevel9 Body\par\outlinelevel0 Again\par\pard plain\par})");
    const std::pair<const char*, int> levels[]
        = {{"Top", 1}, {"Second", 2}, {"Deep", 6}, {"Body", 0}, {"Again", 1}, {"plain", 0}};
    for (const auto& [phrase, level] : levels)
        EXPECT_EQ(blockFormatOf(*document, phrase).headingLevel(), level) << phrase;
}

TEST(RtfFormats, BackgroundComesFromAnyOfItsThreeWords)
{
    // Each word stands in its own group, so "four" also shows that none of them leaks out.
    const auto document = readRtfDocument(
        R"({\rtf1{\colortbl;\red255\green255\blue0;}{\chcbpat1 one} {\highlight1 two} {\cb1 three} four})");
    for (const char* phrase : {"one", "two", "three"})
        EXPECT_EQ(charFormatOf(*document, phrase).background().color(), QColor(255, 255, 0)) << phrase;
    EXPECT_EQ(charFormatOf(*document, "four").background().style(), Qt::NoBrush);
}

TEST(RtfFormats, ClampsHugeSizesAndIndents)
{
    // The indents may reach 22 inches, 2112 pixels, either way. Clamping to int alone would leave
    // values far beyond that.
    const auto document = readRtfDocument(R"({\rtf1\li99999999999\fi-99999999999\fs99999999999 big})");
    EXPECT_LE(charFormatOf(*document, "big").fontPointSize(), 400);
    EXPECT_LE(blockFormatOf(*document, "big").leftMargin(), 22 * 96);
    EXPECT_GE(blockFormatOf(*document, "big").textIndent(), -22 * 96);
}

TEST(RtfFormats, LineSpacingAndParagraphSpace)
{
    // 15 twips make a pixel: 240 become 16 and 120 become 8. With \slmult1, \sl counts in 240ths
    // of a line, so 360 is 150 percent.
    const auto document = readRtfDocument(R"({\rtf1\sb240\sa120\sl360\slmult1 spaced\par})");
    const QTextBlockFormat format = blockFormatOf(*document, "spaced");
    EXPECT_EQ(format.topMargin(), 16);
    EXPECT_EQ(format.bottomMargin(), 8);
    EXPECT_EQ(format.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(format.lineHeight(), 150);
}

TEST(RtfTables, CellsEndedByParagraphMarksGetNoEmptyParagraph)
{
    // In the first row \par directly before \cell has already ended the paragraph; the second row
    // has no \par. Both kinds of cell have to hold a single paragraph.
    const auto document = readRtfDocument(
        "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\par\\cell\\pard\\intbl B\\par\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\pard\\intbl C\\cell D\\cell\\row\\pard after\\par}");
    // currentTable is null outside a table, hence the ASSERT before it is used.
    QTextTable* table = document->find("A").currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // A document cannot start with a table: an empty paragraph comes first.
    EXPECT_EQ(document->toPlainText(), "\nA\nB\nC\nD\nafter");
}

TEST(RtfTables, RowsWithMoreCellsThanDefinedWiden)
{
    // One \cellx defines one column, but three \cell follow, so the table has to grow to three
    // instead of dropping text.
    const auto document = readRtfDocument(R"({\rtf1\trowd\cellx1000\intbl a\cell b\cell c\cell\row})");
    QTextTable* table = document->find("a").currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 3);
    // Columns count from 0, so "c" in the third cell is in column 2.
    EXPECT_EQ(table->cellAt(document->find("c").selectionStart()).column(), 2);
}

TEST(RtfReader, RefusesWhatIsNotRtf)
{
    QTextDocument document;
    EXPECT_FALSE(readRtf("plain text", document));
    EXPECT_FALSE(readRtf("", document));
    // The header has to start at the very first byte; even one space before it makes the data
    // something other than RTF.
    EXPECT_FALSE(readRtf(" {\\rtf1 x}", document));
    EXPECT_TRUE(readRtf("{\\rtf1 x}", document));
}

}  // namespace
