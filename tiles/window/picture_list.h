// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A list of pictures of one size that share a transparent key colour: every
// pixel of exactly that colour is left out when a picture is drawn.
//
// A picture may also be one laid over another of the list's kind, keeping
// no pixels of its own: the 120 tiles of a 100 % display are the 35 cells
// stacked, where composed ones would hold more memory at start-up (the
// README gives the figures).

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
    // Appends a picture whose see-through part is transparent already.
    void appendKeyed(const QImage& picture);
    // Appends the picture that is `above` drawn over `below`, both already
    // keyed (taken from such a list), sharing their pixels.
    void appendStacked(const QImage& below, const QImage& above);
    void clear() { pictures_.clear(); }

    int count() const { return static_cast<int>(pictures_.size()); }
    // A stacked picture is composed when asked for.
    QImage at(int index) const;

    // Draws picture `index` with its top-left corner at (x, y), its transparent part left out.
    void draw(QPainter& painter, int x, int y, int index) const;

    // Pictures cut from a set drawn at twice the size cover their 1x size when drawn.
    void setDevicePixelRatio(qreal ratio);
    // That of the pictures; 1 for an empty list.
    qreal devicePixelRatio() const;

private:
    struct Entry {
        QImage picture;
        QImage above;  // null unless stacked
    };
    std::vector<Entry> pictures_;
};

}  // namespace mokaru::tiles
