// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/window_picture.h"

#include "platform/carried_picture/carried_picture.h"
#include "platform/translation/translation.h"

#include <QPainter>

namespace {

// The 1x pictures are carried as raw pixels, read in place; the 2x ones, four
// times the pixels and read only on displays above 100 %, as PNG files.
mokaru::platform::CarriedPicture carried(const QString& name)
{
    mokaru::platform::CarriedPicture raw
        = mokaru::platform::carriedPicture(QStringLiteral(":/pictures/%1.pixels").arg(name));
    if (!raw.isNull())
        return raw;
    const QImage png(QStringLiteral(":/pictures/%1.png").arg(name));
    if (png.isNull())
        return {};
    // A picture that names another to lie over is that one, each carried piece
    // of it, with this one drawn on top: the notices in other languages are
    // their words over one shared paper, the panels their captions over the
    // English panels.
    const QString under = png.text(QStringLiteral("under"));
    if (under.isEmpty())
        return {png.size(), {{png, QPoint(0, 0)}}};
    mokaru::platform::CarriedPicture ground = carried(under);
    if (ground.size != png.size())
        return {};
    for (mokaru::platform::PicturePiece& piece : ground.pieces) {
        QImage covered = piece.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter(&covered).drawImage(QPoint(0, 0), png, QRect(piece.place, covered.size()));
        piece.picture = covered;
    }
    return ground;
}

std::pair<mokaru::platform::CarriedPicture, int> carriedAtScale(const QString& base, qreal devicePixelRatio)
{
    if (mokaru::tiles::pictureScale(devicePixelRatio) == 2) {
        mokaru::platform::CarriedPicture sharp = carried(base + QStringLiteral("@2x"));
        if (!sharp.isNull())
            return {std::move(sharp), 2};
    }
    return {carried(base), 1};
}

// The carried picture for a display of that ratio and the scale it is drawn at;
// a picture with words in the player's language where it is carried in it.
std::pair<mokaru::platform::CarriedPicture, int> carriedForRatio(const char* name, qreal devicePixelRatio)
{
    const QString base = QLatin1String(name);
    const QString& language = mokaru::platform::shownLanguage();
    if (!language.isEmpty()) {
        auto translated = carriedAtScale(base + QLatin1Char('_') + language, devicePixelRatio);
        if (!translated.first.isNull())
            return translated;
    }
    return carriedAtScale(base, devicePixelRatio);
}

}  // namespace

namespace mokaru::tiles {

QImage windowPicture(const char* name) { return carried(QLatin1String(name)).whole(); }

int pictureScale(qreal devicePixelRatio) { return devicePixelRatio > 1 ? 2 : 1; }

QImage windowPicture(const char* name, qreal devicePixelRatio)
{
    const auto [picture, scale] = carriedForRatio(name, devicePixelRatio);
    QImage whole = picture.whole();
    whole.setDevicePixelRatio(scale);
    return whole;
}

const QImage& ShownPicture::forRatio(qreal devicePixelRatio) const
{
    const int scale = pictureScale(devicePixelRatio);
    if (scale != scale_) {
        picture_ = windowPicture(name_.toLatin1().constData(), devicePixelRatio);
        scale_ = scale;
    }
    return picture_;
}

QSize ShownPicture::size(qreal devicePixelRatio) const
{
    return forRatio(devicePixelRatio).deviceIndependentSize().toSize();
}

std::vector<FramePiece> windowFrame(qreal devicePixelRatio, QRect board)
{
    const auto [leftPanel, scale] = carriedForRatio("panel_left_1024", devicePixelRatio);
    const QPoint leftPanelPlace(0, 28);
    std::vector<FramePiece> frame;
    // Above, left of, right of and below the board, in the panel's own pixels at 1x.
    const QRect panel(QPoint(0, 0), leftPanel.size / scale);
    for (const QRect& band : platform::bandsAround(panel, board.translated(-leftPanelPlace))) {
        QImage piece = leftPanel.part(QRect(band.topLeft() * scale, band.size() * scale));
        if (piece.isNull())
            continue;
        piece.setDevicePixelRatio(scale);
        frame.push_back({piece, leftPanelPlace + band.topLeft()});
    }
    frame.push_back({windowPicture("panel_right_1024", devicePixelRatio), {768, 28}});
    frame.push_back({windowPicture("topbambooleft1024", devicePixelRatio), {0, 0}});
    frame.push_back({windowPicture("topbambooright1024", devicePixelRatio), {768, 0}});
    frame.push_back({windowPicture("botbambooleft1024", devicePixelRatio), {0, 609}});
    frame.push_back({windowPicture("botbambooright1024", devicePixelRatio), {768, 609}});
    return frame;
}

}  // namespace mokaru::tiles
