#include "rich_text_box.h"

#include "rtf_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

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

} // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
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
    // A directory exists but holds no stream to read, which is a loading failure rather than a
    // missing file.
    if (QFileInfo(fileName).isDir())
        return QStringLiteral("Failed to Load Stream");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file %1").arg(fileName);
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed)
        return QStringLiteral("Failed to Load Stream");

    if (looksLikeRtf(bytes)) {
        auto loaded = std::make_unique<QTextDocument>();
        if (readRtf(bytes, *loaded)) {
            loaded->setParent(this);
            QTextDocument* previous = document();
            setDocument(loaded.release());
            if (previous->parent() == this)
                previous->deleteLater();
            return std::nullopt;
        }
    }
    setPlainText(decodePlainText(bytes));
    return std::nullopt;
}
