// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/bamboo.h"

#include "assets/art/raster.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace mokaru::art {

namespace {

// Light across the round pole: dark at the rims, a highlight above the middle.
QColor acrossPole(double v)
{
    const QColor rim(46, 70, 22);
    const QColor body(126, 150, 58);
    const QColor shine(206, 212, 128);
    const double highlight = std::exp(-std::pow((v - 0.32) / 0.13, 2));
    const double roundness = std::sin(v * 3.14159);
    return mix(mix(rim, body, std::pow(roundness, 0.7)), shine, highlight * 0.75);
}

// A node is a raised ring: a shadowed groove, a bright ridge, and the culm
// swelling a little on either side. The distance d from the node is in 1x
// pixels; the groove and the ridge are two of them wide at every scale.
double nodeShade(double d)
{
    const double band = std::floor(d);
    if (band == -2 || band == -1)
        return 0.58;
    if (band == 0 || band == 1)
        return 1.30;
    if (band == 2)
        return 0.80;
    if (std::abs(band) <= 12)
        return 0.92 + 0.08 * std::abs(d) / 12.0;
    return 1.0;
}

std::vector<int> nodePlaces(int width, Noise& noise)
{
    std::vector<int> nodes;
    double x = noise.range(60, 140);
    while (x < width - 20) {
        nodes.push_back(static_cast<int>(x));
        x += noise.range(150, 230);
    }
    return nodes;
}

}  // namespace

QImage bambooPole(int width, std::uint64_t seed, int scale)
{
    Noise noise(seed);
    const std::vector<int> nodes = nodePlaces(width, noise);
    const int height = BambooHeight * scale;
    std::vector<double> streaks(height);
    for (double& s : streaks)
        s = noise.range(-0.05, 0.05);
    QImage pole(width * scale, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const double v = (y + 0.5) / height;
        for (int x = 0; x < pole.width(); ++x) {
            double light = 1.0 + streaks[y] + noise.range(-0.02, 0.02);
            for (int node : nodes)
                light *= nodeShade(x / double(scale) - node);
            pole.setPixel(x, y, scaled(acrossPole(v), light).rgb());
        }
    }
    return pole;
}

}  // namespace mokaru::art
