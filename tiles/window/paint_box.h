// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board's paint surface: shows the off-screen board buffer as it is and
// reports every pointer movement and every button going down.
//
// It also carries the keyboard cursor. The board has the keys from the
// window's start and takes them at every click, so that keys meant for the
// game reach it; the cursor is drawn over the buffer only while the board
// has the keys and the player uses them (Tab, its shortcut, a key that moves
// the cursor), and a click hides it again, so a player who uses the mouse
// sees the board as it always was.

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

    // The window's scale: the surface is that much larger than the board's
    // 752 x 520 design pixels, in which the pointer is reported and the
    // cursor placed.
    void setStageScale(qreal scale);
    qreal stageScale() const { return stageScale_; }
    // A rectangle of the board's pixels on the surface.
    QRect onSurface(QRect board) const;

signals:
    void mouseMoved(int x, int y);
    void mouseDown();
    // Space or Return on the cursor's pile.
    void keyActivated();
    void keyboardCursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveKeyboardCursor(PilePlace place);
    void showCursor();

    const QImage& buffer_;
    const GameState* game_ = nullptr;
    PilePlace cursor_;
    bool cursorShown_ = false;
    qreal stageScale_ = 1;
};

}  // namespace mokaru::tiles
