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
    // The line's characters side by side across the control: a screen
    // reader reviewing the window places text by where its characters are,
    // and passes over a text that has no place.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const QRect line = shownRect();
        const int left = line.left() + line.width() * offset / count;
        const int right = line.left() + line.width() * (offset + 1) / count;
        return {left, line.top(), right - left, line.height()};
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run of attributes over the whole line: a screen reader reads a
    // line only as far as its last run reaches.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        if (offset < 0 || offset > *endOffset)
            *startOffset = *endOffset = -1;
        return {};
    }

protected:
    // The line as it is shown now.
    virtual QString shownText() const = 0;
    // Where it is shown, on the screen.
    virtual QRect shownRect() const = 0;
};

}  // namespace mokaru::platform
