// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text interface of a control that shows one line a screen reader may read
// but nobody edits or selects: flat review reads the text through it, and every
// call that would select or move a cursor does nothing.

#include <QAccessibleTextInterface>
#include <QPoint>
#include <QRect>
#include <QString>

namespace mokaru::platform {

class ReadOnlyText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    // The line as it is shown now.
    virtual QString shownText() const = 0;
};

}  // namespace mokaru::platform
