#include "tiles/window/picture_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace mokaru::tiles {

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
