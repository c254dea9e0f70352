// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gauge/gauge.h"

#include <QAccessible>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

using namespace mokaru::platform;

// Drives a gauge through its public setters and checks what comes out: the held number and its
// text, the painted pixels, and the interface a screen reader queries. The painting tests use
// grab(), which runs paintEvent into an image without showing a window, so size, palette, colour
// and value must be set before it.
TEST(Gauge, HoldsValuesOutsideTheRangeAtTheNearerEnd)
{
    Gauge gauge;
    // One gauge takes the cases in turn, so 0 after -5 and 150 after 100 also cover a held value
    // that does not change.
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
    // A width of 202 less the outline leaves 200, so 25 per cent fills 50 pixels, columns 1 to 50;
    // 48 and 54 lie on either side of that edge.
    EXPECT_EQ(image.pixelColor(48, 3), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(54, 3), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(190, 3), QColor(Qt::white));
}

// On a dark desktop the empty part is the palette's dark field, with its
// light text, rather than a white strip.
TEST(Gauge, TakesItsGroundAndTextFromThePalette)
{
    Gauge gauge;
    QPalette dark = gauge.palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 34));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(200, 200, 200));
    gauge.setPalette(dark);
    gauge.resize(202, 25);
    gauge.setColor(QColor(0x80, 0x00, 0x80));
    gauge.setValue(10);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 3), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(190, 3), QColor(30, 30, 34));
    EXPECT_EQ(image.pixelColor(0, 12), QColor(200, 200, 200)) << "the outline";
    // The percentage in the middle lies over the empty part, in the palette's text colour.
    int lightInk = 0;
    // At 10 per cent the bar ends at column 20, so the white pass of the text, clipped to the bar,
    // must leave no pixel here.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 80; x < 122; ++x) {
            lightInk += image.pixelColor(x, y) == QColor(230, 230, 230) ? 1 : 0;
            ASSERT_NE(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
    // Smoothed glyph edges blend with the ground, so only fully covered pixels match the text
    // colour exactly.
    EXPECT_GT(lightInk, 10);
}

TEST(Gauge, IsReadAsAValueFromZeroToAHundred)
{
    Gauge gauge;
    gauge.setAccessibleName(QStringLiteral("Unit 1 chance to kill"));
    gauge.setValue(37);
    // Gauge's constructor has installed the factory by now; Qt keeps ownership of the interface.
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
    gauge.setValue(150);
    EXPECT_EQ(value->currentValue().toInt(), 100);
}
