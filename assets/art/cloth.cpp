// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/cloth.h"

#include "assets/art/raster.h"

#include <QColor>

#include <cmath>
#include <cstdint>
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

// Darker towards the edges, so the board's middle draws the eye.
double vignette(int x, int y, int scale)
{
    const double dx = (x / double(scale) - BoardWidth / 2.0) / (BoardWidth / 2.0);
    const double dy = (y / double(scale) - BoardHeight / 2.0) / (BoardHeight / 2.0);
    return 1.0 - 0.16 * (dx * dx + dy * dy);
}

// At a larger scale the weave keeps one thread to a pixel, so it is finer
// rather than coarser, while the light falls across the board as at 1x.
QImage plainWeave(int scale, QColor base, std::uint64_t seed)
{
    Noise noise(seed);
    const int width = BoardWidth * scale;
    const int height = BoardHeight * scale;
    const std::vector<double> rows = threadShades(height, noise);
    const std::vector<double> columns = threadShades(width, noise);
    QImage cloth(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Warp shows on even pixels, weft on odd ones, as in a plain weave.
            const double thread = ((x + y) % 2 == 0 ? rows[y] : columns[x]) * 2.2;
            const double grain = noise.range(-3.0, 3.0);
            const double light = (1.0 + (thread + grain) / 100.0) * vignette(x, y, scale);
            cloth.setPixel(x, y, scaled(base, light).rgb());
        }
    }
    return cloth;
}

}  // namespace

QImage redCloth(int scale) { return plainWeave(scale, QColor(142, 24, 28), 1024); }

QImage indigoCloth(int scale) { return plainWeave(scale, QColor(30, 44, 96), 2048); }

// Rush runs across the mat in rows two pixels high at 1x (drawn anew on the
// finer grid at 2x); the dark binding crosses it as bands at fixed places of
// the board, so both scales show the same mat.
QImage tatamiMat(int scale)
{
    Noise noise(4096);
    const int width = BoardWidth * scale;
    const int height = BoardHeight * scale;
    const std::vector<double> rows = threadShades(height, noise);
    const QColor rush(178, 166, 104);
    const QColor binding(40, 46, 40);
    constexpr int bands = 4;
    constexpr double bandWidth = 10.0;
    QImage mat(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Every second rush row is turned the other way and catches less light.
        const double turn = (y / scale) % 2 == 0 ? 1.0 : 0.93;
        for (int x = 0; x < width; ++x) {
            const double across = x / double(scale);
            const double place = std::fmod(across + BoardWidth / (2.0 * bands), BoardWidth / double(bands));
            const double grain = noise.range(-2.5, 2.5);
            const double light = (1.0 + (rows[y] * 2.5 + grain) / 100.0) * vignette(x, y, scale);
            const bool bound = place < bandWidth;
            // The binding's own weave, finer and darker, with a lit edge where it meets the rush.
            const QColor colour = bound ? scaled(binding, (place < 1.0 || place >= bandWidth - 1.0 ? 1.6 : 1.0) * light)
                                        : scaled(rush, turn * light);
            mat.setPixel(x, y, colour.rgb());
        }
    }
    return mat;
}

const std::vector<ClothDesign>& clothDesigns()
{
    static const std::vector<ClothDesign> designs = {
        {QStringLiteral("redcloth1024.png"), &redCloth},
        {QStringLiteral("indigocloth1024.png"), &indigoCloth},
        {QStringLiteral("tatami1024.png"), &tatamiMat},
    };
    return designs;
}

}  // namespace mokaru::art
