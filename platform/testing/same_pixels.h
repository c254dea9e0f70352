// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A comparison for tests that says where two pictures part: the first pixel
// that differs, both colours there, and how many differ, instead of a bare
// "false". Use as EXPECT_TRUE(samePixels(shown, expected)); sample buffers
// have the same in same_samples.h.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace mokaru::platform {

inline std::string rgbText(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0')).toStdString();
}

// Equal as QImage's == finds them; the message names the first differing
// pixel, row by row, and the count.
inline ::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "the sizes differ: " << actual.width() << " x " << actual.height()
                                             << " against " << expected.width() << " x " << expected.height();
    long long differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
    if (differing == 0)
        return ::testing::AssertionFailure() << "the pixels agree but the pictures differ (format " << actual.format()
                                             << " against " << expected.format() << ")";
    return ::testing::AssertionFailure() << differing << " of " << qint64{actual.width()} * actual.height()
                                         << " pixels differ, the first at (" << firstX << ", " << firstY
                                         << "): " << rgbText(actual.pixel(firstX, firstY)) << " against "
                                         << rgbText(expected.pixel(firstX, firstY));
}

}  // namespace mokaru::platform
