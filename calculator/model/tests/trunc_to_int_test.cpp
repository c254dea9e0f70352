// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/trunc_to_int.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mokaru::calculator;

TEST(TruncToInt, TruncatesTowardZero)
{
    EXPECT_EQ(TruncToInt(32.5), 32);
    EXPECT_EQ(TruncToInt(99.97), 99);
    // Rounding down would give -4; dropping the fraction gives -3.
    EXPECT_EQ(TruncToInt(-3.7), -3);
    EXPECT_EQ(TruncToInt(-0.0), 0);
}

TEST(TruncToInt, ValuesBeyondTheRangeGiveTheNearerEnd)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // The fraction alone lies beyond the range: without it the value is exactly the largest
    // integer.
    EXPECT_EQ(TruncToInt(2147483647.9), max);
    EXPECT_EQ(TruncToInt(3e9), max);
    EXPECT_EQ(TruncToInt(-2147483648.9), min);
    EXPECT_EQ(TruncToInt(-3e9), min);
    // Infinities stay infinite when truncated, so they are caught by the range comparisons, not by
    // the NaN check.
    EXPECT_EQ(TruncToInt(INFINITY), max);
    EXPECT_EQ(TruncToInt(-INFINITY), min);
}

TEST(TruncToInt, NotANumberGivesZero) { EXPECT_EQ(TruncToInt(std::nan("")), 0); }
