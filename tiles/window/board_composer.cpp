#include "tiles/window/board_composer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace mokaru::tiles {

BoardComposer::Box BoardComposer::Box::within(const Box& bounds) const
{
    return {std::max(left, bounds.left), std::max(top, bounds.top), std::min(right, bounds.right),
            std::min(bottom, bounds.bottom)};
}

bool BoardComposer::append(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    Picture picture{image, image.constBits(), image.bytesPerLine(), {}, {}, {}};
    picture.rowStarts.reserve(static_cast<std::size_t>(image.height()) + 1);
    for (int y = 0; y < image.height(); ++y) {
        picture.rowStarts.push_back(static_cast<int>(picture.runs.size()));
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            if (alpha != 255)
                return false;
            const int begin = x;
            while (x < image.width() && qAlpha(line[x]) == 255)
                ++x;
            picture.runs.push_back({begin, x});
        }
    }
    picture.rowStarts.push_back(static_cast<int>(picture.runs.size()));
    picture.core = opaqueCore(picture);
    pictures_.push_back(std::move(picture));
    return true;
}

// The widest run of a few rows across the picture, grown up and down while
// each row holds it whole. That is not always the largest opaque box, but
// any opaque box is sound (a larger one only skips more copying), and this
// one costs a few rows' runs instead of a pass over every pixel, which at
// start-up took longer than the board's first frame.
BoardComposer::Box BoardComposer::opaqueCore(const Picture& picture)
{
    const int height = static_cast<int>(picture.rowStarts.size()) - 1;
    auto runsOf = [&picture](int row) {
        const auto* first = picture.runs.data() + picture.rowStarts[static_cast<std::size_t>(row)];
        const auto* last = picture.runs.data() + picture.rowStarts[static_cast<std::size_t>(row) + 1];
        return std::pair{first, last};
    };
    auto holds = [&runsOf](int row, Run wanted) {
        const auto [first, last] = runsOf(row);
        return std::any_of(first, last,
                           [wanted](Run run) { return run.begin <= wanted.begin && run.end >= wanted.end; });
    };
    Box best;
    qint64 bestArea = 0;
    for (const int probe : {height / 4, height / 2, height * 3 / 4}) {
        if (probe >= height)
            continue;
        const auto [first, last] = runsOf(probe);
        for (const Run* run = first; run != last; ++run) {
            int top = probe;
            int bottom = probe + 1;
            while (top > 0 && holds(top - 1, *run))
                --top;
            while (bottom < height && holds(bottom, *run))
                ++bottom;
            const qint64 area = qint64{run->end - run->begin} * (bottom - top);
            if (area > bestArea) {
                bestArea = area;
                best = {run->begin, top, run->end, bottom};
            }
        }
    }
    return best;
}

bool BoardComposer::fits(const QImage& board, const QImage& cloth)
{
    return cloth.size() == board.size()
        && (cloth.format() == board.format() || cloth.format() == QImage::Format_Indexed8);
}

// Each board pixel takes its colour from the last picture whose core holds
// it: the pictures before are skipped there, and the cloth too. A picture
// is copied only where no later core hides it, and there only its opaque
// runs, so its transparent pixels keep what lies below.
void BoardComposer::compose(QImage& board, const QImage& cloth, const std::vector<PlacedPicture>& placed) const
{
    const Box bounds{0, 0, board.width(), board.height()};
    std::vector<Box> boxes;
    std::vector<Box> cores;
    boxes.reserve(placed.size());
    cores.reserve(placed.size());
    for (const PlacedPicture& place : placed) {
        const Picture& picture = pictures_.at(static_cast<std::size_t>(place.index));
        Box box{0, 0, picture.image.width(), picture.image.height()};
        Box core = picture.core;
        // Of the pair, the larger core hides what lies below the pair.
        if (place.above != PlacedPicture::Nothing) {
            const Picture& above = pictures_.at(static_cast<std::size_t>(place.above));
            box = {0, 0, std::max(box.right, above.image.width()), std::max(box.bottom, above.image.height())};
            if (above.core.area() > core.area())
                core = above.core;
        }
        boxes.push_back(box.moved(place.at).within(bounds));
        cores.push_back(core.moved(place.at).within(bounds));
    }
    copyCloth(board, cloth, cores);
    // Pictures come roughly from the top down, so the cores that could hide
    // one usually end a row or two after it: past the point where every
    // later core begins below its box, none is looked at.
    std::vector<int> highestTopFrom(placed.size() + 1, std::numeric_limits<int>::max());
    for (std::size_t i = placed.size(); i-- > 0;)
        highestTopFrom[i] = std::min(highestTopFrom[i + 1], cores[i].empty() ? highestTopFrom[i + 1] : cores[i].top);
    std::vector<Box> pieces;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        pieces.clear();
        if (!boxes[i].empty())
            pieces.push_back(boxes[i]);
        for (std::size_t later = i + 1;
             later < placed.size() && !pieces.empty() && highestTopFrom[later] < boxes[i].bottom; ++later) {
            if (cores[later].overlaps(boxes[i]))
                subtract(pieces, cores[later]);
        }
        // The pieces are of the pair's box; each picture is copied within its own.
        const QPoint at = placed[i].at;
        auto lay = [&](int index) {
            const Picture& picture = pictures_[static_cast<std::size_t>(index)];
            const Box own = Box{0, 0, picture.image.width(), picture.image.height()}.moved(at);
            for (const Box& piece : pieces)
                copyRuns(board, picture, at, piece.within(own));
        };
        lay(placed[i].index);
        if (placed[i].above != PlacedPicture::Nothing)
            lay(placed[i].above);
    }
}

