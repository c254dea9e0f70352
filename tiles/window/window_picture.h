// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pictures the program carries: the window frame, the board background, the
// picture buttons and the win and lose notices. Each is carried at 1x and,
// as "name@2x", drawn again on twice the pixels for displays above 100 %.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

namespace mokaru::tiles {

// The carried picture of that name (without ".png"); null when absent.
QImage windowPicture(const char* name);

// The scale of the pictures that suit a display of that device pixel ratio,
// in a window scaled by `stageScale`: 2 when the ratio is above 1 (scaled
// down smoothly at 150 %) or the two together reach 1.25, otherwise 1.
int pictureScale(qreal devicePixelRatio, qreal stageScale = 1);

// The carried picture for a display of that device pixel ratio: the "@2x"
// one, with a device pixel ratio of 2 so that it covers its 1x size, when the
// ratio is above 1 and it is carried, otherwise the 1x one.
QImage windowPicture(const char* name, qreal devicePixelRatio, qreal stageScale = 1);

// One carried picture, decoded when it is first shown and again only when
// the display's ratio asks for the other scale, so that a display at 100 %
// never holds the 2x pictures.
class ShownPicture {
public:
    ShownPicture() = default;
    explicit ShownPicture(QString name) : name_(std::move(name)) {}

    const QImage& forRatio(qreal devicePixelRatio, qreal stageScale = 1) const;
    // Its size in the window's pixels, whatever the scale.
    QSize size(qreal devicePixelRatio) const;

private:
    QString name_;
    mutable QImage picture_;
    mutable int scale_ = 0;
};

// One piece of the window frame and its place in the window.
struct FramePiece {
    QImage picture;
    QPoint place;
};

// The six frame pictures at their places, at the display's scale, painted in
// this order. The board covers the middle of the left panel, so of that one
// only the bands round the board are kept.
std::vector<FramePiece> windowFrame(qreal devicePixelRatio, QRect board, qreal stageScale = 1);

}  // namespace mokaru::tiles
