// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_text_qt.h"

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

TEST(FileTextQt, DecodesUtf8WhenValidAndWindows1252Otherwise)
{
    EXPECT_EQ(fileTextToQString("Jos\xc3\xa9"), QString::fromUtf8("Jos\xc3\xa9"));
    // These three bytes form one valid UTF-8 sequence and so one character; read as Windows-1252
    // they would give three.
    EXPECT_EQ(fileTextToQString("\xe5\xae\x88"), QString(QChar(0x5B88)));
    // 0xE9 is é and 0x80 the euro sign in Windows-1252.
    EXPECT_EQ(fileTextToQString("Jos\xe9 \x80"), QString::fromUtf8("Jos\xc3\xa9 \xe2\x82\xac"));
    EXPECT_EQ(fileTextToQString(""), QString());
}

TEST(FileTextQt, TypedTextIsKeptAsUtf8)
{
    EXPECT_EQ(qStringToFileText(QString::fromUtf8("Ch\xc3\xb4s\xc3\xb4kabe")), "Ch\xc3\xb4s\xc3\xb4kabe");
    // Angle brackets survive the round trip as they are, so text that looks like markup is neither
    // escaped nor interpreted on the way.
    EXPECT_EQ(fileTextToQString(qStringToFileText(QStringLiteral("<b>x</b>"))), QStringLiteral("<b>x</b>"));
}

}  // namespace
