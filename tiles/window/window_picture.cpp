// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/window_picture.h"

#include "platform/carried_picture/carried_picture.h"
#include "platform/translation/translation.h"

#include <QFile>
#include <QPainter>

namespace {

// `layer` drawn over each carried piece of `ground`.
mokaru::platform::CarriedPicture overlaid(mokaru::platform::CarriedPicture ground,
                                          const mokaru::platform::CarriedPicture& layer)
{
    if (ground.size != layer.size)
        return {};
    for (mokaru::platform::PicturePiece& piece : ground.pieces) {
        // In the ground's own format: an opaque panel stays one the window copies
        // rather than blends.
        QImage covered = piece.picture.copy();
        QPainter painter(&covered);
        for (const mokaru::platform::PicturePiece& part : layer.pieces)
            painter.drawImage(part.place - piece.place, part.picture);
        painter.end();
        piece.picture = covered;
    }
    return ground;
}

// Whether the carried pieces leave part of the picture out: a translated panel
// carried in raw pixels holds just its captions.
bool isLayer(const mokaru::platform::CarriedPicture& picture)
{
    qint64 carriedArea = 0;
    for (const mokaru::platform::PicturePiece& piece : picture.pieces)
        carriedArea += qint64(piece.picture.width()) * piece.picture.height();
    return carriedArea < qint64(picture.size.width()) * picture.size.height();
}

// The 1x pictures are carried as raw pixels, read in place; the 2x ones, four
// times the pixels and read only on displays above 100 %, as PNG files.
mokaru::platform::CarriedPicture carried(const QString& name)
{
    mokaru::platform::CarriedPicture raw
        = mokaru::platform::carriedPicture(QStringLiteral(":/pictures/%1.pixels").arg(name));
    if (!raw.isNull())
        return raw;
    // Asked first in the player's language, most pictures are not carried in it:
    // a look-up, not a failed read, which would start up Qt's picture readers.
    const QString file = QStringLiteral(":/pictures/%1.png").arg(name);
    if (!QFile::exists(file))
        return {};
    const QImage png(file);
    if (png.isNull())
        return {};
    // A picture that names another to lie over is that one, each carried piece
    // of it, with this one drawn on top: the notices in other languages are
    // their words over one shared paper, the panels their captions over the
    // English panels.
    const QString under = png.text(QStringLiteral("under"));
    mokaru::platform::CarriedPicture picture{png.size(), {{png, QPoint(0, 0)}}};
    return under.isEmpty() ? picture : overlaid(carried(under), picture);
}

std::pair<mokaru::platform::CarriedPicture, int> carriedAtScale(const QString& base, qreal devicePixelRatio,
                                                                qreal stageScale)
{
    if (mokaru::tiles::pictureScale(devicePixelRatio, stageScale) == 2) {
        mokaru::platform::CarriedPicture sharp = carried(base + QStringLiteral("@2x"));
        if (!sharp.isNull())
            return {std::move(sharp), 2};
    }
    return {carried(base), 1};
}

// The carried picture for a display of that ratio and the scale it is drawn at;
// a picture with words in the player's language where it is carried in it.
std::pair<mokaru::platform::CarriedPicture, int> carriedForRatio(const char* name, qreal devicePixelRatio,
                                                                 qreal stageScale)
{
    const QString base = QLatin1String(name);
    const QString& language = mokaru::platform::shownLanguage();
    if (!language.isEmpty()) {
        auto translated = carriedAtScale(base + QLatin1Char('_') + language, devicePixelRatio, stageScale);
        if (!translated.first.isNull() && !isLayer(translated.first))
            return translated;
        auto english = carriedAtScale(base, devicePixelRatio, stageScale);
        if (!translated.first.isNull() && english.second == translated.second)
            return {overlaid(std::move(english.first), translated.first), translated.second};
        return english;
    }
    return carriedAtScale(base, devicePixelRatio, stageScale);
}

}  // namespace

namespace mokaru::tiles {

QImage windowPicture(const char* name) { return carried(QLatin1String(name)).whole(); }

int pictureScale(qreal devicePixelRatio, qreal stageScale)
{
    return devicePixelRatio > 1 || devicePixelRatio * stageScale >= 1.25 ? 2 : 1;
}

QImage windowPicture(const char* name, qreal devicePixelRatio, qreal stageScale)
{
    const auto [picture, scale] = carriedForRatio(name, devicePixelRatio, stageScale);
    QImage whole = picture.whole();
    whole.setDevicePixelRatio(scale);
    return whole;
}

const QImage& ShownPicture::forRatio(qreal devicePixelRatio, qreal stageScale) const
{
    const int scale = pictureScale(devicePixelRatio, stageScale);
    if (scale != scale_) {
        picture_ = windowPicture(name_.toLatin1().constData(), devicePixelRatio, stageScale);
        scale_ = scale;
    }
    return picture_;
}

// Either scale covers the same size, so the one at hand answers.
QSize ShownPicture::size(qreal devicePixelRatio) const
{
    const QImage& picture = picture_.isNull() ? forRatio(devicePixelRatio) : picture_;
    return picture.deviceIndependentSize().toSize();
}

std::vector<FramePiece> windowFrame(qreal devicePixelRatio, QRect board, qreal stageScale)
{
    const auto [leftPanel, scale] = carriedForRatio("panel_left_1024", devicePixelRatio, stageScale);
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
    frame.push_back({windowPicture("panel_right_1024", devicePixelRatio, stageScale), {768, 28}});
    frame.push_back({windowPicture("topbambooleft1024", devicePixelRatio, stageScale), {0, 0}});
    frame.push_back({windowPicture("topbambooright1024", devicePixelRatio, stageScale), {768, 0}});
    frame.push_back({windowPicture("botbambooleft1024", devicePixelRatio, stageScale), {0, 609}});
    frame.push_back({windowPicture("botbambooright1024", devicePixelRatio, stageScale), {768, 609}});
    return frame;
}

}  // namespace mokaru::tiles
