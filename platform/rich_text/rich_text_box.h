// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextEdit>

#include <optional>

namespace mokaru::platform {

// A read-only, word-wrapped rich-text view that loads RTF (or plain text) files.
//
// It has a caret that the keys move by character, word and line, so a screen
// reader reads the document line by line, but no key changes the text. H and
// Shift+H move the caret to the next or previous heading, T and Shift+T to the
// next or previous table. A screen reader meets the tables as tables, and the
// cell that holds the caret has the focus, so it reads them cell by cell with
// their headers (document_tables_accessibility.h). What H reaches, and a T
// that finds no table, are told as news() ("Heading level 2, The catalogue",
// "No table below"), for a screen reader to speak.
class RichTextBox : public QTextEdit {
    Q_OBJECT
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

signals:
    void news(const QString& news);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showContent(const QByteArray& bytes);
    void showFromTheTop();
    void moveToHeading(bool forward);
    void moveToTable(bool forward);
    void tellCellReached();

    // The table cell that last had the focus (-1: none).
    int toldTablePosition_ = -1;
    int toldRow_ = -1;
    int toldColumn_ = -1;
};

}  // namespace mokaru::platform
