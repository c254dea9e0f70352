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

    // Loads the file as RTF, or as plain text when it is not RTF (does not start with "{\rtf").
    // Returns the error description ("Cannot open file <fileName as given>" when it is missing, not
    // a file or not readable, or "Failed to Load Stream" when reading it fails), without full stop;
    // the previous content stays on failure. An empty or short file is plain text.
    std::optional<QString> loadFromFile(const QString& fileName);

private:
    void showFromTheTop();
};

}  // namespace mokaru::platform
