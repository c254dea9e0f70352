#pragma once

// A button that shows its action as a picture of words, with a second
// picture while it is held down. Only the keyboard gives it the focus; it
// then wears a ring that cannot be missed, and Return presses it as Space does.

#include <QAbstractButton>
#include <QImage>

namespace mokaru::tiles {

class PictureButton : public QAbstractButton {
public:
    PictureButton(const QImage& picture, const QImage& pressedPicture, const QString& accessibleName, QWidget* parent);

    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage picture_;
    QImage pressedPicture_;
};

}  // namespace mokaru::tiles
