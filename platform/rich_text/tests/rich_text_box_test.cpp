// SPDX-License-Identifier: GPL-3.0-or-later

// Loading files into the rich-text box the way the reference viewer does.
#include "platform/rich_text/tests/qt_print.h"
#include "platform/accessibility/testing/accessibility_events.h"
#include "platform/rich_text/rich_text_box.h"

#include <QAccessible>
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

#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mokaru::platform;

namespace {

// Loads files from a temporary folder into a box and checks the text, formats and error that come
// back. Each test gets a fresh folder and box, so a box starts out showing "RichEdit", and a
// failed load is shown to change nothing by the earlier text still being there. loadFromFile
// returns no value on success and a message otherwise, hence the comparisons with std::nullopt.
// The reading tests further down derive from this fixture, load one document with headings and a
// table, and drive the visible box by keys.
class RichTextBoxLoading : public testing::Test {
protected:
    // Creates the file or replaces its content, as WriteOnly truncates. The QFile closes on
    // return, so the bytes are flushed before a caller loads the path. The check is an EXPECT
    // because ASSERT works only in functions returning void.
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
    // The tests of failed loads rely on this starting text to see that nothing was replaced.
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
    // A cursor reports the format of the character before it, so position 1 asks about the "H" of
    // "Heavy".
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(RichTextBoxLoading, ShowsAFileThatIsNotRtfAsPlainTextNeverAsMarkup)
{
    // Holds HTML tags, an entity and an RTF group, but does not begin with the RTF header, so
    // every character has to appear literally.
    const QByteArray text = "<b>not bold</b> &amp; {\\b not rtf}\nsecond line";
    EXPECT_EQ(box.loadFromFile(write("Units.rtf", text)), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(text));
    QTextCursor cursor(box.document());
    // Position 5 lies behind the "o" of "not", which would be bold had the <b> been taken as
    // markup.
    cursor.setPosition(5);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
}

TEST_F(RichTextBoxLoading, DecodesPlainTextAsUtf8OrElseWindows1252)
{
    // Valid UTF-8: c3 a9 is é, e2 80 93 the en dash and e6 97 a5 the character 日.
    EXPECT_EQ(box.loadFromFile(write("utf8.rtf", "Caf\xc3\xa9 \xe2\x80\x93 \xe6\x97\xa5")), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("Café – 日"));
    // A lone e9 followed by a space is not valid UTF-8, so the whole file falls back to
    // Windows-1252, where 93 and 94 are curly quotes and 96 is the en dash.
    EXPECT_EQ(box.loadFromFile(write("ansi.rtf", "Caf\xe9 \x93q\x94 \x96")), std::nullopt);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("Café “q” –"));
}

TEST_F(RichTextBoxLoading, MissingFileKeepsTheContentAndNamesTheFileAsGiven)
{
    // The relative name comes back in the message unchanged, not made absolute.
    EXPECT_EQ(box.loadFromFile("Tips.rtf"), QString("Cannot open file Tips.rtf"));
    EXPECT_EQ(box.toPlainText(), "RichEdit");
    // Loading something first tells "keeps what was shown" apart from "goes back to the starting
    // text".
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
    // Nothing ever writes to this pipe. A plain blocking open for reading would wait for a writer
    // and hang the test, so the box has to turn the path down without waiting.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Uses a regular file as if it were a folder, so the path cannot be resolved.
    const QString throughAFile = write("plain.txt", "text") + "/Tips.rtf";
    // /dev/zero can be opened but has no end; it has to be refused for not being a regular
    // document rather than read.
    for (const QString& path : {folder.filePath("Folder.rtf"), pipe, QStringLiteral("/dev/zero"), throughAFile,
                                folder.filePath("Missing.rtf")}) {
        EXPECT_EQ(box.loadFromFile(path), "Cannot open file " + path);
        EXPECT_EQ(box.toPlainText(), "Units") << path.toStdString();
    }
}

TEST_F(RichTextBoxLoading, FileWithoutReadPermissionCannotBeOpened)
{
    // Permission bits do not stop root from reading, so the check below would fail for it.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const QString path = write("Units.rtf", "{\\rtf1 Units}");
    // Replaces the whole set of permissions: the owner may write, and nobody may read.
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
    // A different message from the one for files that cannot be opened: here the open worked and
    // the read did not.
    EXPECT_EQ(box.loadFromFile(path), QString("Failed to Load Stream"));
    EXPECT_EQ(box.toPlainText(), "RichEdit");
}

// Sparse files: the sizes cost no disk. What follows the document's closing brace is not read as
// text, so the one at the limit shows only its words.
TEST_F(RichTextBoxLoading, RefusesADocumentBeyondTheSizeLimitBeforeReadingIt)
{
    // The limit itself is still accepted and one byte more is not. The last size is 2147483648,
    // one past the largest 32-bit int, so a size narrowed to int would turn negative and slip
    // under the limit. The qint64 keeps the shift itself from overflowing.
    const struct {
        const char* name;
        qint64 size;
        bool shown;
    } cases[] = {
        {"AtTheLimit.rtf", RichTextBox::MaxDocumentBytes, true},
        {"PastTheLimit.rtf", RichTextBox::MaxDocumentBytes + 1, false},
        {"TwoGigabytes.rtf", qint64{2} << 30, false},
    };
    for (const auto& c : cases) {
        // Put back in every round, so that a refusal is compared with "Units" and not with the
        // "Tips" of the round before.
        box.loadFromFile(write("Units.rtf", "{\\rtf1 Units}"));
        const QString path = write(c.name, "{\\rtf1 Tips}");
        // Growing the file appends zero bytes after the closing brace.
        ASSERT_TRUE(QFile::resize(path, c.size));
        if (c.shown) {
            EXPECT_EQ(box.loadFromFile(path), std::nullopt) << c.name;
            EXPECT_EQ(box.toPlainText(), "Tips") << c.name;
        } else {
            EXPECT_EQ(box.loadFromFile(path), QString("Failed to Load Stream")) << c.name;
            EXPECT_EQ(box.toPlainText(), "Units") << c.name;
        }
        QFile::remove(path);
    }
}

// A document within the limit that there is no memory to read: the loading runs in a child
// process whose address space is capped a little above what it uses already, less than the
// document's size. (Qt's text document itself does not survive running out of memory while it
// grows, so the cap is met where the file is read.)
TEST_F(RichTextBoxLoading, ADocumentThereIsNoMemoryForIsReportedAndTheContentStays)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer reserves more address space than any cap leaves";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    // Nested, not joined to the #elif by &&: a compiler without __has_feature could not parse the
    // call even where the first half is false.
    GTEST_SKIP() << "the sanitizer reserves more address space than any cap leaves";
#endif
#endif
    QByteArray rtf = "{\\rtf1\\ansi ";
    // A round adds 59 bytes and starts only below the limit minus 100, so with the closing brace
    // the file ends at least 41 bytes under the limit. The size check therefore lets it through,
    // and only the memory can fail.
    while (rtf.size() < RichTextBox::MaxDocumentBytes - 100)
        rtf += R"({\b Heavy} cavalry charges the {\i flank} of the line.\par )";
    const QString path = write("Units.rtf", rtf + "}");
    // Released before the fork, so the child does not inherit the document.
    rtf.clear();
    box.loadFromFile(write("Tips.rtf", "{\\rtf1 Tips}"));

