// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/wood.h"

#include "assets/art/raster.h"

#include <cmath>
#include <vector>

namespace mokaru::art {

// Paints wood as horizontal streaks: one random brightness for each row of grain, looked up
// through two sine waves so that the streaks bend. The grain is drawn at 1x before any pixel, so a
// seed gives the same streaks at each scale.
QImage lacquerWood(int width, int height, std::uint64_t seed, int scale)
{
    Noise noise(seed);
    const int span = height + 64;
    std::vector<double> grain(span);
    double drift = 0;
    for (double& g : grain) {
        // Each row keeps 0.7 of the one before, so neighbours blend into bands and the value stays
        // within 1 / (1 - 0.7), about 3.3 either way.
        drift = 0.7 * drift + noise.range(-1.0, 1.0);
        g = drift;
    }
    const double phase = noise.range(0, 6.28);
    const QColor dark(38, 20, 14);
    const QColor light(74, 40, 26);
    QImage wood(width * scale, height * scale, QImage::Format_RGB32);
    for (int deviceY = 0; deviceY < wood.height(); ++deviceY) {
        const double y = deviceY / double(scale);
        for (int deviceX = 0; deviceX < wood.width(); ++deviceX) {
            const double x = deviceX / double(scale);
            const double wobble = 9 * std::sin(x * 0.009 + phase + y * 0.02) + 4 * std::sin(x * 0.031 + phase * 2);
            // The wobble is at most 13 rows either way, so the 32 rows of margin at each end keep
            // the streaks from being flattened by the clamp.
            const int index = std::clamp(static_cast<int>(y + 32 + wobble), 0, span - 1);
            const double t = std::clamp(0.45 + grain[index] * 0.22 + noise.range(-0.04, 0.04), 0.0, 1.0);
            wood.setPixel(deviceX, deviceY, mix(dark, light, t).rgb());
        }
    }
    return wood;
}

}  // namespace mokaru::art
