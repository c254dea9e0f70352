// SPDX-License-Identifier: GPL-3.0-or-later

// The reader on the forms that word processors other than ours write: pandoc's tables, Word's
// styles, pictures and list tables, the older \pn numbering, fonts known only by an alias.
#include "platform/rich_text/tests/rtf_test_support.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

// Checks the reader on forms that other writers produce and on very long content. cellText() reads
// a whole cell as one string, so a stray second paragraph shows up as a separator; the table tests
// and expectCellsInOrder() compare against it. Pictures and plain text run as parameterised cases,
// with ListTable put in front where list definitions are needed, while borders, widths and styles
// are read from the finished QTextDocument. As 96 pixels make an inch, 15 twips make one pixel.
QString cellText(const QTextTableCell& cell)
{
    QTextCursor content = cell.firstCursorPosition();
    content.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return content.selectedText();
}

// A table as pandoc writes it: each cell's paragraph in a group of its own, ended by \par there,
// with a bottom border under the header cells only.
const QByteArray PandocTable = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 \\fswiss Helvetica;}}\n"
                               "{\n\\trowd \\trgaph120\n\\clbrdrb\\brdrs\\cellx4320\\clbrdrb\\brdrs\\cellx8640\n"
                               "\\trkeep\\intbl\n{\n"
                               "{{\\pard\\intbl \\ql \\f0 \\sa0 \\li0 \\fi0 Unit\\par}\n\\cell}\n"
                               "{{\\pard\\intbl \\qr \\f0 \\sa0 \\li0 \\fi0 Attack\\par}\n\\cell}\n"
                               "}\n\\intbl\\row}\n"
                               "{\n\\trowd \\trgaph120\n\\cellx4320\\cellx8640\n\\trkeep\\intbl\n{\n"
                               "{{\\pard\\intbl \\ql \\f0 \\sa0 \\li0 \\fi0 Spearmen\\par}\n\\cell}\n"
                               "{{\\pard\\intbl \\qr \\f0 \\sa0 \\li0 \\fi0 12\\par}\n\\cell}\n"
                               "}\n\\intbl\\row}\n"
                               "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 \\par}\n"
                               "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 After the table.\\par}\n}";

// Reads PandocTable afresh for each test and finds the table through one of its body cells. The
// ASSERTs in SetUp keep a test body from running on a null pointer or on a table of the wrong
// shape.
class PandocTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        pandocDocument = readRtfDocument(PandocTable);
        pandocTable = pandocDocument->find("Spearmen").currentTable();
        ASSERT_NE(pandocTable, nullptr);
        ASSERT_EQ(pandocTable->rows(), 2);
        ASSERT_EQ(pandocTable->columns(), 2);
    }

    std::unique_ptr<QTextDocument> pandocDocument;
    // Part of pandocDocument and valid just as long as that lives; it must not be deleted here.
    QTextTable* pandocTable = nullptr;
};

