// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rich_text_box.h"

#include "platform/rich_text/rtf_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextCursor>
#include <QStringDecoder>
#include <QTextDocument>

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

}  // namespace

// A newly loaded document is read from its beginning, whatever the previous one scrolled to.
void RichTextBox::showFromTheTop()
{
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
}

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptRichText(false);
    setPlainText(QStringLiteral("RichEdit"));
}

std::optional<QString> RichTextBox::loadFromFile(const QString& fileName)
{
    // Only a file can be a document: a folder opens for reading on Linux and fails only at the
    // first read, a named pipe blocks the window until something writes to it, and a device such
    // as /dev/zero never ends.
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file %1").arg(fileName);
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed)
        return QStringLiteral("Failed to Load Stream");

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
            return std::nullopt;
        }
    }
    setPlainText(decodePlainText(bytes));
    showFromTheTop();
    return std::nullopt;
}

}  // namespace mokaru::platform
