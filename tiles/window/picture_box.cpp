// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/picture_box.h"

#include <QPainter>

namespace mokaru::tiles {

// Shows pictures in two ways: PictureBox stretches a canvas that callers draw into over the whole
// control, while PictureView chooses its picture at each paint from the display's ratio and the
// control's width.
PictureBox::PictureBox(QSize canvasSize, QWidget* parent) : QWidget(parent), canvas_(canvasSize, QImage::Format_RGB32)
{
    canvas_.fill(Qt::white);
    // The canvas has no alpha and is painted over the whole control, so nothing behind needs
    // erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setCanvasScale(int scale)
{
    if (canvas_.devicePixelRatio() == scale)
        return;
    // Measured without the old ratio, so scales don't multiply: 100 x 80 at scale 2 holds 200 x
    // 160 pixels, and going to 3 gives 300 x 240.
    const QSize size = canvas_.deviceIndependentSize().toSize();
    QImage scaled(size * scale, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(scale);
    QPainter painter(&scaled);
    painter.drawImage(QRect(QPoint(0, 0), size), canvas_);
    painter.end();
    canvas_ = scaled;
    update();
}

void PictureBox::blank()
{
    canvas_.fill(QColor(192, 192, 192));
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), canvas_);
}

PictureView::PictureView(const char* pictureName, QWidget* parent)
    : QWidget(parent), picture_(QLatin1String(pictureName))
{
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    const QSize design = picture_.size(ratio);
    // A control 300 wide with a design width of 200 asks for stage 1.5.
    const QImage& picture = picture_.forRatio(ratio, qreal(width()) / design.width());
    // At its design size the picture covers its design rectangle; on a scaled
    // window it grows with the control.
    const QSize shown = width() == design.width() ? design : size();
    painter.drawImage(QRect(QPoint(0, 0), shown), picture);
}

}  // namespace mokaru::tiles
