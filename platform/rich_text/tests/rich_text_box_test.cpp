// SPDX-License-Identifier: GPL-3.0-or-later

// Loading files into the rich-text box the way the reference viewer does.
#include "platform/rich_text/tests/qt_print.h"
#include "platform/rich_text/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace mokaru::platform;

namespace {

class RichTextBoxLoading : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    RichTextBox box;
};

TEST_F(RichTextBoxLoading, StartsReadOnlyWrappedWithTheLineRichEdit)
{
    EXPECT_EQ(box.toPlainText(), "RichEdit");
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(RichTextBoxLoading, ShowsRtfFormatted)
{
    const QString path = write("Units.rtf", R"({\rtf1{\b Heavy} Cavalry\par})");
    EXPECT_EQ(box.loadFromFile(path), std::nullopt);
    EXPECT_EQ(box.toPlainText(), "Heavy Cavalry");
    QTextCursor cursor(box.document());
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(RichTextBoxLoading, ShowsAFileThatIsNotRtfAsPlainTextNeverAsMarkup)
{
    const QByteArray text = "<b>not bold</b> &amp; {\\b not rtf}\nsecond line";
    EXPECT_EQ(box.loadFromFile(write("Units.rtf", text)), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(text));
    QTextCursor cursor(box.document());
    cursor.setPosition(5);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
}

TEST_F(RichTextBoxLoading, DecodesPlainTextAsUtf8OrElseWindows1252)
{
    EXPECT_EQ(box.loadFromFile(write("utf8.rtf", "Caf\xc3\xa9 \xe2\x80\x93 \xe6\x97\xa5")), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("Café – 日"));
    EXPECT_EQ(box.loadFromFile(write("ansi.rtf", "Caf\xe9 \x93q\x94 \x96")), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("Café “q” –"));
}

TEST_F(RichTextBoxLoading, MissingFileKeepsTheContentAndNamesTheFileAsGiven)
{
    EXPECT_EQ(box.loadFromFile("Tips.rtf"), QString("Cannot open file Tips.rtf"));
    EXPECT_EQ(box.toPlainText(), "RichEdit");
    box.loadFromFile(write("Units.rtf", "{\\rtf1 Units}"));
    const QString missing = folder.filePath("Missing.rtf");
    EXPECT_EQ(box.loadFromFile(missing), "Cannot open file " + missing);
    EXPECT_EQ(box.toPlainText(), "Units");
}

TEST_F(RichTextBoxLoading, WhatCannotBeOpenedKeepsTheContentAndNamesTheFile)
{
    box.loadFromFile(write("Units.rtf", "{\\rtf1 Units}"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("Folder.rtf"));
    const QString pipe = folder.filePath("Pipe.rtf");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString throughAFile = write("plain.txt", "text") + "/Tips.rtf";
    for (const QString& path : {folder.filePath("Folder.rtf"), pipe, QStringLiteral("/dev/zero"), throughAFile,
                                folder.filePath("Missing.rtf")}) {
        EXPECT_EQ(box.loadFromFile(path), "Cannot open file " + path);
        EXPECT_EQ(box.toPlainText(), "Units") << path.toStdString();
    }
}

TEST_F(RichTextBoxLoading, FileWithoutReadPermissionCannotBeOpened)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const QString path = write("Units.rtf", "{\\rtf1 Units}");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    EXPECT_EQ(box.loadFromFile(path), "Cannot open file " + path);
    EXPECT_EQ(box.toPlainText(), "RichEdit");
}

TEST_F(RichTextBoxLoading, StreamThatFailsWhileReadingKeepsTheContent)
{
    // Opening this succeeds; reading its first page fails.
    const QString path = QStringLiteral("/proc/self/mem");
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no process memory file";
    EXPECT_EQ(box.loadFromFile(path), QString("Failed to Load Stream"));
    EXPECT_EQ(box.toPlainText(), "RichEdit");
}

TEST_F(RichTextBoxLoading, EmptyAndShortFilesAreShownAsTheyAre)
{
    const struct {
        const char* content;
        const char* shown;
    } cases[] = {{"", ""}, {"{", "{"}, {"{\\rt", "{\\rt"}, {"{\\rtf", ""}, {"{\\rtf1 a", "a"}};
    for (const auto& c : cases) {
        EXPECT_EQ(box.loadFromFile(write("Units.rtf", c.content)), std::nullopt) << c.content;
        EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.shown)) << c.content;
    }
}

