#pragma once

// A list of pictures of one size that share a transparent key colour: every
// pixel of exactly that colour is left out when a picture is drawn.

#include <QColor>
#include <QImage>

#include <vector>

class QPainter;

namespace mokaru::tiles {

inline const QColor TransparentKey(255, 0, 255);  // magenta

class PictureList {
public:
    // Appends a copy of the picture with its key-coloured pixels made transparent.
    void append(const QImage& picture);
    void clear() { pictures_.clear(); }

    int count() const { return static_cast<int>(pictures_.size()); }
    const QImage& at(int index) const { return pictures_.at(static_cast<std::size_t>(index)); }

    // Draws picture `index` with its top-left corner at (x, y), its transparent part left out.
    void draw(QPainter& painter, int x, int y, int index) const;

    // Pictures cut from a set drawn at twice the size cover their 1x size when drawn.
    void setDevicePixelRatio(qreal ratio);

private:
    std::vector<QImage> pictures_;
};

}  // namespace mokaru::tiles
