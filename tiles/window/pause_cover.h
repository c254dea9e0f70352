// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The paused board: the cloth without a tile, and a notice in the manner of
// the win and lose notices that names the deal. While it shows, the first key
// or button press anywhere in the window only resumes the game, so a pause
// can neither reveal the board nor act on it.

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPainter;

namespace mokaru::tiles {

class PauseCover : public QWidget {
    Q_OBJECT

public:
    // Covers the whole of `board` when shown; hidden until cover() is called.
    PauseCover(QWidget* board, const QImage& cloth);

    // Takes the keyboard focus while covering and gives it back after.
    void cover(int dealNumber);
    void uncover();

signals:
    void resumeAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QImage& cloth_;
    int dealNumber_ = 0;
    QPointer<QWidget> focusBefore_;
};

// The notice, 480 x 160 as the win and lose notices are, with its top left
// corner at the painter's origin.
void paintPausedNotice(QPainter& painter, int dealNumber);

}  // namespace mokaru::tiles
