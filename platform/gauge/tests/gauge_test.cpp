// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gauge/gauge.h"

#include <QAccessible>
#include <QImage>
#include <gtest/gtest.h>

using namespace mokaru::platform;

TEST(Gauge, HoldsValuesOutsideTheRangeAtTheNearerEnd)
{
    Gauge gauge;
    // Both ends are given as well as values beyond them, so a limit that is off by one shows.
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
    // The border takes one pixel on each side, leaving 200 of the 202 columns; 25% of that fills
    // 50, columns 1 to 50.
    gauge.resize(202, 25);
    gauge.setColor(QColor(0x80, 0x00, 0x80));
    gauge.setValue(25);
    const QImage image = gauge.grab().toImage();
    // Columns 48 and 54 lie close on either side of the bar's end. All samples keep to row 3 and
    // away from the middle, where the centred text would change the colour.
    EXPECT_EQ(image.pixelColor(10, 3), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(48, 3), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(54, 3), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(190, 3), QColor(Qt::white));
}

TEST(Gauge, IsReadAsAValueFromZeroToAHundred)
{
    Gauge gauge;
    gauge.setAccessibleName(QStringLiteral("Unit 1 chance to kill"));
    gauge.setValue(37);
    // Constructing the gauge installed the factory that answers here. Qt owns the interface, so
    // the test must not delete it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&gauge);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::ProgressBar);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Unit 1 chance to kill"));
    EXPECT_EQ(read->text(QAccessible::Value), QStringLiteral("37%"));
    QAccessibleValueInterface* value = read->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 37);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    // The interface obtained earlier reads the gauge at each call, so it reports the new value,
    // held at 100.
    gauge.setValue(150);
    EXPECT_EQ(value->currentValue().toInt(), 100);
}