// Between two neighbouring top or bottom edges of the cores, each core
// covers either every row or none, so a band of rows shares its gaps. A
// paletted cloth is looked up only in the gaps: a 32-bit copy of it, held
// or made for each board, would cost as much memory or time as it saves.
void BoardComposer::copyCloth(QImage& board, const QImage& cloth, const std::vector<Box>& cores)
{
    const bool paletted = cloth.format() == QImage::Format_Indexed8;
    std::array<QRgb, 256> colours{};
    if (paletted) {
        const QList<QRgb> table = cloth.colorTable();
        std::copy_n(table.cbegin(), std::min<qsizetype>(table.size(), qsizetype(colours.size())), colours.begin());
    }
    // A core inside the one before it, as a face's inside its own base's,
    // hides no more of the cloth.
    std::vector<Box> shown;
    for (const Box& core : cores) {
        if (!core.empty() && (shown.empty() || !shown.back().contains(core)))
            shown.push_back(core);
    }
    std::vector<int> edges{0, board.height()};
    for (const Box& core : shown) {
        edges.push_back(core.top);
        edges.push_back(core.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(shown.begin(), shown.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
    uchar* boardBits = board.bits();
    const qsizetype boardLine = board.bytesPerLine();
    // The cores that cover the band, swept from the top down.
    std::vector<Box> active;
    std::size_t next = 0;
    std::vector<Run> covered;
    std::vector<Run> gaps;
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
        const int top = edges[edge];
        const int bottom = edges[edge + 1];
        active.erase(
            std::remove_if(active.begin(), active.end(), [top](const Box& core) { return core.bottom <= top; }),
            active.end());
        while (next < shown.size() && shown[next].top <= top)
            active.push_back(shown[next++]);
        covered.clear();
        for (const Box& core : active)
            covered.push_back({core.left, core.right});
        std::sort(covered.begin(), covered.end(), [](Run a, Run b) { return a.begin < b.begin; });
        gaps.clear();
        int x = 0;
        for (const Run run : covered) {
            if (run.begin > x)
                gaps.push_back({x, run.begin});
            x = std::max(x, run.end);
        }
        if (x < board.width())
            gaps.push_back({x, board.width()});
        for (int y = top; y < bottom; ++y) {
            auto* target = reinterpret_cast<QRgb*>(boardBits + y * boardLine);
            if (paletted) {
                const uchar* indices = cloth.constScanLine(y);
                for (const Run gap : gaps)
                    lookUpColours(indices, target, gap.begin, gap.end, colours);
                continue;
            }
            const auto* source = reinterpret_cast<const QRgb*>(cloth.constScanLine(y));
            for (const Run gap : gaps)
                std::memcpy(target + gap.begin, source + gap.begin,
                            static_cast<std::size_t>(gap.end - gap.begin) * sizeof(QRgb));
        }
    }
}

// Four pixels are looked up for each store: with one store a pixel, the
// board's stores took twice as long as the look-ups.
void BoardComposer::lookUpColours(const uchar* indices, QRgb* target, int begin, int end,
                                  const std::array<QRgb, 256>& colours)
{
    int x = begin;
    for (; x + 4 <= end; x += 4) {
        const std::array<QRgb, 4> four{colours[indices[x]], colours[indices[x + 1]], colours[indices[x + 2]],
                                       colours[indices[x + 3]]};
        std::memcpy(target + x, four.data(), sizeof four);
    }
    for (; x < end; ++x)
        target[x] = colours[indices[x]];
}

// What remains of the pieces once `hidden` is taken away: each piece it
// overlaps falls into the parts above, below, left and right of it.
void BoardComposer::subtract(std::vector<Box>& pieces, const Box& hidden)
{
    const std::size_t count = pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Box piece = pieces[i];
        if (!piece.overlaps(hidden))
            continue;
        const int top = std::max(piece.top, hidden.top);
        const int bottom = std::min(piece.bottom, hidden.bottom);
        pieces[i] = {};
        for (const Box part :
             {Box{piece.left, piece.top, piece.right, top}, Box{piece.left, bottom, piece.right, piece.bottom},
              Box{piece.left, top, hidden.left, bottom}, Box{hidden.right, top, piece.right, bottom}}) {
            if (!part.empty())
                pieces.push_back(part);
        }
    }
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const Box& piece) { return piece.empty(); }),
                 pieces.end());
}

void BoardComposer::copyRuns(QImage& board, const Picture& picture, QPoint at, const Box& piece)
{
    uchar* boardBits = board.bits();
    const qsizetype boardLine = board.bytesPerLine();
    for (int y = piece.top; y < piece.bottom; ++y) {
        const int row = y - at.y();
        const auto* source = reinterpret_cast<const QRgb*>(picture.bits + row * picture.bytesPerLine);
        auto* target = reinterpret_cast<QRgb*>(boardBits + y * boardLine);
        const auto first = static_cast<std::size_t>(picture.rowStarts[static_cast<std::size_t>(row)]);
        const auto last = static_cast<std::size_t>(picture.rowStarts[static_cast<std::size_t>(row) + 1]);
        for (std::size_t run = first; run < last; ++run) {
            const int begin = std::max(picture.runs[run].begin + at.x(), piece.left);
            const int end = std::min(picture.runs[run].end + at.x(), piece.right);
            if (begin < end)
                std::memcpy(target + begin, source + (begin - at.x()),
                            static_cast<std::size_t>(end - begin) * sizeof(QRgb));
        }
    }
}

}  // namespace mokaru::tiles