    // The child inherits the box already showing "Tips" and answers through its exit code: 0 as
    // expected, 1 wrong message or content, 2 loaded after all, 3 no cap, 4 an exception got out.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        // The first number in statm is the size of the address space in pages. If it cannot be
        // read, pages stays 0 and the child gives up with code 3.
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        // 8 MiB on top of the present size. With 50000 pages of 4096 bytes the cap is 204800000 +
        // 8388608 = 213188608 bytes.
        const rlim_t headroom = rlim_t{8} << 20;
        const rlimit cap{static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + headroom,
                         RLIM_INFINITY};
        if (pages == 0 || setrlimit(RLIMIT_AS, &cap) != 0)
            _exit(3);
        try {
            const auto error = box.loadFromFile(path);
            if (!error)
                _exit(2);
            // _exit ends the child at once, without destructors or exit handlers; returning would
            // let it carry on with the test run as a second copy.
            _exit(*error == "Failed to Load Stream" && box.toPlainText() == "Tips" ? 0 : 1);
        } catch (...) {
            _exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code has a meaning only if the child exited by itself, so this comes before any
    // WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status)) << "the loading ended by signal " << WTERMSIG(status);
    ASSERT_NE(WEXITSTATUS(status), 3) << "the child could not cap its memory";
    ASSERT_NE(WEXITSTATUS(status), 2) << "the document fitted into the memory after all";
    ASSERT_NE(WEXITSTATUS(status), 4) << "running out of memory escaped the loading";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another error, or the content changed";
}

TEST_F(RichTextBoxLoading, EmptyAndShortFilesAreShownAsTheyAre)
{
    // The five bytes {\rtf are enough to count as RTF, even without version or closing brace;
    // anything shorter is shown as plain text, down to the empty file.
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
    // Same path, new bytes: text remembered by file name would still read "first".
    write("Tips.rtf", "{\\rtf1 second}");
    box.loadFromFile(path);
    EXPECT_EQ(box.toPlainText(), "second");
}

TEST_F(RichTextBoxLoading, ReplacingADocumentScrollsBackToTheTop)
{
    // Small enough that 200 lines do not fit and there is something to scroll.
    box.resize(300, 200);
    QByteArray longRtf = "{\\rtf1 ";
    for (int line = 0; line < 200; ++line)
        longRtf += "line\\par ";
    box.loadFromFile(write("Units.rtf", longRtf + "}"));
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    // As long as the document before, so the old scroll position would still be valid; the 0 comes
    // from the loading and not from a shorter range.
    box.loadFromFile(write("Tips.rtf", longRtf + "}"));
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
}

// A reader with a screen reader moves by line, heading and table, and is told where it landed.
class RichTextBoxReading : public RichTextBoxLoading {
protected:
    void SetUp() override
    {
        // \outlinelevel0 gives heading level 1 and \outlinelevel1 level 2; each \pard ends the
        // heading so that what follows is body text. A failed ASSERT in SetUp keeps the test body
        // from running on a box without this document.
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

    // Returns what the box announces during this one key press, in order. The spy is created here,
    // so earlier news is not included; an empty list means the key was silent.
    QStringList newsAfter(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QSignalSpy told(&box, &RichTextBox::news);
        QTest::keyClick(&box, key, modifiers);
        QStringList news;
        for (const QList<QVariant>& telling : told)
            news.append(telling.at(0).toString());
        return news;
    }

    // The whole paragraph around the caret, or the cell's paragraph inside a table.
    QString caretLine() const { return box.textCursor().block().text(); }
};

TEST_F(RichTextBoxReading, TheCaretMovesByLineAndWordButNoKeyChangesTheText)
{
    const QString text = box.toPlainText();
    EXPECT_EQ(caretLine(), "Units");
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(caretLine(), "First line");
    QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier);
    // "line" starts at offset 6, after the five letters of "First" and the space.
    EXPECT_EQ(box.textCursor().positionInBlock(), 6);
    QTest::keyClicks(&box, "x");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), text);
    EXPECT_TRUE(box.isReadOnly());
}

