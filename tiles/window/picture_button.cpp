#include "picture_button.h"

#include <QPainter>

PictureButton::PictureButton(const QImage& picture, const QImage& pressedPicture, const QString& accessibleName,
                             QWidget* parent)
    : QAbstractButton(parent), picture_(picture), pressedPicture_(pressedPicture)
{
    setText(accessibleName);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& shown = isDown() && !pressedPicture_.isNull() ? pressedPicture_ : picture_;
    painter.drawImage(rect(), shown);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 236, 160), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
