#pragma once

// Comparisons for tests that say where two pictures or two sample buffers
// part: the first pixel or sample that differs, both values there, and how
// many differ, instead of a bare "false". Use as
//   EXPECT_TRUE(samePixels(shown, expected));
//   EXPECT_TRUE(sameSamples(rendered, reference));

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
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

// Two buffers of samples (any container of numbers with size() and []).
template <typename Samples>
::testing::AssertionResult sameSamples(const Samples& actual, const Samples& expected)
{
    std::size_t differing = 0;
    std::size_t first = 0;
    const std::size_t common = actual.size() < expected.size() ? actual.size() : expected.size();
    for (std::size_t i = 0; i < common; ++i)
        if (!(actual[i] == expected[i]) && differing++ == 0)
            first = i;
    if (differing == 0 && actual.size() == expected.size())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    if (actual.size() != expected.size())
        failure << "the lengths differ: " << actual.size() << " against " << expected.size() << " samples; ";
    if (differing > 0)
        failure << differing << " of the first " << common << " samples differ, the first at " << first << ": "
                << +actual[first] << " against " << +expected[first];
    return failure;
}

}  // namespace mokaru::platform
