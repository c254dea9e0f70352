// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rich_text_box.h"

#include "platform/rich_text/rtf_reader.h"
#include "platform/translation/platform_text.h"
#include "platform/text_file/text_file.h"

#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <memory>
#include <new>
#include <string>

namespace mokaru::platform {

namespace {

QString decodePlainText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    return windows1252.isValid() ? QString(windows1252.decode(bytes)) : QString::fromLatin1(bytes);
}

QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor text = cell.firstCursorPosition();
    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return text.selectedText().simplified();
}

// Where the caret stands in a table, said with the column's header: the first row heads the columns.
QString cellPlace(QTextTable* table, int row, int column)
{
    const QString header = cellText(table, 0, column);
    const QString columnName
        = header.isEmpty() ? PlatformText::tr("column %1").arg(column + 1) : PlatformText::tr("%1 column").arg(header);
    return row == 0 ? PlatformText::tr("%1 header").arg(columnName)
                    : PlatformText::tr("row %1, %2").arg(row).arg(columnName);
}

QString tableSize(QTextTable* table)
{
    return PlatformText::tr("Table of %1 rows and %2 columns").arg(table->rows()).arg(table->columns());
}

QTextTable* tableAt(const QTextBlock& block) { return QTextCursor(block).currentTable(); }

}  // namespace

// A newly loaded document is read from its beginning, whatever the previous one scrolled to.
void RichTextBox::showFromTheTop()
{
    toldTablePosition_ = toldRow_ = toldColumn_ = -1;
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plainOrShifted = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    if (plainOrShifted && (event->key() == Qt::Key_H || event->key() == Qt::Key_T)) {
        const bool forward = modifiers == Qt::NoModifier;
        if (event->key() == Qt::Key_H)
            moveToHeading(forward);
        else
            moveToTable(forward);
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::moveToHeading(bool forward)
{
    const QTextBlock from = textCursor().block();
    for (QTextBlock block = forward ? from.next() : from.previous(); block.isValid();
         block = forward ? block.next() : block.previous()) {
        const QString text = block.text().simplified();
        if (block.blockFormat().headingLevel() > 0 && !text.isEmpty()) {
            setTextCursor(QTextCursor(block));
            emit news(PlatformText::tr("Heading level %1, %2").arg(block.blockFormat().headingLevel()).arg(text));
            return;
        }
    }
    emit news(forward ? PlatformText::tr("No heading below") : PlatformText::tr("No heading above"));
}

void RichTextBox::moveToTable(bool forward)
{
    QTextTable* const current = textCursor().currentTable();
    for (QTextBlock block = textCursor().block(); block.isValid(); block = forward ? block.next() : block.previous()) {
        QTextTable* table = tableAt(block);
        if (table == nullptr || table == current)
            continue;
        toldTablePosition_ = table->firstPosition();
        toldRow_ = toldColumn_ = 0;
        setTextCursor(table->cellAt(0, 0).firstCursorPosition());
        emit news(PlatformText::tr("%1. %2").arg(tableSize(table), cellPlace(table, 0, 0)));
        return;
    }
    emit news(forward ? PlatformText::tr("No table below") : PlatformText::tr("No table above"));
}

// The caret moved: into a table, or to another of its cells.
void RichTextBox::tellCellReached()
{
    const QTextCursor cursor = textCursor();
    QTextTable* table = cursor.currentTable();
    if (table == nullptr) {
        toldTablePosition_ = toldRow_ = toldColumn_ = -1;
        return;
    }
    const QTextTableCell cell = table->cellAt(cursor);
    const bool entered = table->firstPosition() != toldTablePosition_;
    if (!entered && cell.row() == toldRow_ && cell.column() == toldColumn_)
        return;
    toldTablePosition_ = table->firstPosition();
    toldRow_ = cell.row();
    toldColumn_ = cell.column();
    const QString place = cellPlace(table, cell.row(), cell.column());
    emit news(entered ? PlatformText::tr("%1. %2").arg(tableSize(table), place) : place);
}

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    // A caret for the keys, as in a text one may not change.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::tellCellReached);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptRichText(false);
    setPlainText(QStringLiteral("RichEdit"));
}

// Only a regular file can be a document: a folder fails only at the first read, a named pipe
// would block the window until something writes to it, and a device such as /dev/zero never ends.
// A document beyond the size limit, or one that needs more memory than the machine has, cannot be
// shown either: Qt's event loop cannot pass an exception on, so it is reported here.
std::optional<QString> RichTextBox::loadFromFile(const QString& fileName)
{
    const QString loadFailed = PlatformText::tr("Failed to Load Stream");
    try {
        std::string bytes;
        if (const auto fault = readPlainFile(QFile::encodeName(fileName).toStdString(),
                                             static_cast<std::size_t>(MaxDocumentBytes), bytes)) {
            if (fault->kind == PlainFileFault::CannotOpen || fault->kind == PlainFileFault::NotPlainFile)
                return PlatformText::tr("Cannot open file %1").arg(fileName);
            return loadFailed;
        }
        showContent(QByteArray::fromStdString(bytes));
    } catch (const std::bad_alloc&) {
        return loadFailed;
    }
    return std::nullopt;
}

// What throws leaves the box as it was: the new content is built apart and put in place last.
void RichTextBox::showContent(const QByteArray& bytes)
{
    if (looksLikeRtf(bytes)) {
        auto loaded = std::make_unique<QTextDocument>();
        if (readRtf(bytes, *loaded)) {
            // Qt deletes the document it made itself; the ones this box made are its to delete.
            QTextDocument* previous = document();
            const bool madeHere = previous->parent() == this;
            loaded->setParent(this);
            setDocument(loaded.release());
            if (madeHere)
                delete previous;
            showFromTheTop();
            return;
        }
    }
    const QString text = decodePlainText(bytes);
    setPlainText(text);
    showFromTheTop();
}

}  // namespace mokaru::platform
