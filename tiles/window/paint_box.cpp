#include "paint_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

BoardPaintBox::BoardPaintBox(const QImage& buffer, QWidget* parent) : QWidget(parent), buffer_(buffer)
{
    setMouseTracking(true);
    // The buffer covers the whole surface, so the window behind never needs
    // repainting when the board changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), buffer_, area);
}

void BoardPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

// A double click reaches here as a second press, so each press counts as a click.
void BoardPaintBox::mousePressEvent(QMouseEvent*)
{
    emit mouseDown();
}
