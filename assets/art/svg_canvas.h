// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPaintDevice>

#include <memory>

namespace mokaru::art {

class SvgPaintEngine;

// A paint device that writes what is painted on it as an SVG document, so that
// a drawing made for the raster pictures also gives their scalable twin. It
// takes what the art draws: paths, rectangles, ellipses and polygons filled
// with a colour or a linear or radial gradient and outlined with a pen, under
// any transform, and pictures as embedded PNG. Clipping and composition modes
// are not written; nothing of the art uses them.
class SvgCanvas final : public QPaintDevice {
public:
    SvgCanvas(int width, int height);
    ~SvgCanvas() override;
    SvgCanvas(const SvgCanvas&) = delete;
    SvgCanvas& operator=(const SvgCanvas&) = delete;
    SvgCanvas(SvgCanvas&&) = delete;
    SvgCanvas& operator=(SvgCanvas&&) = delete;

    // Shown at this size in pixels; the drawing's own coordinates stay the
    // view box, so a 256-pixel drawing can be a 16-pixel symbolic icon.
    void setDisplaySize(int width, int height);

    QPaintEngine* paintEngine() const override;
    // The whole document, once the painter has ended.
    QByteArray document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_;
    int height_;
    int displayWidth_;
    int displayHeight_;
    std::unique_ptr<SvgPaintEngine> engine_;
};

}  // namespace mokaru::art
