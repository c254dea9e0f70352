// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/text_file.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mokaru::platform;

namespace {

std::vector<std::string> readLines(std::string_view content, int count)
{
    TextLineReader reader(content);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back(reader.readLine());
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLineReader, CrEndsALineAndOneFollowingLfIsSkipped)
{
    // The CR after b ends its line although no LF follows. The second of the two CR LF pairs after
    // c gives the empty line, and d is returned although nothing ends it.
    EXPECT_EQ(readLines("a\r\nb\rc\r\n\r\nd", 5), (Lines{"a", "b", "c", "", "d"}));
}

TEST(TextLineReader, LfAloneDoesNotEndALine)
{
    EXPECT_EQ(readLines("one\ntwo\nthree\n", 2), (Lines{"one\ntwo\nthree\n", ""}));
}

// The second LF is ordinary text and opens the next line.
TEST(TextLineReader, OnlyOneLfAfterCrIsSkipped) { EXPECT_EQ(readLines("a\r\n\nb\r", 2), (Lines{"a", "\nb"})); }

TEST(TextLineReader, ByteTwentySixEndsTheContent)
{
    // The literal is split after \x1a because a hex escape takes in every hex digit that follows,
    // and the c would become part of it.
    EXPECT_EQ(readLines(std::string_view("a\r\nb\x1a"
                                         "c\r\nd\r\n"),
                        3),
              (Lines{"a", "b", ""}));
}

TEST(TextLineReader, ReadingPastTheEndGivesEmptyLines)
{
    EXPECT_EQ(readLines("", 2), (Lines{"", ""}));
    EXPECT_EQ(readLines("last\r\n", 3), (Lines{"last", "", ""}));
}

TEST(TextLineReader, BytesAreKeptAsTheyAre)
{
    const std::string bytes = "caf\xe9 \xc3\xa9\t \r\n";
    EXPECT_EQ(readLines(bytes, 1), (Lines{"caf\xe9 \xc3\xa9\t "}));
}

}  // namespace
