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
    pictures_.push_back(std::move(keyed));
}

void PictureList::setDevicePixelRatio(qreal ratio)
{
    for (QImage& picture : pictures_)
        picture.setDevicePixelRatio(ratio);
}

void PictureList::draw(QPainter& painter, int x, int y, int index) const { painter.drawImage(x, y, at(index)); }

}  // namespace mokaru::tiles
