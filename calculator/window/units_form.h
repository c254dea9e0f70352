// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace mokaru::platform {
class RichTextBox;
}

namespace mokaru::calculator {

// The reference viewer: one read-only rich-text box filling a plain resizable window.
class TUnitsForm : public QWidget {
public:
    explicit TUnitsForm(QWidget* parent = nullptr);

    // The caption reads "Units" whatever is shown; a screen reader hears the document's own title.
    void setDocumentTitle(const QString& title);

    platform::RichTextBox* RichEdit;
};

}  // namespace mokaru::calculator
