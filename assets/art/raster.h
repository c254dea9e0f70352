// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

namespace mokaru::art {

// The game treats exactly this colour as "no pixel" in every tile set cell.
inline constexpr QRgb KeyColour = 0xffff00ffU;

// A transparent ARGB canvas that every picture is first painted on.
QImage newCanvas(int width, int height);

// Anti-aliased drawings must not leave pink blends at their edges once the key
// replaces transparency: each pixel is either fully the picture or fully the key.
// Edge pixels keep their own colour (alpha is divided out).
QImage keyed(const QImage& drawing, int alphaThreshold);

// Like keyed, but edge pixels are blended with the colour the drawing will lie on,
// so emblems keep smooth edges without any trace of the key colour.
QImage keyedOver(const QImage& drawing, QColor ground, int alphaThreshold);

// A key colour pixel would be invisible; nudge any accidental one.
QRgb avoidKey(QRgb colour);

// Plain 24-bit bottom-up Windows bitmap, the format the game loads.
void writeBmp24(const QImage& image, const QString& path);

// PNG through a temporary file and a rename.
void writePng(const QImage& image, const QString& path);

// The file name of a picture drawn at a scale above 1: "name@2x.png", as Qt names them.
QString scaledFileName(const QString& fileName, int scale);

// Texture noise with a fixed seed, so every run makes the same pixels.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 2685821657736338717ULL + 1) {}
    std::uint32_t next();
    double unit();  // [0, 1)
    double range(double low, double high);

private:
    std::uint64_t state_;
};

QColor mix(QColor a, QColor b, double t);
QColor scaled(QColor c, double factor);

}  // namespace mokaru::art
