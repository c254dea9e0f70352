#include "tiles/window/picture_box.h"

#include <QPainter>

namespace mokaru::tiles {

PictureBox::PictureBox(QSize canvasSize, QWidget* parent)
    : QWidget(parent), canvas_(canvasSize, QImage::Format_RGB32)
{
    canvas_.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), canvas_);
}

}  // namespace mokaru::tiles
