// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pie/pie.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace mokaru::platform;

// A 60-degree wedge around nine o'clock: filled to the left of the centre, nowhere else.
TEST(Pie, DrawsTheWedgeCounterClockwiseFromThreeOClock)
{
    Pie pie;
    pie.resize(71, 65);
    pie.setColor(Qt::red);
    pie.setAngles(150, 210);
    const QImage image = pie.grab().toImage();
    const QPoint centre(35, 32);
    EXPECT_EQ(image.pixelColor(centre + QPoint(-20, 0)), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(centre + QPoint(20, 0)), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(centre + QPoint(0, -20)), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(centre + QPoint(0, 20)), QColor(Qt::red));
}

TEST(Pie, OutlinesTheWedgeInBlack)
{
    Pie pie;
    pie.resize(71, 65);
    pie.setColor(Qt::red);
    pie.setAngles(150, 210);
    const QImage image = pie.grab().toImage();
    // The leftmost point of the ellipse lies on the wedge's curved edge; antialiasing
    // blends the outline with the fill, so it is dark rather than exactly black.
    EXPECT_LT(image.pixelColor(0, 32).lightness(), 64);
}
