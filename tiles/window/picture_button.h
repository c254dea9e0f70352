#pragma once

// A button that shows its action as a picture of words, with a second
// picture while it is held down.

#include <QAbstractButton>
#include <QImage>

class PictureButton : public QAbstractButton {
public:
    PictureButton(const QImage& picture, const QImage& pressedPicture, const QString& accessibleName, QWidget* parent);

    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QImage pressedPicture_;
};
