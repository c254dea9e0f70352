// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board's paint surface: shows the off-screen board buffer as it is and
// reports every pointer movement and every button going down.
//
// It also carries the keyboard cursor. The keys reach the board only by Tab
// or its shortcut, never by a click, and the cursor is drawn over the buffer
// only while the board has the keyboard focus, so a player who uses the
// mouse sees the board as it always was.

#include "tiles/rules/keyboard_cursor.h"

#include <QWidget>

class QImage;

namespace mokaru::tiles {

struct GameState;

class BoardPaintBox : public QWidget {
    Q_OBJECT

public:
    BoardPaintBox(const QImage& buffer, QWidget* parent);

    // The game whose board the cursor moves over and a screen reader reads.
    void setGame(const GameState* game) { game_ = game; }
    const GameState* game() const { return game_; }

    PilePlace keyboardCursor() const { return cursor_; }
    void setKeyboardCursor(PilePlace place);

    // The picture of the top tile of a pile, 0 for an empty one, in the board's pixels.
    QRect tileRect(PilePlace place) const;

signals:
    void mouseMoved(int x, int y);
    void mouseDown();
    // Space or Return on the cursor's pile.
    void keyActivated();
    void keyboardCursorMoved();
    // F or Shift+F found no other free tile of the kind it looks for.
    void noPartnerFound();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveKeyboardCursor(PilePlace place);

    const QImage& buffer_;
    const GameState* game_ = nullptr;
    PilePlace cursor_;
};

}  // namespace mokaru::tiles
