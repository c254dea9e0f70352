// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The hint, shown over the board for a moment: a green frame round each of
// the two tiles, unlike the gold selection mark and the cyan keyboard
// cursor, or a short notice when no pair can be removed. It lies over the
// board's paint box, is drawn after the board, and lets every pointer event
// through to the board below.

#include <QRect>
#include <QString>
#include <QWidget>

class QTimer;

namespace mokaru::tiles {

class HintMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int ShownMilliseconds = 2000;

    // Covers the whole of `board` when shown, hidden until a hint is shown.
    explicit HintMark(QWidget* board);

    void showPair(QRect first, QRect second);
    void showNotice(const QString& text, int milliseconds = ShownMilliseconds);
    // Shown until the next mark or notice, or until cleared.
    void showLastingNotice(const QString& text);
    void clear();
    // A line over the pairs shown, until set empty: what the pairs are and how to stop them.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    // The notice shown, empty when a pair or nothing is shown.
    QString notice() const { return isVisible() ? notice_ : QString(); }

    // The frame's colour, for finding the mark in the board's picture.
    static QColor frameColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showForAMoment(int milliseconds);

    QRect first_;
    QRect second_;
    QString notice_;
    QString caption_;
    QTimer* timer_;
};

}  // namespace mokaru::tiles
