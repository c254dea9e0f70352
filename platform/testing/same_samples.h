// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A comparison for tests that says where two sample buffers part: the first
// sample that differs, both values there, and how many differ, instead of a
// bare "false". Use as EXPECT_TRUE(sameSamples(rendered, reference)).

#include <gtest/gtest.h>

#include <cstddef>

namespace mokaru::platform {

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
