#pragma once

// Lays the board picture without a painter: the cloth, then pictures whose
// every pixel is either opaque or transparent, each over the ones before.
//
// The result is what painting them one over another gives, but each pixel
// of the board is written once, from the picture seen there. A board at
// 200 % is four times the pixels of one at 100 %, and its cloth and tile
// pictures no longer fit the processor's caches: painting every picture
// whole, most of them under their neighbours, made its frame cost far more
// than four times the 100 % frame.
//
// At 100 % it lays the board too: there each tile is a base with a face
// laid over it, which a painter would draw as two pictures, one over the
// other, for every tile.

#include <QImage>
#include <QPoint>

#include <array>
#include <vector>

namespace mokaru::tiles {

// A picture of the composer, by its number, with its top-left corner at a
// board pixel, and maybe another one laid over it at the same spot.
struct PlacedPicture {
    static constexpr int Nothing = -1;

    int index = 0;
    QPoint at;
    int above = Nothing;
};

class BoardComposer {
public:
    // Adds a picture in 32-bit premultiplied ARGB as the next number. Returns
    // false, adding nothing, for a picture in another format or with a pixel
    // that is neither opaque nor transparent: it needs a painter's blending.
    bool append(const QImage& picture);
    void clear() { pictures_.clear(); }
    int count() const { return static_cast<int>(pictures_.size()); }

    // Whether `cloth` can lie under the pictures of `board` (32-bit RGB): the
    // same size, and either its format or paletted with one byte a pixel.
    static bool fits(const QImage& board, const QImage& cloth);
    // Covers `board` with `cloth`, which fits it, alone: a board no picture
    // of the composer lies on.
    static void layCloth(QImage& board, const QImage& cloth) { copyCloth(board, cloth, {}); }

    // Covers `board` with `cloth`, which fits it, and the placed pictures in
    // order, each over the ones before it.
    void compose(QImage& board, const QImage& cloth, const std::vector<PlacedPicture>& placed) const;

private:
    // Half-open rows and columns of pixels.
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool empty() const { return left >= right || top >= bottom; }
        qint64 area() const { return empty() ? 0 : qint64{right - left} * (bottom - top); }
        bool overlaps(const Box& other) const
        {
            return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom
                && other.top < bottom;
        }
        bool contains(const Box& other) const
        {
            return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
        }
        Box moved(QPoint by) const { return {left + by.x(), top + by.y(), right + by.x(), bottom + by.y()}; }
        Box within(const Box& bounds) const;
    };
    struct Run {
        int begin = 0;
        int end = 0;
    };
    struct Picture {
        QImage image;
        // Of `image`, which is never changed, so that rows are found without a call.
        const uchar* bits = nullptr;
        qsizetype bytesPerLine = 0;
        // The opaque runs of row y are runs[rowStarts[y]] up to runs[rowStarts[y + 1]].
        std::vector<int> rowStarts;
        std::vector<Run> runs;
        // A large box of opaque pixels: what the picture hides whatever lies below.
        Box core;
    };

    static Box opaqueCore(const Picture& picture);
    static void copyCloth(QImage& board, const QImage& cloth, const std::vector<Box>& cores);
    static void lookUpColours(const uchar* indices, QRgb* target, int begin, int end,
                              const std::array<QRgb, 256>& colours);
    static void subtract(std::vector<Box>& pieces, const Box& hidden);
    static void copyRuns(QImage& board, const Picture& picture, QPoint at, const Box& piece);

    std::vector<Picture> pictures_;
};

}  // namespace mokaru::tiles
