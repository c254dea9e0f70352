// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/utf8_text.h"

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

TEST(Utf8Text, RecognisesWellFormedUtf8Only)
{
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("Jos\xc3\xa9 \xe5\xae\x88 \xf0\x9f\x8e\xb4"));
    EXPECT_FALSE(isValidUtf8("Jos\xe9"));           // Windows-1252
    EXPECT_FALSE(isValidUtf8("\xc3"));              // cut short
    EXPECT_FALSE(isValidUtf8("\xc0\xaf"));          // overlong
    EXPECT_FALSE(isValidUtf8("\xed\xa0\x80"));      // surrogate
    EXPECT_FALSE(isValidUtf8("\xf4\x90\x80\x80"));  // beyond U+10FFFF
}

TEST(Utf8Text, CutsAfterCharactersNotInsideOne)
{
    EXPECT_EQ(firstCharacters("abcdefghijklmn", 12), "abcdefghijkl");
    EXPECT_EQ(firstCharacters("short", 12), "short");
    // Twelve two-byte characters and one more: the cut keeps 24 bytes.
    std::string accented;
    for (int i = 0; i < 13; ++i)
        accented += "\xc3\xa9";
    EXPECT_EQ(firstCharacters(accented, 12), accented.substr(0, 24));
    // Not UTF-8: one character per byte.
    EXPECT_EQ(firstCharacters("\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9", 12), std::string(12, '\xe9'));
}

}  // namespace
