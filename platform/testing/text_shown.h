// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a control shows its whole text on a display of a given scale: the pixels of the text's
// colour in the control, painted as a display of that ratio paints it (as QT_SCALE_FACTOR does
// for the whole window), against the same text painted in the open in the same font and ratio.
// A text cut at the control's edge, or scrolled so that its first letter is gone, spreads less
// wide.

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace mokaru::platform {

// The pixels of the ink's colour, or near it, and how wide the ink spreads, in device pixels.
struct Ink {
    int pixels = 0;
    int width = 0;
};

inline Ink inkOf(const QImage& picture, QColor ink)
{
    Ink found;
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green())
                + std::abs(pixel.blue() - ink.blue());
            if (distance < 160) {
                ++found.pixels;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    found.width = right < left ? 0 : right - left + 1;
    return found;
}

inline QImage paintedAtRatio(QWidget& widget, qreal ratio, QColor paper)
{
    QImage shown((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(paper);
    widget.render(&shown);
    return shown;
}

inline QImage drawnInTheOpen(const QFont& font, const QString& text, QColor ink, QColor paper, qreal ratio)
{
    const QSize room(400, 80);
    QImage open((QSizeF(room) * ratio).toSize(), QImage::Format_RGB32);
    open.setDevicePixelRatio(ratio);
    open.fill(paper);
    QPainter painter(&open);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(QPoint(0, 0), room), Qt::AlignCenter, text);
    return open;
}

// The ink spreads as wide in the control as in the open, give or take a quarter of the font's
// size (antialiasing at either end; every letter is wider), so no letter is cut at either end;
// and nine tenths of its pixels show (the foot of a "g" may touch the bottom of a low label,
// which leaves every letter readable).
inline ::testing::AssertionResult showsWholeText(QWidget& control, const QString& text, QColor ink, QColor paper,
                                                 qreal ratio)
{
    const Ink shown = inkOf(paintedAtRatio(control, ratio, paper), ink);
    const Ink whole = inkOf(drawnInTheOpen(control.font(), text, ink, paper, ratio), ink);
    const int slack = std::max(1, qRound(QFontInfo(control.font()).pixelSize() * ratio / 4));
    if (shown.width + slack >= whole.width && shown.pixels * 10 >= whole.pixels * 9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" at " << ratio * 100 << " %: ink "
                                         << shown.width << " pixels wide (" << shown.pixels << " pixels) of "
                                         << whole.width << " (" << whole.pixels << ")";
}

}  // namespace mokaru::platform
