// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/paint_box.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/game_state.h"
#include "tiles/window/window_stage.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace mokaru::tiles {

namespace {

// Unlike the gold selection mark, drawn into the board picture, the cursor
// is a cyan frame with a dark rim, bold enough to find at a glance on the
// red cloth and on ivory tiles alike.
void drawCursor(QPainter& painter, QRect tile)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 40), 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(tile.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(QColor(40, 220, 255), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(tile.adjusted(1, 1, -2, -2));
}

}  // namespace

BoardPaintBox::BoardPaintBox(const QImage& buffer, QWidget* parent) : QWidget(parent), buffer_(buffer)
{
    setMouseTracking(true);
    // The buffer covers the whole surface, so the window behind never needs
    // repainting when the board changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardPaintBox::setKeyboardCursor(PilePlace place)
{
    cursor_ = place;
    update();
}

QRect BoardPaintBox::tileRect(PilePlace place) const
{
    if (game_ == nullptr)
        return {};
    const BoardGeometry geometry = boardGeometry(*game_);
    // An emptied pile keeps the cursor where its bottom tile lay.
    const int height = std::max(1, FindPileHeight(game_->Board, place.row, place.column));
    const PixelPoint at = geometry.tileOrigin(height, place.row, place.column);
    return {at.x, at.y, geometry.tileWidth, geometry.tileHeight};
}

void BoardPaintBox::setStageScale(qreal scale)
{
    stageScale_ = scale;
    update();
}

QRect BoardPaintBox::onSurface(QRect board) const
{
    if (stageScale_ == 1)
        return board;
    const QPoint topLeft(qRound(board.left() * stageScale_), qRound(board.top() * stageScale_));
    const QPoint end(qRound((board.left() + board.width()) * stageScale_),
                     qRound((board.top() + board.height()) * stageScale_));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

void BoardPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The buffer may have more pixels than the surface (at 200 %, four for
    // each); drawn whole at the corner, it is clipped to the area to repaint.
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(0, 0), buffer_);
    if (hasFocus() && cursorShown_ && cursor_.row != 0) {
        painter.scale(stageScale_, stageScale_);
        drawCursor(painter, tileRect(cursor_));
    }
}

// Reported in the board's design pixels, whatever the window's scale.
void BoardPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = stageScale_ == 1 ? event->position().toPoint() : toDesign(event->position(), stageScale_);
    emit mouseMoved(at.x(), at.y());
}

// A double click reaches here as a second press, so each press counts as a click.
void BoardPaintBox::mousePressEvent(QMouseEvent*)
{
    if (std::exchange(cursorShown_, false))
        update();
    emit mouseDown();
}

void BoardPaintBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (game_ == nullptr || (modifiers & ~Qt::ShiftModifier).toInt() != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool back = modifiers == Qt::ShiftModifier;
    const BoardCells& board = game_->Board;
    switch (event->key()) {
    case Qt::Key_N:
        moveKeyboardCursor(back ? previousFreePile(*game_, cursor_) : nextFreePile(*game_, cursor_));
        return;
    case Qt::Key_F:
        moveKeyboardCursor(back ? previousFreeTileOfKind(*game_, cursor_) : nextFreeTileOfKind(*game_, cursor_));
        return;
    default: break;
    }
    if (back) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: moveKeyboardCursor(moveCursor(board, cursor_, CursorDirection::Left)); break;
    case Qt::Key_Right: moveKeyboardCursor(moveCursor(board, cursor_, CursorDirection::Right)); break;
    case Qt::Key_Up: moveKeyboardCursor(moveCursor(board, cursor_, CursorDirection::Up)); break;
    case Qt::Key_Down: moveKeyboardCursor(moveCursor(board, cursor_, CursorDirection::Down)); break;
    case Qt::Key_Home: moveKeyboardCursor(firstPile(board)); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        showCursor();
        if (cursor_.row != 0)
            emit keyActivated();
        break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void BoardPaintBox::moveKeyboardCursor(PilePlace place)
{
    showCursor();
    if (place.row == 0)
        return;
    setKeyboardCursor(place);
    emit keyboardCursorMoved();
}

void BoardPaintBox::showCursor()
{
    if (!std::exchange(cursorShown_, true))
        update();
}

void BoardPaintBox::focusInEvent(QFocusEvent* event)
{
    if (cursor_.row == 0 && game_ != nullptr)
        cursor_ = firstPile(game_->Board);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        cursorShown_ = true;
    else if (reason == Qt::MouseFocusReason)
        cursorShown_ = false;
    update();
    QWidget::focusInEvent(event);
    emit keyboardCursorMoved();
}

void BoardPaintBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace mokaru::tiles
