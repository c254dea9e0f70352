// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture control with its own canvas, shown stretched to the control.

#include "tiles/window/window_picture.h"

#include <QImage>
#include <QWidget>

namespace mokaru::tiles {

class PictureBox : public QWidget {
public:
    PictureBox(QSize canvasSize, QWidget* parent);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }

    // Gives the canvas `scale` times its pixels each way, for pictures drawn at
    // that scale; what it shows is kept, enlarged.
    void setCanvasScale(int scale);
    // An empty box: its canvas in the window's grey.
    void blank();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage canvas_;
};

// A carried picture at the control's top-left corner, at the display's
// scale, decoded when it is first shown.
class PictureView : public QWidget {
public:
    PictureView(const char* pictureName, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShownPicture picture_;
};

}  // namespace mokaru::tiles
