// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/config_edit.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

using namespace mokaru::tiles;

namespace {

// Hand-edited files as players leave them: every line end the reader knows,
// LF alone inside a line, a value that reads as off without being "0",
// no end on the last line, a Ctrl-Z with bytes after it, lines beyond ten.
const struct {
    const char* name;
    std::string bytes;
    bool tenLines;  // false: the file lacks lines, which a write adds
} HandEdited[] = {
    {"CR LF", "MokaruTiles settings\r\n\r\n\r\nHanzo\r\n\r\n\r\n1\r\n\r\n\r\ndata/\r\n", true},
    {"CR alone and mixed", "head\rtwo\r\nthree\rKenshin\r\n5\r6\rno\r\n8\r9\rscores/\rline 11\r\n", true},
    {"LF inside a line", "a\nb\r\n\r\n\r\nOkuni\r\n\r\n\r\n 1\r\n\r\n\r\n\r\n", true},
    {"no end on the last line", "1\r\n2\r\n3\r\nMasako\r\n5\r\n6\r\n0\r\n8\r\n9\r\nhi/", true},
    {"Ctrl-Z and bytes after it", "x\r\n\r\n\r\nName\r\n\r\n\r\n1\r\n\r\n\r\n\r\n\x1a\x01\xff garbage\r\n", true},
    {"short, cut by a Ctrl-Z", "one\r\ntwo\x1atail", false},
    {"empty", "", false},
};

Configuration valuesOf(const std::string& bytes)
{
    mokaru::platform::TempFolder folder;
    folder.write(ConfigFileName, bytes);
    return readconfiguration(folder.file(ConfigFileName)).values;
}

TEST(ConfigurationEdit, NothingChangedLeavesEveryByte)
{
    for (const auto& file : HandEdited) {
        SCOPED_TRACE(file.name);
        const Configuration read = valuesOf(file.bytes);
        const std::string written = editedConfiguration(file.bytes, read);
        if (file.tenLines) {
            EXPECT_EQ(written, file.bytes);
            continue;
        }
        // A file of fewer lines gains those it lacks, before any Ctrl-Z, and reads as before.
        const Configuration back = valuesOf(written);
        EXPECT_EQ(back.playerName, read.playerName);
        EXPECT_EQ(back.musicAtStart, read.musicAtStart);
        EXPECT_EQ(back.dataPath, read.dataPath);
    }
}

// Each changed value lands on its line; everything else, Ctrl-Z and what
// follows it included, is as it was, and the file reads back the new values.
TEST(ConfigurationEdit, ChangedValuesReplaceOnlyTheirOwnText)
{
    for (const auto& file : HandEdited) {
        SCOPED_TRACE(file.name);
        const Configuration changed{"Tomoe", !valuesOf(file.bytes).musicAtStart, "other/"};
        const std::string written = editedConfiguration(file.bytes, changed);
        const Configuration back = valuesOf(written);
        EXPECT_EQ(back.playerName, "Tomoe");
        EXPECT_EQ(back.musicAtStart, changed.musicAtStart);
        EXPECT_EQ(back.dataPath, "other/");
        // Putting the old values back gives the old bytes, where the file had its ten lines.
        const Configuration old = valuesOf(file.bytes);
        const std::string restored = editedConfiguration(written, old);
        EXPECT_EQ(valuesOf(restored).playerName, old.playerName);
        const std::size_t ctrlZ = file.bytes.find('\x1a');
        if (ctrlZ != std::string::npos) {
            EXPECT_EQ(written.substr(written.find('\x1a')), file.bytes.substr(ctrlZ)) << "the bytes after Ctrl-Z";
        }
    }
    EXPECT_EQ(editedConfiguration("head\rtwo\r\nthree\rKenshin\r\n5\r6\rno\r\n8\r9\rscores/\rline 11\r\n",
                                  {"Tomoe", true, "other/"}),
              "head\rtwo\r\nthree\rTomoe\r\n5\r6\r1\r\n8\r9\rother/\rline 11\r\n");
    EXPECT_EQ(editedConfiguration("", {"Tomoe", true, ""}), "\r\n\r\n\r\nTomoe\r\n\r\n\r\n1\r\n\r\n\r\n\r\n");
    // Music stays off, and so its missing line stays empty, which reads as off.
    EXPECT_EQ(editedConfiguration("one\r\ntwo\x1atail", {"N", false, "d/"}),
              "one\r\ntwo\r\n\r\nN\r\n\r\n\r\n\r\n\r\n\r\nd/\r\n\x1atail");
}

TEST(ConfigurationEdit, TheFileIsReplacedWholeAndAMissingOneIsMade)
{
    mokaru::platform::TempFolder folder;
    const std::string path = folder.file(ConfigFileName);
    ASSERT_FALSE(writeconfiguration(path, {"Hanzo", true, "data/"}));
    EXPECT_EQ(folder.read(ConfigFileName), "\r\n\r\n\r\nHanzo\r\n\r\n\r\n1\r\n\r\n\r\ndata/\r\n");
    folder.write(ConfigFileName, HandEdited[1].bytes);
    ASSERT_FALSE(writeconfiguration(path, valuesOf(HandEdited[1].bytes)));
    EXPECT_EQ(folder.read(ConfigFileName), HandEdited[1].bytes);
}

}  // namespace
