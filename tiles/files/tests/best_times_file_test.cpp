// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/best_times_file.h"

#include "tiles/files/tests/best_times_bytes.h"
#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

// The data path is a plain prefix, so it must bring its own final separator.
TEST(HiscoresPath, PutsTheDataPathDirectlyBeforeTheName)
{
    EXPECT_EQ(hiscoresPath("", 7), "hi_layout7.hi");
    EXPECT_EQ(hiscoresPath("C:\\Games\\Tiles\\", 3), "C:\\Games\\Tiles\\hi_layout3.hi");
    // Without a final backslash the folder name and the file name run together, and the test holds
    // this as the expected result.
    EXPECT_EQ(hiscoresPath("C:\\Games\\Tiles", 3), "C:\\Games\\Tileshi_layout3.hi");
    EXPECT_EQ(hiscoresPath("data/", 16), "data/hi_layout16.hi");
}

// The separators are "xx" and two lines follow the 25th, so the test fails if reading depends on
// either.
TEST(ReadBestTimesFile, LoadsFiveEntriesAndIgnoresSeparatorsAndLaterLines)
{
    TempFolder folder;
    folder.write("hi_layout3.hi", fileOf(SampleTable, "xx") + "more\r\nlines\r\n");
    const BestTimesRead read = readBestTimesFile(folder.file("hi_layout3.hi"));
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.table[1].name, "Ieyasu");
    EXPECT_EQ(read.table[3].time, "00:50");
    EXPECT_EQ(read.table[5].seconds, "90");
}

// The file ends after two of the 25 lines. That is no error: the remaining texts of entry 1 and
// all of entry 5 come back empty.
TEST(ReadBestTimesFile, AShortFileGivesEmptyTexts)
{
    TempFolder folder;
    folder.write("hi_layout3.hi", "Ieyasu\r\n0\r\n");
    const BestTimesRead read = readBestTimesFile(folder.file("hi_layout3.hi"));
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.table[1].tiles, "0");
    EXPECT_EQ(read.table[1].time, "");
    EXPECT_EQ(read.table[5].name, "");
}

// Checks the exact bytes written first, and then that reading them gives the same table.
TEST(WriteBestTimesFile, Writes25CrLfLinesWithSeparatorsAndReadsBackTheSame)
{
    TempFolder folder;
    BestTimesTable table{};
    // The table counts from 1 and SampleTable from 0, hence the index i - 1.
    for (int i = 1; i <= BestTimesEntryCount; ++i) {
        const Row& row = SampleTable[i - 1];
        table[i] = {row.name, row.tiles, row.time, row.seconds};
    }
    // An empty name must still take up a line; if it were dropped, every later text would move up
    // by one.
    table[2].name = "";
    const std::string path = folder.file("hi_layout3.hi");
    // The file being replaced has other separators and a 26th line, so anything left over from it
    // would show in the comparison of bytes.
    folder.write("hi_layout3.hi", fileOf(SampleTable, "==") + "extra line 26\r\n");

    ASSERT_FALSE(writeBestTimesFile(path, table));
    EXPECT_EQ(folder.read("hi_layout3.hi"),
              fileOf({SampleTable[0], {"", "0", "03:20", "200"}, SampleTable[2], SampleTable[3], SampleTable[4]}));
    const BestTimesRead read = readBestTimesFile(path);
    ASSERT_FALSE(read.error);
    for (int i = 1; i <= BestTimesEntryCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(read.table[i].name, table[i].name);
        EXPECT_EQ(read.table[i].tiles, table[i].tiles);
        EXPECT_EQ(read.table[i].time, table[i].time);
        EXPECT_EQ(read.table[i].seconds, table[i].seconds);
    }
}

// Uses one folder with a file for layout 9 and none for layout 10, to see both outcomes through
// the same data path.
TEST(Readleadingentry, ReadsTheFirstRecordOrReportsTheFailure)
{
    TempFolder folder;
    folder.write("hi_layout9.hi", fileOf(SampleTable));
    const LeadingEntry leading = readleadingentry(folder.prefix(), 9);
    EXPECT_FALSE(leading.error);
    EXPECT_EQ(leading.entry.name, "Ieyasu");
    EXPECT_EQ(leading.entry.tiles, "0");
    EXPECT_EQ(leading.entry.time, "01:40");

    const LeadingEntry missing = readleadingentry(folder.prefix(), 10);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->text, "File not found");
}

// The viewer reads every table of the data folder, whatever stands under its name.
TEST(Readleadingentry, ReportsAFolderOrAnUnreadableFileAndReadsAnEmptyOneAsEmpty)
{
    TempFolder folder;
    // A folder bearing the name of a best-times file must be reported as denied access, not as
    // missing or empty.
    std::filesystem::create_directory(folder.path() / "hi_layout1.hi");
    folder.write("hi_layout2.hi", "");
    // Cut off within the second line and without a final line end; the name before it must still
    // be read.
    folder.write("hi_layout3.hi", "Oda\r\n4");
    folder.write("hi_layout4.hi", fileOf(SampleTable));
    // The file holds a full table, so a name in the result would mean that it had been read after
    // all.
    std::filesystem::permissions(folder.path() / "hi_layout4.hi", std::filesystem::perms::none);
    // Each case names its layout, the error text and the leading name; a case with an error
    // expects the name to be empty too.
    const struct {
        int layout;
        const char* error;  // none when empty
        const char* name;
        bool permissionBased;
    } cases[] = {
        {1, "File access denied", "", false},
        {2, "", "", false},
        {3, "", "Oda", false},
        {4, "File access denied", "", true},  // root reads any file
    };
    for (const auto& c : cases) {
        // Removed permissions do not stop root, so the case proves nothing there and is passed
        // over.
        if (c.permissionBased && ::geteuid() == 0)
            continue;
        const LeadingEntry leading = readleadingentry(folder.prefix(), c.layout);
        EXPECT_EQ(leading.error ? leading.error->text : "", c.error) << "layout " << c.layout;
        EXPECT_EQ(leading.entry.name, c.name) << "layout " << c.layout;
    }
}

}  // namespace
