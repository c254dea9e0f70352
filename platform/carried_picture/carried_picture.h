// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pictures the programs carry as raw pixels in the format they are drawn in:
// reading one is a look at the program's own bytes, with nothing to decode or
// copy, and a picture of which only some parts are ever seen carries those
// parts alone. The build writes them from the artwork's PNG files.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace mokaru::platform {

struct PicturePiece {
    QImage picture;
    QPoint place;  // in the whole picture's pixels
};

struct CarriedPicture {
    QSize size;  // of the whole picture, carried or not
    std::vector<PicturePiece> pieces;

    bool isNull() const { return pieces.empty(); }
    // The pixels of `area`, when one carried piece holds all of them; otherwise null.
    QImage part(const QRect& area) const;
    QImage whole() const { return part(QRect(QPoint(0, 0), size)); }
};

// The four bands of `whole` round `hole` (above, left of, right of, below it),
// the empty ones left out.
std::vector<QRect> bandsAround(const QRect& whole, const QRect& hole);

// The parts of a picture that is mostly transparent which show anything: for
// each run of rows with a pixel that is not transparent, the columns from the
// first such pixel to the last.
std::vector<QRect> shownAreas(const QImage& picture);

// `picture` as carried bytes, of only the areas `keep` when there are any.
// Pictures of other than 32-bit formats are carried as ARGB32 or RGB32.
QByteArray rawPictureBytes(const QImage& picture, const std::vector<QRect>& keep = {});

// The picture in carried bytes; null when they are not such a picture. The
// pieces share the bytes, which stay alive as long as any piece does.
CarriedPicture readRawPicture(const QByteArray& bytes);

// The picture carried in the program's resources at `path`, read from an
// uncompressed resource in place; null when absent or broken.
CarriedPicture carriedPicture(const QString& path);

// A window icon of the picture carried at `path`; null when absent.
QIcon carriedIcon(const QString& path);

}  // namespace mokaru::platform
