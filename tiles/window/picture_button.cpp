// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/picture_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace mokaru::tiles {

PictureButton::PictureButton(const char* pictureName, const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), picture_(QLatin1String(pictureName)),
      pressedPicture_(QLatin1String(pictureName) + QLatin1String("_pressed"))
{
    setText(accessibleName);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At 150 % the 2x picture is drawn smaller; at 100 % and 200 % it fits pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    // On a scaled window the button is larger than its picture's design size.
    const qreal stage = qreal(width()) / picture_.size(ratio).width();
    const QImage& pressed = isDown() ? pressedPicture_.forRatio(ratio, stage) : QImage();
    painter.drawImage(rect(), pressed.isNull() ? picture_.forRatio(ratio, stage) : pressed);
    if (hasFocus()) {
        // A dark rim under a bright one, so the ring shows on light and dark words alike.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(20, 20, 40), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
        painter.setPen(QPen(QColor(40, 220, 255), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace mokaru::tiles
