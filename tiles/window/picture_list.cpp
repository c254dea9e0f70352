// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/picture_list.h"

#include <QPainter>

namespace mokaru::tiles {

void PictureList::append(const QImage& picture)
{
    // Premultiplied pixels with an alpha of either 0 or 255 keep their colour
    // exactly and take Qt's fastest path when drawn.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = TransparentKey.rgb();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    pictures_.push_back({std::move(keyed), {}});
}

void PictureList::appendKeyed(const QImage& picture)
{
    pictures_.push_back({picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}});
}

void PictureList::appendStacked(const QImage& below, const QImage& above) { pictures_.push_back({below, above}); }

QImage PictureList::at(int index) const
{
    const Entry& entry = pictures_.at(static_cast<std::size_t>(index));
    if (entry.above.isNull())
        return entry.picture;
    QImage composed(entry.picture.size(), QImage::Format_ARGB32_Premultiplied);
    composed.setDevicePixelRatio(entry.picture.devicePixelRatio());
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    painter.drawImage(0, 0, entry.picture);
    painter.drawImage(0, 0, entry.above);
    return composed;
}

void PictureList::setDevicePixelRatio(qreal ratio)
{
    for (Entry& entry : pictures_) {
        entry.picture.setDevicePixelRatio(ratio);
        if (!entry.above.isNull())
            entry.above.setDevicePixelRatio(ratio);
    }
}

qreal PictureList::devicePixelRatio() const
{
    return pictures_.empty() ? 1.0 : pictures_.front().picture.devicePixelRatio();
}

// Every pixel of a keyed picture is opaque or transparent, so a stacked one
// drawn in two steps leaves the same pixels as one composed beforehand.
void PictureList::draw(QPainter& painter, int x, int y, int index) const
{
    const Entry& entry = pictures_.at(static_cast<std::size_t>(index));
    painter.drawImage(x, y, entry.picture);
    if (!entry.above.isNull())
        painter.drawImage(x, y, entry.above);
}

}  // namespace mokaru::tiles
