// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/cloth.h"

#include "assets/art/raster.h"

#include <cmath>
#include <vector>

namespace mokaru::art {

namespace {

// Each thread of the weave is a little lighter or darker than its neighbours.
std::vector<double> threadShades(int count, Noise& noise)
{
    std::vector<double> shades(count);
    double drift = 0;
    for (double& shade : shades) {
        drift = 0.8 * drift + noise.range(-1.0, 1.0);
        shade = drift;
    }
    return shades;
}

}  // namespace

// At a larger scale the weave keeps one thread to a pixel, so it is finer
// rather than coarser, while the light falls across the board as at 1x.
QImage redCloth(int scale)
{
    Noise noise(1024);
    const int width = BoardWidth * scale;
    const int height = BoardHeight * scale;
    const std::vector<double> rows = threadShades(height, noise);
    const std::vector<double> columns = threadShades(width, noise);
    const QColor base(142, 24, 28);
    QImage cloth(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Warp shows on even pixels, weft on odd ones, as in a plain weave.
            const double thread = ((x + y) % 2 == 0 ? rows[y] : columns[x]) * 2.2;
            const double grain = noise.range(-3.0, 3.0);
            const double dx = (x / double(scale) - BoardWidth / 2.0) / (BoardWidth / 2.0);
            const double dy = (y / double(scale) - BoardHeight / 2.0) / (BoardHeight / 2.0);
            const double vignette = 1.0 - 0.16 * (dx * dx + dy * dy);
            const double light = (1.0 + (thread + grain) / 100.0) * vignette;
            cloth.setPixel(x, y, scaled(base, light).rgb());
        }
    }
    return cloth;
}

}  // namespace mokaru::art
