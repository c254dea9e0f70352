#include "text_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

TEST(ReadTextFile, GivesTheAskedNumberOfLines)
{
    TempFolder folder;
    folder.write("f.txt", "one\r\ntwo\r\nthree\r\nfour\r\n");
    const auto read = readTextFile(folder.file("f.txt"), 3);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.lines, (Lines{"one", "two", "three"}));

    const auto longer = readTextFile(folder.file("f.txt"), 6);
    EXPECT_EQ(longer.lines, (Lines{"one", "two", "three", "four", "", ""}));
}

TEST(ReadTextFile, ReportsFailuresWithTheLibraryTexts)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    folder.write("plain", "x");

    struct Case {
        std::string path;
        const char* text;
    } const cases[] = {
        {folder.file("missing.hi"), "File not found"},
        {folder.file("nofolder/missing.hi"), "Path not found"},
        {folder.file("plain/missing.hi"), "Path not found"},
        {folder.file("sub"), "File access denied"},
        {"", "File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto read = readTextFile(c.path, 2);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->text, c.text);
        EXPECT_EQ(read.lines, (Lines{"", ""}));
    }
    EXPECT_TRUE(readTextFile(folder.file("missing.hi"), 1).error->fileNotFound());
    EXPECT_FALSE(readTextFile(folder.file("nofolder/x"), 1).error->fileNotFound());
}

TEST(WriteTextFile, EndsEveryLineInCrLf)
{
    TempFolder folder;
    EXPECT_FALSE(writeTextFile(folder.file("out.hi"), {"name", "", "caf\xe9"}));
    EXPECT_EQ(folder.read("out.hi"), "name\r\n\r\ncaf\xe9\r\n");
}

TEST(WriteTextFile, ReplacesTheOldFileAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    folder.write("out.hi", "a much longer old content\r\nwith lines\r\n");
    std::filesystem::permissions(folder.path() / "out.hi", std::filesystem::perms(0640));
    EXPECT_FALSE(writeTextFile(folder.file("out.hi"), {"new"}));
    EXPECT_EQ(folder.read("out.hi"), "new\r\n");
    EXPECT_EQ(std::filesystem::status(folder.path() / "out.hi").permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(WriteTextFile, WritesThroughASymbolicLinkToItsTarget)
{
    TempFolder folder;
    folder.write("real.hi", "old\r\n");
    std::filesystem::create_symlink(folder.path() / "real.hi", folder.path() / "link.hi");
    EXPECT_FALSE(writeTextFile(folder.file("link.hi"), {"new"}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.hi"));
    EXPECT_EQ(folder.read("real.hi"), "new\r\n");
}

TEST(WriteTextFile, AFailedWriteReportsTheLibraryTextAndLeavesTheOldFile)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    const auto intoMissingFolder = writeTextFile(folder.file("nofolder/out.hi"), {"x"});
    ASSERT_TRUE(intoMissingFolder);
    EXPECT_EQ(intoMissingFolder->text, "Path not found");

    const auto overAFolder = writeTextFile(folder.file("sub"), {"x"});
    ASSERT_TRUE(overAFolder);
    EXPECT_EQ(overAFolder->text, "File access denied");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "sub"));
}

} // namespace
