// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/decimal_integer.h"

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

// Checks the conversion against a table of texts, where an empty optional marks a refusal, and
// checks the wording of the message.
struct Conversion {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(DecimalToInt32, TakesSignAndDigitsOnly)
{
    // The 32-bit limits stand beside their neighbours one step outside. The minimum is written as
    // a subtraction because 2147483648 does not fit a 32-bit int before the minus applies.
    const Conversion cases[] = {
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-3599", -3599},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1.0", std::nullopt},
        {"$1F", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
    };
    // The quoted text names the failing row and makes a leading or trailing space visible.
    for (const auto& c : cases)
        EXPECT_EQ(decimalToInt32(c.text), c.value) << '"' << c.text << '"';
}

TEST(DecimalToInt32, MessageQuotesTheText)
{
    EXPECT_EQ(notAnIntegerText("12a"), "'12a' is not a valid integer value");
    EXPECT_EQ(notAnIntegerText(""), "'' is not a valid integer value");
}

}  // namespace
