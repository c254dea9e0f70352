// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/window_picture.h"

#include "platform/carried_picture/carried_picture.h"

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
    return {png.size(), {{png, QPoint(0, 0)}}};
}

// The carried picture for a display of that ratio and the scale it is drawn at.
std::pair<mokaru::platform::CarriedPicture, int> carriedForRatio(const char* name, qreal devicePixelRatio,
                                                                 qreal stageScale)
{
    const QString base = QLatin1String(name);
    if (mokaru::tiles::pictureScale(devicePixelRatio, stageScale) == 2) {
        mokaru::platform::CarriedPicture sharp = carried(base + QStringLiteral("@2x"));
        if (!sharp.isNull())
            return {std::move(sharp), 2};
    }
    return {carried(base), 1};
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
