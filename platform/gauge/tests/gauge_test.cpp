#include "gauge.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(Gauge, HoldsValuesOutsideTheRangeAtTheNearerEnd)
{
    Gauge gauge;
    const std::pair<int, int> cases[] = {{37, 37}, {-5, 0}, {0, 0}, {100, 100}, {150, 100}};
    for (const auto& [given, held] : cases) {
        gauge.setValue(given);
        EXPECT_EQ(gauge.value(), held) << given;
        EXPECT_EQ(gauge.text(), QString::number(held) + "%") << given;
    }
}

TEST(Gauge, FillsItsShareOfTheWidthInItsColourOverWhite)
{
    Gauge gauge;
    gauge.resize(202, 25);
    gauge.setColor(QColor(0x80, 0x00, 0x80));
    gauge.setValue(25);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 3), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(48, 3), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(54, 3), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(190, 3), QColor(Qt::white));
}
