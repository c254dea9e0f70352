#pragma once

// A picture control with its own canvas, shown stretched to the control.

#include <QImage>
#include <QWidget>

namespace mokaru::tiles {

class PictureBox : public QWidget {
public:
    PictureBox(QSize canvasSize, QWidget* parent);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage canvas_;
};

}  // namespace mokaru::tiles