TEST_F(RichTextBoxLoading, ReadsTheFileAnewEachTime)
{
    const QString path = write("Tips.rtf", "{\\rtf1 first}");
    box.loadFromFile(path);
    write("Tips.rtf", "{\\rtf1 second}");
    box.loadFromFile(path);
    EXPECT_EQ(box.toPlainText(), "second");
}

TEST_F(RichTextBoxLoading, ReplacingADocumentScrollsBackToTheTop)
{
    box.resize(300, 200);
    QByteArray longRtf = "{\\rtf1 ";
    for (int line = 0; line < 200; ++line)
        longRtf += "line\\par ";
    box.loadFromFile(write("Units.rtf", longRtf + "}"));
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    box.loadFromFile(write("Tips.rtf", longRtf + "}"));
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
}

// A reader with a screen reader moves by line, heading and table, and is told where it landed.
class RichTextBoxReading : public RichTextBoxLoading {
protected:
    void SetUp() override
    {
        ASSERT_EQ(box.loadFromFile(write("Units.rtf",
                                         R"({\rtf1\outlinelevel0 Units\par\pard First line\par)"
                                         R"(\outlinelevel1 Costs\par\pard)"
                                         R"(\trowd\cellx3000\cellx6000\intbl Type\cell Cost\cell\row)"
                                         R"(\trowd\cellx3000\cellx6000\intbl Ashigaru\cell 30\cell\row)"
                                         R"(\pard After the table\par})")),
                  std::nullopt);
        box.resize(600, 400);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    QStringList newsAfter(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QSignalSpy told(&box, &RichTextBox::news);
        QTest::keyClick(&box, key, modifiers);
        QStringList news;
        for (const QList<QVariant>& telling : told)
            news.append(telling.at(0).toString());
        return news;
    }

    QString caretLine() const { return box.textCursor().block().text(); }
};

TEST_F(RichTextBoxReading, TheCaretMovesByLineAndWordButNoKeyChangesTheText)
{
    const QString text = box.toPlainText();
    EXPECT_EQ(caretLine(), "Units");
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(caretLine(), "First line");
    QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(box.textCursor().positionInBlock(), 6);
    QTest::keyClicks(&box, "x");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), text);
    EXPECT_TRUE(box.isReadOnly());
}

TEST_F(RichTextBoxReading, HAndShiftHGoToTheNextAndPreviousHeading)
{
    EXPECT_EQ(newsAfter(Qt::Key_H), QStringList{"Heading level 2, Costs"});
    EXPECT_EQ(caretLine(), "Costs");
    EXPECT_EQ(newsAfter(Qt::Key_H), QStringList{"No heading below"});
    EXPECT_EQ(caretLine(), "Costs") << "the caret stays";
    EXPECT_EQ(newsAfter(Qt::Key_H, Qt::ShiftModifier), QStringList{"Heading level 1, Units"});
    EXPECT_EQ(newsAfter(Qt::Key_H, Qt::ShiftModifier), QStringList{"No heading above"});
}

TEST_F(RichTextBoxReading, ATableIsToldWithItsSizeAndEachCellWithItsColumn)
{
    EXPECT_EQ(newsAfter(Qt::Key_T), QStringList{"Table of 2 rows and 2 columns. Type column header"});
    EXPECT_EQ(caretLine(), "Type");
    EXPECT_EQ(newsAfter(Qt::Key_Down), QStringList{"row 1, Type column"});
    EXPECT_EQ(caretLine(), "Ashigaru");
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(newsAfter(Qt::Key_Right), QStringList{"row 1, Cost column"});
    EXPECT_EQ(newsAfter(Qt::Key_Down), QStringList()) << "leaving the table says nothing";
    EXPECT_EQ(caretLine(), "After the table");
    EXPECT_EQ(newsAfter(Qt::Key_T), QStringList{"No table below"});
    EXPECT_EQ(newsAfter(Qt::Key_T, Qt::ShiftModifier),
              QStringList{"Table of 2 rows and 2 columns. Type column header"});
}

}  // namespace
