// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextEdit>

#include <optional>

namespace mokaru::platform {

// A read-only, word-wrapped rich-text view that loads RTF (or plain text) files.
class RichTextBox : public QTextEdit {
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The reference documents are some tens of kilobytes. Qt's text document holds a document in
    // several times its size, and more for its layout, so 16 MiB leaves room for any document
    // of words, with pictures, while keeping a stray file of gigabytes out of memory.
    static constexpr qint64 MaxDocumentBytes = qint64{16} << 20;

    // Loads the file as RTF, or as plain text when it is not RTF (does not start with "{\rtf").
    // Returns the error description ("Cannot open file <fileName as given>" when it is missing, not
    // a file or not readable, or "Failed to Load Stream" when reading it fails, when it is larger
    // than MaxDocumentBytes or when there is not memory enough to show it), without full stop;
    // the previous content stays on failure. An empty or short file is plain text.
    std::optional<QString> loadFromFile(const QString& fileName);

private:
    void showContent(const QByteArray& bytes);
    void showFromTheTop();
};

}  // namespace mokaru::platform
