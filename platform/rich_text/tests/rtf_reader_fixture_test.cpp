// SPDX-License-Identifier: GPL-3.0-or-later

// The reader on RTF written by a real word processor (LibreOffice Writer, see fixtures/README.md).
#include "platform/rich_text/tests/rtf_test_support.h"

#include <QColor>
#include <QFile>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

// Loads one fixture file into a QTextDocument once for the whole suite and checks it from several
// sides: text order, stray markup, formats, list markers and the table. SetUpTestSuite fills the
// static loadedDocument, the tests reach it through document() and text(), and TearDownTestSuite
// frees it. The tests share that document, so they must only read it. They locate a spot by a
// phrase of its text, so the phrases used here have to stay findable in the fixture.
class WordProcessorRtf : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QFile file(QStringLiteral(RTF_FIXTURE_DIR "/features.rtf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // release() passes ownership from the smart pointer to the raw static member, which has to
        // outlive this function.
        loadedDocument = readRtfDocument(file.readAll()).release();
    }
    static void TearDownTestSuite()
    {
        delete loadedDocument;
        loadedDocument = nullptr;
    }
    static const QTextDocument& document() { return *loadedDocument; }
    static QString text() { return loadedDocument->toPlainText(); }

    static QTextDocument* loadedDocument;
};

QTextDocument* WordProcessorRtf::loadedDocument = nullptr;

TEST_F(WordProcessorRtf, ShowsTheBodyTextInOrder)
{
    const QString expected[] = {
        "Field Notes",
        "Plain words, then bold words, italic words, underlined words and struck words.",
        "Water is H2O and the area is 5 m2.",
        "Aligned to the right.",
        "Café “quoted” text – a dash — a long dash.",
        "Japanese: 日本の城下町",
        "Visit the castle page today.",
        "After the table.",
    };
    // A search begins where the last hit began, so a paragraph that comes too early is not found
    // and fails. After a miss indexOf gives -1, and max keeps the old position for the remaining
    // paragraphs.
    qsizetype from = 0;
    for (const QString& paragraph : expected) {
        const qsizetype at = text().indexOf(paragraph, from);
        EXPECT_GE(at, from) << paragraph.toStdString();
        from = std::max(at, from);
    }
}

TEST_F(WordProcessorRtf, LeaksNothingFromTablesDestinationsOrFields)
{
    for (const char* leak : {"HYPERLINK", "example.org", "Times New Roman", "DejaVu", "OpenSymbol", "Arial",
                             "Heading 1", "Text Body", "Internet Link", "Default Page Style", "Normal;", "?"}) {
        EXPECT_FALSE(text().contains(QLatin1String(leak))) << leak;
    }
}

TEST_F(WordProcessorRtf, KeepsCharacterFormats)
{
    EXPECT_EQ(charFormatOf(document(), "bold words").fontWeight(), QFont::Bold);
    EXPECT_EQ(charFormatOf(document(), "Plain words").fontWeight(), QFont::Normal);
    EXPECT_TRUE(charFormatOf(document(), "italic words").fontItalic());
    EXPECT_FALSE(charFormatOf(document(), "bold words").fontItalic());
    EXPECT_TRUE(charFormatOf(document(), "underlined words").fontUnderline());
    EXPECT_TRUE(charFormatOf(document(), "struck words").fontStrikeOut());
    EXPECT_EQ(charFormatOf(document(), "large phrase").fontPointSize(), 20);
    EXPECT_EQ(charFormatOf(document(), "Plain words").fontPointSize(), 12);
    EXPECT_EQ(charFormatOf(document(), "Field Notes").fontPointSize(), 24);
    EXPECT_EQ(charFormatOf(document(), "red phrase").foreground().color(), QColor(0xc0, 0, 0));
    EXPECT_EQ(charFormatOf(document(), "yellow ground").background().color(), QColor(255, 255, 0));
    EXPECT_EQ(charFormatOf(document(), "the castle page").foreground().color(), QColor(0, 0, 128));
}

TEST_F(WordProcessorRtf, KeepsSubscriptAndSuperscript)
{
    // find() selects the phrase and charFormat() describes the character before the cursor, so
    // start + 2 asks about the second character: the 2 of H2O here and the 2 of m2 below.
    QTextCursor cursor = document().find("H2O");
    cursor.setPosition(cursor.selectionStart() + 2);
    EXPECT_EQ(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    cursor = document().find("m2.");
    cursor.setPosition(cursor.selectionStart() + 2);
    EXPECT_EQ(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

TEST_F(WordProcessorRtf, KeepsParagraphAlignmentAndIndents)
{
    // alignment() can carry vertical flags too; the mask leaves the horizontal part to compare.
    EXPECT_EQ(blockFormatOf(document(), "Field Notes").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockFormatOf(document(), "Aligned to the right").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QTextBlockFormat indented = blockFormatOf(document(), "Indented paragraph");
    EXPECT_EQ(indented.leftMargin(), 96);   // 1 inch
    EXPECT_EQ(indented.rightMargin(), 48);  // half an inch
    EXPECT_EQ(indented.textIndent(), -24);  // a quarter inch hanging
}

TEST_F(WordProcessorRtf, ShowsListMarkersAsText)
{
    EXPECT_TRUE(text().contains("•\tFirst bullet"));
    EXPECT_TRUE(text().contains("•\tSecond bullet"));
    EXPECT_TRUE(text().contains("1.\tFirst step"));
    EXPECT_TRUE(text().contains("2.\tSecond step"));
}

TEST_F(WordProcessorRtf, BuildsTheTableCellByCell)
{
    QTextCursor cursor = document().find("Spearmen");
    QTextTable* table = cursor.currentTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 3);
    ASSERT_EQ(table->columns(), 3);
    const char* cells[3][3] = {{"Unit", "Attack", "Defence"}, {"Spearmen", "-1", "-1"}, {"Archers", "0", "0"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor content = cell.firstCursorPosition();
            // The selection covers the whole cell. A second paragraph in it, even an empty one,
            // would add a separator to selectedText() and fail the comparison.
            content.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
            EXPECT_EQ(content.selectedText(), QString::fromUtf8(cells[row][column])) << row << "," << column;
        }
    }
    EXPECT_EQ(document().find("After the table.").currentTable(), nullptr);
    // No blank line between the list and the table.
    EXPECT_TRUE(text().contains("Second step \nUnit"));
}

}  // namespace