TEST_F(RichTextBoxReading, HAndShiftHGoToTheNextAndPreviousHeading)
{
    // The caret starts in "Units", itself a heading; the search goes on below it.
    EXPECT_EQ(newsAfter(Qt::Key_H), QStringList{"Heading level 2, Costs"});
    EXPECT_EQ(caretLine(), "Costs");
    EXPECT_EQ(newsAfter(Qt::Key_H), QStringList{"No heading below"});
    EXPECT_EQ(caretLine(), "Costs") << "the caret stays";
    EXPECT_EQ(newsAfter(Qt::Key_H, Qt::ShiftModifier), QStringList{"Heading level 1, Units"});
    EXPECT_EQ(newsAfter(Qt::Key_H, Qt::ShiftModifier), QStringList{"No heading above"});
}

// Qt tells a screen reader a column's header through the cell of the first
// row under it, and the screen reader reads a table whose columns have no
// header as a mere layout: the header row stands apart from the rows of cells.
TEST_F(RichTextBoxReading, ATableIsATableWhoseFirstRowHeadsItsColumns)
{
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(box.viewport());
    ASSERT_EQ(document->role(), QAccessible::Document);
    EXPECT_EQ(document->parent()->object(), &box);
    // Only the table is a child; the paragraphs are not.
    ASSERT_EQ(document->childCount(), 1);
    QAccessibleInterface* table = document->child(0);
    ASSERT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->parent(), document);
    EXPECT_EQ(document->indexOfChild(table), 0);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // The file has two rows, but the header row is not counted, so row 0 is the one with
    // "Ashigaru".
    EXPECT_EQ(cells->rowCount(), 1);
    EXPECT_EQ(cells->columnCount(), 2);
    EXPECT_EQ(cells->columnDescription(1), "Cost");

    struct Case {
        int column;
        QString name;
        QString columnHeader;
        QString rowHeader;  // empty: none
    };
    // The first column heads its row: "30" has "Ashigaru" as row header, while "Ashigaru" itself
    // has none.
    for (const Case& expected : {Case{0, "Ashigaru", "Type", {}}, Case{1, "30", "Cost", "Ashigaru"}}) {
        QAccessibleInterface* cell = cells->cellAt(0, expected.column);
        ASSERT_NE(cell, nullptr) << "column " << expected.column;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), expected.name);
        EXPECT_EQ(cell->parent(), table);
        // Compares pointers: asking by index and by row and column has to yield the same interface
        // object.
        EXPECT_EQ(table->child(table->indexOfChild(cell)), cell) << "the same cell by its index";
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), 0);
        EXPECT_EQ(place->columnIndex(), expected.column);
        EXPECT_EQ(place->table(), table);
        const QList<QAccessibleInterface*> columnHeaders = place->columnHeaderCells();
        ASSERT_EQ(columnHeaders.size(), 1);
        EXPECT_EQ(columnHeaders.front()->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(columnHeaders.front()->text(QAccessible::Name), expected.columnHeader);
        EXPECT_EQ(columnHeaders.front()->parent(), table);
        const QList<QAccessibleInterface*> rowHeaders = place->rowHeaderCells();
        EXPECT_EQ(rowHeaders.isEmpty() ? QString() : rowHeaders.front()->text(QAccessible::Name), expected.rowHeader);
        EXPECT_FALSE(cell->rect().isEmpty()) << "where the cell is shown";
    }
    EXPECT_EQ(cells->cellAt(1, 0), nullptr);
    // Two headers and two cells.
    EXPECT_EQ(table->childCount(), 4) << "the headers, then the cells";
}