TEST_F(PandocTableTest, ParagraphEndedInsideItsCellKeepsItsAlignmentAndLeavesNoEmptyLine)
{
    // The \par stands in an inner group and \cell outside it, so \qr is already undone when the
    // cell ends. The alignment has to be taken at \par, and \cell must then leave no further
    // paragraph, which cellText() would show.
    EXPECT_EQ(cellText(pandocTable->cellAt(0, 1)), "Attack");
    EXPECT_EQ(cellText(pandocTable->cellAt(1, 1)), "12");
    EXPECT_EQ(blockFormatOf(*pandocDocument, "12").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(blockFormatOf(*pandocDocument, "Attack").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(blockFormatOf(*pandocDocument, "Spearmen").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(pandocDocument->find("After the table.").currentTable(), nullptr);
}

TEST_F(PandocTableTest, DrawsOnlyTheBordersTheDocumentGives)
{
    EXPECT_EQ(pandocTable->format().border(), 0);
    for (int column = 0; column < 2; ++column) {
        const QTextTableCellFormat header = pandocTable->cellAt(0, column).format().toTableCellFormat();
        // \clbrdrb\brdrs names no width, so one pixel or more is accepted.
        EXPECT_GE(header.bottomBorder(), 1) << column;
        EXPECT_EQ(header.topBorder(), 0) << column;
        EXPECT_EQ(header.leftBorder(), 0) << column;
        EXPECT_EQ(header.rightBorder(), 0) << column;
        const QTextTableCellFormat body = pandocTable->cellAt(1, column).format().toTableCellFormat();
        // The body row has a \trowd of its own without border words, so the header's borders must
        // not carry over to it.
        EXPECT_EQ(body.topBorder() + body.bottomBorder() + body.leftBorder() + body.rightBorder(), 0) << column;
    }
}

TEST(RtfTableWidths, ColumnsTakeTheWidthsOfTheirCellRightEdges)
{
    // Widths are the gaps between edges: (1600 - 100) / 15 = 100, (4600 - 1600) / 15 = 200 and
    // (6100 - 4600) / 15 = 100. The 100 taken off first is the \trleft of the first row, while the
    // third column exists just in the second row, so both rows add to the result.
    const auto document
        = readRtfDocument("{\\rtf1\\trowd\\trleft100\\cellx1600\\cellx4600\\pard\\intbl a\\cell b\\cell\\row"
                          "\\trowd\\cellx1600\\cellx4600\\cellx6100\\pard\\intbl c\\cell d\\cell e\\cell\\row}");
    QTextTable* table = document->find("a").currentTable();
    ASSERT_NE(table, nullptr);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    const qreal expected[] = {100, 200, 100};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(widths[column].type(), QTextLength::FixedLength) << column;
        EXPECT_EQ(widths[column].rawValue(), expected[column]) << column;
    }
}

TEST_F(PandocTableTest, APageWideTableKeepsItsProportionsAndFillsTheWindow)
{
    // The last edge is at 8640 twips, six inches, and such a table gets percentages: 4320 / 8640
    // is 50 for either column. The table in the test above spans 6000 twips and keeps fixed
    // widths.
    EXPECT_EQ(pandocTable->format().width(), QTextLength(QTextLength::PercentageLength, 100));
    const QList<QTextLength> widths = pandocTable->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    for (const QTextLength& width : widths)
        EXPECT_EQ(width, QTextLength(QTextLength::PercentageLength, 50));
}

TEST(RtfTableBorders, RowBordersFrameTheRowAndCellBordersWin)
{
    // \brdrw30 is 2 pixels and \brdrw45 is 3. The first cell takes its top and left from the row,
    // its right from \trbrdrv, the line between cells, and its bottom from its own \clbrdrb, which
    // beats \trbrdrb: double, 3 pixels, and red through \brdrcf1.
    const auto document = readRtfDocument(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\trowd\\trbrdrt\\brdrs\\brdrw30\\trbrdrl\\brdrs\\trbrdrb\\brdrs"
        "\\trbrdrr\\brdrs\\trbrdrv\\brdrdot\\clbrdrb\\brdrdb\\brdrw45\\brdrcf1\\cellx1000\\cellx2000\\cellx3000"
        "\\pard\\intbl a\\cell b\\cell c\\cell\\row\\pard after\\par}");
    QTextTable* table = document->find("a").currentTable();
    ASSERT_NE(table, nullptr);
    const QTextTableCellFormat first = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(first.topBorder(), 2);
    EXPECT_EQ(first.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(first.rightBorderStyle(), QTextFrameFormat::BorderStyle_Dotted);
    EXPECT_EQ(first.bottomBorder(), 3);
    EXPECT_EQ(first.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    EXPECT_EQ(first.bottomBorderBrush().color(), QColor(255, 0, 0));
    // At the other end of the row the sides swap: the dotted inner line is on the left and the
    // row's own \trbrdrr on the right.
    const QTextTableCellFormat last = table->cellAt(0, 2).format().toTableCellFormat();
    EXPECT_EQ(last.leftBorderStyle(), QTextFrameFormat::BorderStyle_Dotted);
    EXPECT_EQ(last.rightBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
}

TEST(RtfFonts, PictureFontCharactersAreDrawnInTheTextFace)
{
    // Bytes in these fonts number the font's own glyphs: b7 in Symbol becomes a bullet and a7 in
    // Wingdings a small square. Once translated to Unicode they no longer match the picture font's
    // encoding, so its name must not stay in the format.
    const auto document = readRtfDocument(
        "{\\rtf1{\\fonttbl{\\f0\\froman DejaVu Serif;}{\\f3\\fcharset2 Symbol;}{\\f4\\fcharset2 Wingdings;}}\\f0"
        "{\\f3\\'b7}{\\f4\\'a7} text}");
    EXPECT_EQ(document->toPlainText(), QString::fromUtf8("•▪ text"));
    for (const char* shape : {"•", "▪"}) {
        const QStringList families = charFormatOf(*document, QString::fromUtf8(shape)).fontFamilies().toStringList();
        EXPECT_FALSE(families.contains("Symbol") || families.contains("Wingdings")) << shape;
    }
}

TEST(RtfStyles, ParagraphsTakeTheirStyleAndTheStylesItIsBasedOn)
{
    // Normal carries no \s and counts as style 0: \fs20 is 10 points and \sa120 is 8 pixels. Style
    // 9 adds bold and centring to that. The section style with \fs40 must not be taken for style
    // 0, or the text would have 20 points. Styles 20 and 21 name each other as base, so following
    // the chain has to stop by itself, and it still picks up \fs30, 15 points.
    const auto document = readRtfDocument(
        "{\\rtf1{\\stylesheet{\\fs20\\sa120 Normal;}{\\ds5\\fs40 Section;}{\\s9\\sbasedon0\\b\\qc heading 9;}"
        "{\\*\\cs15\\additive\\i Emphasis;}{\\s20\\sbasedon21 loop a;}{\\s21\\sbasedon20\\fs30 loop b;}}"
        "\\pard\\plain\\s9 Styled {\\cs15 stressed}\\par\\pard\\plain\\s9\\fs28 Overridden\\par"
        "\\pard\\plain\\s20 Looped\\par\\pard\\plain Unstyled\\par}");
    const QTextCharFormat styled = charFormatOf(*document, "Styled");
    EXPECT_EQ(styled.fontPointSize(), 10);
    EXPECT_EQ(styled.fontWeight(), QFont::Bold);
    EXPECT_FALSE(styled.fontItalic());
    EXPECT_EQ(blockFormatOf(*document, "Styled").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockFormatOf(*document, "Styled").bottomMargin(), 8);
    // A character style lies on top of the paragraph's style: italic is added and the 10 points
    // stay.
    EXPECT_TRUE(charFormatOf(*document, "stressed").fontItalic());
    EXPECT_EQ(charFormatOf(*document, "stressed").fontPointSize(), 10);
    EXPECT_EQ(charFormatOf(*document, "Overridden").fontPointSize(), 14);
    EXPECT_EQ(charFormatOf(*document, "Looped").fontPointSize(), 15);
    // Without \s no style applies, not even style 0, so the size is the default 12 points and not
    // 10.
    EXPECT_EQ(charFormatOf(*document, "Unstyled").fontPointSize(), 12);
}

// Encodes a plain red image in memory and returns it as hex digits, one of the two ways RTF
// carries pictures. The default size is not square, so swapped sides would show in the tests.
QByteArray pictureHex(const char* format, QSize size = {3, 2})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    // Writers wrap the hex digits in lines.
    QByteArray hex = buffer.data().toHex();
    // The step is 64 digits plus the line feed just inserted; with a step of 64 the later lines
    // would be one digit short.
    for (qsizetype at = 64; at < hex.size(); at += 65)
        hex.insert(at, '\n');
    return hex;
}

struct PictureCase {
    const char* name;
    QByteArray rtf;
    // Size in the text, in pixels. It can differ from the stored image, as when 3 by 2 pixels are
    // shown at 40 by 20.
    QSize shown;
    QSize image;  // of the resource: the decoded picture or its placeholder
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class RtfPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(RtfPictures, ShowAtTheSizeTheDocumentAsks)
{
    const auto document = readRtfDocument("{\\rtf1 before " + GetParam().rtf + " after}");
    EXPECT_EQ(document->toPlainText(), QString("before ") + QChar::ObjectReplacementCharacter + " after");
    QTextCursor cursor(document.get());
    // The seven characters before the picture put it at index 7, and charFormat() looks at the
    // character before the cursor, hence 8.
    cursor.setPosition(8);
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    ASSERT_TRUE(format.isValid());
    EXPECT_EQ(QSizeF(format.width(), format.height()), QSizeF(GetParam().shown));
    // The format holds a name and not the picture, so the document must have an image resource
    // under that same name.
    const auto image = document->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    EXPECT_EQ(image.size(), GetParam().image);
}

// Goal sizes are twips: 600 by 300 gives 40 by 20 pixels. Scaling is in percent, so the JPEG's 20
// by 20 becomes 40 by 10. Without a goal a metafile uses \picw in hundredths of a millimetre: 2540
// is one inch, 96 pixels. Metafiles and undecodable data get a placeholder of the size shown. The
// 3000 by 1500 picture is stored reduced to 40 by 20, and junk sizes stop at 2000 pixels a side.
// The shape case must yield one picture, so the copy in \nonshppict has to stay out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RtfPictures,
    testing::Values(
        PictureCase{"png at its goal size",
                    "{\\pict\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal300 " + pictureHex("PNG") + "}",
                    {40, 20},
                    {3, 2}},
        PictureCase{"jpeg scaled",
                    "{\\pict\\jpegblip\\picscalex200\\picscaley50\\picwgoal300\\pichgoal300\n" + pictureHex("JPG")
                        + "}",
                    {40, 10},
                    {3, 2}},
        PictureCase{"png without goal size", "{\\pict\\pngblip " + pictureHex("PNG") + "}", {3, 2}, {3, 2}},
        PictureCase{"png in binary",
                    "{\\pict\\pngblip\\picwgoal150\\pichgoal150\\bin"
                        + QByteArray::number(QByteArray::fromHex(pictureHex("PNG")).size()) + " "
                        + QByteArray::fromHex(pictureHex("PNG")) + "}",
                    {10, 10},
                    {3, 2}},
        PictureCase{"metafile placeholder",
                    "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal900\\pichgoal450 0102}",
                    {60, 30},
                    {60, 30}},
        PictureCase{"metafile sized in hundredths of a millimetre",
                    "{\\pict\\emfblip\\picw2540\\pich1270 0102}",
                    {96, 48},
                    {96, 48}},
        PictureCase{"broken png placeholder", "{\\pict\\pngblip\\picwgoal300\\pichgoal300 00ff}", {20, 20}, {20, 20}},
        PictureCase{"shape picture shown, its older copy not",
                    "{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip\\picwgoal600\\pichgoal300 "
                        + pictureHex("PNG") + "}}{\\nonshppict{\\pict\\wmetafile8\\picwgoal600\\pichgoal300 0102}}",
                    {40, 20},
                    {3, 2}},
        PictureCase{"a large picture kept at the size it is shown at",
                    "{\\pict\\pngblip\\picwgoal600\\pichgoal300 " + pictureHex("PNG", {3000, 1500}) + "}",
                    {40, 20},
                    {40, 20}},
        PictureCase{"junk sizes shown at the largest size",
                    "{\\pict\\pngblip\\picwgoal2147483647\\pichgoal99999999\\picscalex2147483647\\picscaley100000 "
                        + pictureHex("PNG") + "}",
                    {2000, 2000},
                    {3, 2}}));

// The text to the right of a list marker starts at the paragraph's indent, whatever the marker.
qreal textStart(QTextDocument& document, const QString& phrase)
{
    const QTextCursor found = document.find(phrase);
    const QTextBlock block = found.block();
    // cursorToX() counts from the start of the block, selectionStart() from that of the document.
    // lineAt(0) needs a finished layout, which the caller has to provide.
    return block.layout()->lineAt(0).cursorToX(found.selectionStart() - block.position());
}

TEST(RtfLists, NumberedAndBulletedTextStartAtTheSameIndent)
{
    // The two markers differ in width, but \tx709 puts a tab stop at the \li709 indent, so the
    // text after either tab should start there.
    const auto document = readRtfDocument(
        "{\\rtf1{\\fonttbl{\\f0\\froman DejaVu Serif;}}\\deff0"
        "\\pard\\plain{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\ls1\\li709\\fi-283\\tx709 Bulleted\\par"
        "\\pard\\plain{\\listtext\\pard\\plain  1.\\tab}\\ls2\\li709\\fi-283\\tx709 Numbered\\par}");
    document->setTextWidth(500);
    // Qt lays a document out on demand; asking for its size forces that, so that textStart() finds
    // lines to measure.
    document->size();
    EXPECT_NEAR(textStart(*document, "Numbered"), textStart(*document, "Bulleted"), 0.5);
}

struct TextCase {
    const char* name;
    QByteArray rtf;
    QString text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class RtfWriterText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfWriterText, ReadsAs) { EXPECT_EQ(readRtfDocument(GetParam().rtf)->toPlainText(), GetParam().text); }

// Three lists, tied to \ls1, \ls2 and \ls3 by the override table. A \leveltext begins with the
// marker's length, and \'00 and \'01 in it are places for the current numbers of those levels:
// \'04\'00.\'01) is four characters long and reads 2.a) for the first child of item 2. \levelnfc
// picks the numbering: 0 decimal, 2 lower-case roman, 4 lower-case letters, 23 a bullet.
// \levelfollow1 puts a space after the marker in place of a tab.
const QByteArray ListTable = "{\\*\\listtable"
                             "{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
                             "{\\levelnumbers\\'01;}\\fi-360\\li720}{\\listlevel\\levelnfc4\\levelstartat1"
                             "{\\leveltext\\'04\\'00.\\'01);}{\\levelnumbers\\'01\\'03;}}\\listid7}"
                             "{\\list\\listtemplateid2{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid8}"
                             "{\\list\\listtemplateid3{\\listlevel\\levelnfc2\\levelstartat3\\levelfollow1"
                             "{\\leveltext\\'02\\'00.;}}\\listid9}}"
                             "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}"
                             "{\\listoverride\\listid8\\listoverridecount0\\ls2}{\\listoverride\\listid9\\ls3}}";

// A \listtext holding just a tab counts as no marker, so the number is worked out from the list
// table; one with text is kept and not doubled. A step on the outer level restarts the inner one,
// so 2.b) is followed by 3.a). The roman list starts at 3 with iii. and goes on to iv. With \pn, a
// repeated \pnstart1 does not restart the count, but after a paragraph without \pn the next one
// begins at its own \pnstart, here 4 or IV.
INSTANTIATE_TEST_SUITE_P(
    Lists, RtfWriterText,
    testing::Values(
        TextCase{"list table numbers with an empty marker",
                 "{\\rtf1" + ListTable
                     + "\\pard\\ls1{\\listtext\\tab}One\\par\\pard\\ls1{\\listtext\\tab}Two\\par"
                       "\\pard\\ls1\\ilvl1 Sub one\\par\\pard\\ls1\\ilvl1 Sub two\\par\\pard\\ls1 Three\\par"
                       "\\pard\\ls1\\ilvl1 Sub again\\par}",
                 "1.\tOne\n2.\tTwo\n2.a)\tSub one\n2.b)\tSub two\n3.\tThree\n3.a)\tSub again"},
        TextCase{"list table bullets and roman numbers",
                 "{\\rtf1" + ListTable + "\\pard\\ls2 Point\\par\\pard\\ls3 Third\\par\\pard\\ls3 Fourth\\par}",
                 QString::fromUtf8("•\tPoint\niii. Third\niv. Fourth")},
        TextCase{"a written marker is not numbered again",
                 "{\\rtf1" + ListTable
                     + "\\pard\\ls1{\\listtext 1.\\tab}One\\par\\pard\\ls1{\\listtext 2.\\tab}Two\\par}",
                 "1.\tOne\n2.\tTwo"},
        TextCase{"undefined list", "{\\rtf1\\pard\\ls5 Plain\\par}", "Plain"},
        TextCase{"pn numbers with an empty pntext",
                 "{\\rtf1{\\pntext\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}One\\par"
                 "{\\pntext\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}Two\\par\\pard Between\\par"
                 "{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart4{\\pntxta )}}Restarted\\par}",
                 "1.\tOne\n2.\tTwo\nBetween\nIV)\tRestarted"},
        TextCase{"pn letters and bullets",
                 "{\\rtf1{\\fonttbl{\\f3\\fcharset2 Symbol;}}{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1{\\pntxtb "
                 "(}{\\pntxta )}}a\\par"
                 "{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}b\\par\\pard"
                 "{\\*\\pn\\pnlvlblt\\pnf3{\\pntxtb \\'b7}}dot\\par}",
                 QString::fromUtf8("(a)\ta\n(b)\tb\n•\tdot")}));

// \* asks for a group to be skipped if its word is unknown, and not in every case. A field result
// is read in spite of it, an unknown word drops its group with the nested one inside, and a known
// word without visible content stays hidden. The d after the skipped groups shows that reading
// resumes in the right place.
INSTANTIATE_TEST_SUITE_P(
    Destinations, RtfWriterText,
    testing::Values(
        TextCase{"a known destination marked optional is read",
                 "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x.test/\"}{\\*\\fldrslt the castle page}} today}",
                 "the castle page today"},
        TextCase{"an unknown destination marked optional is skipped", "{\\rtf1 a{\\*\\unheardof b{c}}d}", "ad"},
        TextCase{"a known but unshown destination marked optional stays hidden",
                 "{\\rtf1 a{\\*\\bkmkstart b}{\\*\\generator c}d}", "ad"}));

TEST(RtfLongContent, AJunkWordIsBrokenForLayoutWithoutLosingACharacter)
{
    const QByteArray word(20000, 'w');
    const auto document = readRtfDocument("{\\rtf1 short words " + word + " end}");
    QString text = document->toPlainText();
    EXPECT_TRUE(text.startsWith("short words www"));
    for (const QString& line : text.split(u'\n'))
        EXPECT_LE(line.size(), 9000);
    // The reader may split the word with a new paragraph or a zero width space, U+200B. Taking
    // both out must give back the exact text, so a split may add characters but not replace any.
    text.remove(u'\n').remove(QChar(0x200B));
    EXPECT_EQ(text, "short words " + QString::fromLatin1(word) + " end");
}

TEST(RtfLongContent, OrdinaryWordsAreLeftWhole)
{
    // This makes 90 characters without a space, still short enough that the exact comparison
    // allows no inserted break.
    const QByteArray url = "https://example.org/" + QByteArray(70, 'x');
    EXPECT_EQ(readRtfDocument("{\\rtf1 see " + url + " now}")->toPlainText(),
              "see " + QString::fromLatin1(url) + " now");
}

// Every cell of a long or wide table comes out, in order, in cells of tables.
void expectCellsInOrder(const QTextDocument& document, int cells)
{
    // QTextCursor wants a non-const document, but this cursor does nothing except mark where a
    // search starts.
    QTextCursor from(const_cast<QTextDocument*>(&document));
    for (int cell = 1; cell <= cells; ++cell) {
        // The full stop ends the number, so that c1. does not match c10. or c100.
        const QString text = QStringLiteral("c%1.").arg(cell);
        const QTextCursor found = document.find(text, from);
        ASSERT_FALSE(found.isNull()) << cell;
        ASSERT_NE(found.currentTable(), nullptr) << cell;
        // The table is asked for anew at each cell, so the cells may be spread over several
        // tables.
        EXPECT_EQ(cellText(found.currentTable()->cellAt(found.selectionStart())), text) << cell;
        // The next search starts after this hit, so a cell that comes too early is not found.
        from = found;
    }
}

TEST(RtfLongContent, ALongTableKeepsEveryCell)
{
    // 10000 rows of five cells make 50000. The counter ends at that number and serves as the
    // expected count below.
    QByteArray rtf = "{\\rtf1";
    int cell = 0;
    for (int row = 0; row < 10000; ++row) {
        rtf += R"(\trowd\cellx1000\cellx2000\cellx3000\cellx4000\cellx5000)";
        for (int column = 0; column < 5; ++column)
            rtf += "\\pard\\intbl c" + QByteArray::number(++cell) + ".\\cell";
        rtf += "\\row";
    }
    const auto document = readRtfDocument(rtf + "\\pard after\\par}");
    expectCellsInOrder(*document, cell);
    EXPECT_TRUE(document->toPlainText().endsWith("after"));
}

TEST(RtfLongContent, ARowOfManyCellsGoesOnInNewRows)
{
    QByteArray rtf = "{\\rtf1\\trowd";
    for (int cell = 1; cell <= 150; ++cell)
        rtf += "\\cellx" + QByteArray::number(cell * 100);
    for (int cell = 1; cell <= 150; ++cell)
        rtf += "\\pard\\intbl c" + QByteArray::number(cell) + ".\\cell";
    const auto document = readRtfDocument(rtf + R"(\row\pard after\par})");
    expectCellsInOrder(*document, 150);
    // The table comes out 64 columns wide, so 150 cells need rows of 64, 64 and 22, and c65 opens
    // the second row, index 1.
    QTextTable* table = document->find("c65.").currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 64);
    EXPECT_EQ(table->cellAt(document->find("c65.").selectionStart()).row(), 1);
}

TEST(RtfLongContent, HugeBinaryDataIsSkipped)
{
    // Ten mebibytes of closing braces: if the reader took them for RTF, the outer group would
    // close early and b would be lost.
    const QByteArray data(qsizetype{10} * 1024 * 1024, '}');
    const auto document
        = readRtfDocument(R"({\rtf1 a{\object\bin)" + QByteArray::number(data.size()) + " " + data + "}b}");
    EXPECT_EQ(document->toPlainText(), "ab");
}

}  // namespace
