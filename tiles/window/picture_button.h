// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A button that shows its action as a picture of words, with a second
// picture while it is held down. Only the keyboard gives it the focus; it
// then wears a ring that cannot be missed, and Return presses it as Space does.

#include "tiles/window/window_picture.h"

#include <QAbstractButton>

namespace mokaru::tiles {

class PictureButton : public QAbstractButton {
public:
    // The carried pictures `pictureName` and `pictureName`_pressed.
    PictureButton(const char* pictureName, const QString& accessibleName, QWidget* parent);

    QSize sizeHint() const override { return picture_.size(devicePixelRatioF()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShownPicture picture_;
    ShownPicture pressedPicture_;
};

}  // namespace mokaru::tiles
