// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rich_text_box.h"

#include "platform/rich_text/rtf_reader.h"

#include <QFile>
#include <QScrollBar>
#include <QTextCursor>
#include <QStringDecoder>
#include <QTextDocument>

#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Opened without waiting and checked on the open file: only a regular file can be a document.
// A folder opens for reading on Linux and fails only at the first read, a named pipe would block
// the window until something writes to it, and a device such as /dev/zero never ends. A document
// beyond the size limit, or one that needs more memory than the machine has, cannot be shown
// either: Qt's event loop cannot pass an exception on, so it is reported here.
std::optional<QString> RichTextBox::loadFromFile(const QString& fileName)
{
    const QString cannotOpen = QStringLiteral("Cannot open file %1").arg(fileName);
    const QString loadFailed = QStringLiteral("Failed to Load Stream");
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return cannotOpen;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannotOpen;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return cannotOpen;
    if (status.st_size > MaxDocumentBytes)
        return loadFailed;
    try {
        const QByteArray bytes = file.read(MaxDocumentBytes + 1);
        if (file.error() != QFileDevice::NoError || bytes.size() > MaxDocumentBytes)
            return loadFailed;
        file.close();
        showContent(bytes);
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