// The caret's cell has the focus, so the screen reader reads the table cell
// by cell as the caret moves; T and Shift+T go to a table.
TEST_F(RichTextBoxReading, TheCellOfTheCaretHasTheFocusAndTGoesToATable)
{
    // Keyboard focus needs an active window, so this is settled before listening starts.
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    AccessibilityEvents events;
    // Names of the table cells and column headers that gained the focus since the previous call;
    // other events are taken too, but left out.
    const auto focused = [&events] {
        QStringList names;
        for (const HeardEvent& event : events.take())
            if (event.type == QAccessible::Focus
                && (event.role == QAccessible::Cell || event.role == QAccessible::ColumnHeader))
                names.append(event.name);
        return names;
    };
    EXPECT_EQ(newsAfter(Qt::Key_T), QStringList()) << "the focus tells where the caret went";
    EXPECT_EQ(caretLine(), "Type");
    EXPECT_EQ(focused(), QStringList{"Type"});
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(focused(), QStringList{"Ashigaru"});
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(box.viewport())->child(0);
    EXPECT_TRUE(table->tableInterface()->cellAt(0, 0)->state().focused);
    EXPECT_EQ(table->focusChild(), table->tableInterface()->cellAt(0, 0));
    // Moves by one letter inside "Ashigaru".
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_EQ(focused(), QStringList()) << "within the cell the focus stays";
    // End goes behind the last letter, so the next Right crosses into the neighbouring cell.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_EQ(focused(), QStringList{"30"});
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(caretLine(), "After the table");
    EXPECT_EQ(focused(), QStringList()) << "leaving the table";
    EXPECT_EQ(table->focusChild(), nullptr);
    EXPECT_EQ(newsAfter(Qt::Key_T), QStringList{"No table below"});
    // The news is not looked at here; the focus check below shows where the caret landed.
    newsAfter(Qt::Key_T, Qt::ShiftModifier);
    EXPECT_EQ(focused(), QStringList{"Type"});
}

}  // namespace
