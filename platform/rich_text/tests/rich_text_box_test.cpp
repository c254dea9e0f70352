// SPDX-License-Identifier: GPL-3.0-or-later

// Loading files into the rich-text box the way the reference viewer does.
#include "platform/rich_text/tests/qt_print.h"
#include "platform/rich_text/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace mokaru::platform;

namespace {

// Writes small files to a temporary folder, loads them into a RichTextBox and checks both the
// outcome and the text shown. loadFromFile gives nullopt on success and a message on failure, and
// after a failure the box must still show what it showed before. GoogleTest builds a new fixture
// for each test, so every test starts with an empty folder and a fresh box.
class RichTextBoxLoading : public testing::Test {
protected:
    // Writing to a name again replaces the old content, as WriteOnly truncates. The QFile closes
    // on return, which flushes the bytes before the box reads them.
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
    // charFormat() describes the character before the cursor, so position 1 asks about the "H".
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(RichTextBoxLoading, ShowsAFileThatIsNotRtfAsPlainTextNeverAsMarkup)
{
    const QByteArray text = "<b>not bold</b> &amp; {\\b not rtf}\nsecond line";
    EXPECT_EQ(box.loadFromFile(write("Units.rtf", text)), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(text));
    QTextCursor cursor(box.document());
    // Position 5 asks about the "o" of "not", which would be bold had the tags been read as
    // markup.
    cursor.setPosition(5);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
}

TEST_F(RichTextBoxLoading, DecodesPlainTextAsUtf8OrElseWindows1252)
{
    EXPECT_EQ(box.loadFromFile(write("utf8.rtf", "Caf\xc3\xa9 \xe2\x80\x93 \xe6\x97\xa5")), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("Café – 日"));
    // 0xE9 followed by a space is not valid UTF-8, so the whole file falls back to Windows-1252,
    // where 0x93 and 0x94 are curly quotes and 0x96 is an en dash.
    EXPECT_EQ(box.loadFromFile(write("ansi.rtf", "Caf\xe9 \x93q\x94 \x96")), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("Café “q” –"));
}

TEST_F(RichTextBoxLoading, MissingFileKeepsTheContentAndNamesTheFileAsGiven)
{
    EXPECT_EQ(box.loadFromFile("Tips.rtf"), QString("Cannot open file Tips.rtf"));
    EXPECT_EQ(box.toPlainText(), "RichEdit");
    // Repeats the check with loaded content, to tell keeping the content from going back to the
    // initial text.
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
    // Opening a pipe that has no writer normally blocks, so a loader that simply opened it would
    // hang this test.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Uses a regular file as if it were a folder, so the path can never resolve.
    const QString throughAFile = write("plain.txt", "text") + "/Tips.rtf";
    for (const QString& path : {folder.filePath("Folder.rtf"), pipe, QStringLiteral("/dev/zero"), throughAFile,
                                folder.filePath("Missing.rtf")}) {
        EXPECT_EQ(box.loadFromFile(path), "Cannot open file " + path);
        EXPECT_EQ(box.toPlainText(), "Units") << path.toStdString();
    }
}

TEST_F(RichTextBoxLoading, FileWithoutReadPermissionCannotBeOpened)
{
    // Permission bits do not stop root, so the load would succeed.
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
        // The five characters {\rtf decide: one fewer is shown as plain text, while exactly those
        // five are RTF without any text.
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
    // Same path, new bytes: content remembered by file name would still show "first".
    write("Tips.rtf", "{\\rtf1 second}");
    box.loadFromFile(path);
    EXPECT_EQ(box.toPlainText(), "second");
}

TEST_F(RichTextBoxLoading, ReplacingADocumentScrollsBackToTheTop)
{
    box.resize(300, 200);
    QByteArray longRtf = "{\\rtf1 ";
    // Far more lines than fit in a height of 200, so there is a distance to scroll back.
    for (int line = 0; line < 200; ++line)
        longRtf += "line\\par ";
    box.loadFromFile(write("Units.rtf", longRtf + "}"));
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    box.loadFromFile(write("Tips.rtf", longRtf + "}"));
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
}

}  // namespace
