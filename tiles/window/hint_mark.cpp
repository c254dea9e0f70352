// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/hint_mark.h"

#include "tiles/window/paint_box.h"
#include "tiles/window/window_font.h"

#include <QPainter>
#include <QTimer>

namespace mokaru::tiles {

namespace {

// Keeps either two tile rectangles or a notice text and paints whichever is set over the board
// until a single-shot timer hides the widget. showPair and showNotice each empty what the other
// stores, so paintEvent can choose by notice_ alone. Both end in showForAMoment, which fits the
// widget to its parent, raises it and restarts the timer. The caption is kept apart and outlives
// clear.
void drawFrame(QPainter& painter, QRect tile)
{
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.setPen(QPen(QColor(10, 40, 10), 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(tile.adjusted(3, 3, -4, -4));
    // The brush is dropped so that the translucent white is not laid on twice. The 4-pixel line
    // runs along the middle of the 8-pixel dark one, leaving 2 dark pixels on either side.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HintMark::frameColour(), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(tile.adjusted(3, 3, -4, -4));
}

}  // namespace

HintMark::HintMark(QWidget* board) : QWidget(board), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("hintMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board->rect());
    timer_->setSingleShot(true);
    timer_->setInterval(ShownMilliseconds);
    connect(timer_, &QTimer::timeout, this, &HintMark::clear);
    hide();
}

QColor HintMark::frameColour() { return {110, 240, 80}; }

void HintMark::showPair(QRect first, QRect second)
{
    first_ = first;
    second_ = second;
    notice_.clear();
    showForAMoment(ShownMilliseconds);
}

void HintMark::showNotice(const QString& text, int milliseconds)
{
    first_ = second_ = QRect();
    notice_ = text;
    showForAMoment(milliseconds);
}

void HintMark::showLastingNotice(const QString& text)
{
    showNotice(text, 0);
    // showNotice has just started the timer with 0 milliseconds, which would hide the notice as
    // soon as the event loop ran.
    timer_->stop();
}

void HintMark::showForAMoment(int milliseconds)
{
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
    timer_->start(milliseconds);
}

void HintMark::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void HintMark::clear()
{
    timer_->stop();
    hide();
}

void HintMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The marks are placed in the board's design pixels, whatever the window's scale.
    const auto* board = qobject_cast<const BoardPaintBox*>(parentWidget());
    const qreal scale = board != nullptr ? board->stageScale() : 1;
    painter.scale(scale, scale);
    if (notice_.isEmpty()) {
        drawFrame(painter, first_);
        drawFrame(painter, second_);
        if (caption_.isEmpty())
            return;
    }
    // A dark band across the top of the cloth, clear of the notices in the middle.
    const QRect band(0, 8, qRound(width() / scale), 36);
    // The painter is scaled, so the band is in design pixels: a widget 1128 wide at scale 1.5
    // gives 752.
    painter.fillRect(band, QColor(20, 10, 6, 200));
    painter.setFont(tilesFont(SideFontPixels));
    painter.setPen(QColor(242, 232, 208));
    painter.drawText(band, Qt::AlignCenter, notice_.isEmpty() ? caption_ : notice_);
}

}  // namespace mokaru::tiles
