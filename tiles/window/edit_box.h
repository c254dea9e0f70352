// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's edit boxes: silver, bold dark-purple text, readable also when
// disabled, and never selecting their text when they get the focus.

#include <QLineEdit>

namespace mokaru::tiles {

class EditBox : public QLineEdit {
public:
    EditBox(int fontPixels, QWidget* parent);

    // The player may type at most `limit` characters; text set by the program
    // may be longer. A paste is cut to what still fits.
    void setTypedLimit(int limit);

    // The text before the edit in progress.
    const QString& committedText() const { return committed_; }
    // Whether the text is being changed by the player rather than the program.
    bool playerEditing() const { return playerEditing_ > 0; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Every way the player changes the text passes through one of these.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct PlayerEdit;

    QString committed_;
    int playerEditing_ = 0;
};

struct LimitedEdit {
    QString text;
    int cursor = 0;  // in UTF-16 units, after the kept insertion
};

// The outcome of an edit that turned `before` into `edited` when at most
// `limit` characters may be typed: the inserted characters are cut so that
// the result holds no more than `limit`; deleting is always possible.
// Characters, not UTF-16 units, are counted.
LimitedEdit limitedEdit(const QString& before, const QString& edited, int limit);

}  // namespace mokaru::tiles
