// SPDX-License-Identifier: GPL-3.0-or-later

// Files in a folder that the players of a group share: every player replaces
// a table with a file of their own, and nobody ever writes one in place.

#include "platform/text_file/text_file.h"

#include "platform/text_file/testing/other_player.h"
#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mokaru::platform;

namespace {

using Lines = std::vector<std::string>;

const std::string OldTable = "Hanako\r\n118\r\n00:25\r\n25\r\n--\r\n";

// In memory where the system has one: the syncs of many writes would make up
// nearly all of the run time, and nothing checked here depends on them.
std::filesystem::path fastFolder()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct stat statusOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

std::string contentOf(int fd)
{
    std::string content;
    char buffer[256];
    ssize_t count = 0;
    while ((count = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(content.size()))) > 0)
        content.append(buffer, static_cast<std::size_t>(count));
    return content;
}

std::string writeAndSay(const std::string& path, const Lines& lines)
{
    const auto error = writeTextFile(path, lines);
    return error ? error->text : std::string();
}

class GroupSharedFolder : public ::testing::Test {
protected:
    // A folder writable by the group, as a shared data folder is set up, and
    // in it the first player's table, which the group may write.
    void SetUp() override
    {
        if (const std::string why = whyNoOtherPlayers(); !why.empty())
            GTEST_SKIP() << why;
        ASSERT_EQ(::chown(folder.path().c_str(), 0, SharedGroup), 0);
        ASSERT_EQ(::chmod(folder.path().c_str(), 0775), 0);
        folder.write("hi_layout1.hi", OldTable);
        ASSERT_EQ(::chown(table.c_str(), FirstPlayer.user, SharedGroup), 0);
        ASSERT_EQ(::chmod(table.c_str(), 0664), 0);
    }

    long filesInFolder() const { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); }

    TempFolder folder{fastFolder()};
    std::string table = folder.file("hi_layout1.hi");
};

// A kill at any moment of a write then leaves the old table whole: it is
// never changed, and the new one takes its name in one step.
TEST_F(GroupSharedFolder, ASecondPlayerReplacesTheTableByANewFileOfTheSameGroupAndMode)
{
    const struct stat before = statusOf(table);
    const int oldTable = ::open(table.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(oldTable, 0);

    EXPECT_EQ(asPlayer(SecondPlayer, [&] { return writeAndSay(table, {"Taro", "100"}); }), "");
    EXPECT_EQ(folder.read("hi_layout1.hi"), "Taro\r\n100\r\n");
    const struct stat after = statusOf(table);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
    EXPECT_EQ(contentOf(oldTable), OldTable) << "the old table changed before it was replaced";
    ::close(oldTable);
    EXPECT_EQ(after.st_uid, SecondPlayer.user);
    EXPECT_EQ(after.st_gid, SharedGroup);
    EXPECT_EQ(after.st_mode & 07777, 0664U);

    EXPECT_EQ(asPlayer(FirstPlayer, [&] { return writeAndSay(table, {"Hanako"}); }), "")
        << "the group may write the table after the second player's write";
    EXPECT_EQ(folder.read("hi_layout1.hi"), "Hanako\r\n");
    EXPECT_EQ(filesInFolder(), 1);
}

// A file size limit stands for a disk that takes a few bytes and then no more.
TEST_F(GroupSharedFolder, AWriteCutShortByAFullDiskLeavesTheOldTableWhole)
{
    for (const Player& writer : {FirstPlayer, SecondPlayer}) {
        SCOPED_TRACE(writer.user == FirstPlayer.user ? "the table's owner" : "another player of the group");
        const std::string said = asPlayer(writer, [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit eightBytes{8, 8};
            ::setrlimit(RLIMIT_FSIZE, &eightBytes);
            return writeAndSay(table, {"Tokugawa Ieyasu", "0", "00:10", "10", "--"});
        });
        EXPECT_EQ(said, "Disk full");
        EXPECT_EQ(folder.read("hi_layout1.hi"), OldTable);
        EXPECT_EQ(filesInFolder(), 1) << "the temporary file stayed";
    }
}

TEST_F(GroupSharedFolder, ReadersNeverSeeAPartOfATableWhileAnotherPlayerWritesIt)
{
    const Lines first(25, "Hanako");
    const Lines second(25, "Taro");
    ASSERT_FALSE(writeTextFile(table, first));
    const std::string stop = folder.file("stop");

    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        int reads = 0;
        int spoiled = 0;
        while (::access(stop.c_str(), F_OK) != 0) {
            const TextFileLines read = readTextFile(table, 25);
            spoiled += read.error || (read.lines != first && read.lines != second) ? 1 : 0;
            ++reads;
        }
        const int counts[] = {reads, spoiled};
        ::_exit(::write(answer[1], counts, sizeof counts) == sizeof counts ? 0 : 1);
    }
    const std::string said = asPlayer(SecondPlayer, [&] {
        for (int i = 0; i < 400; ++i) {
            if (auto error = writeTextFile(table, i % 2 == 0 ? second : first))
                return error->text;
        }
        return std::string();
    });
    folder.write("stop", "");
    int counts[2] = {0, 0};
    ASSERT_EQ(::read(answer[0], counts, sizeof counts), static_cast<ssize_t>(sizeof counts));
    ::waitpid(reader, nullptr, 0);
    ::close(answer[0]);
    ::close(answer[1]);
    EXPECT_EQ(said, "");
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(counts[1], 0) << "of " << counts[0] << " reads";
}

// Such a folder can take no temporary file: the table is not written at all
// rather than in place.
TEST_F(GroupSharedFolder, AFolderThatTakesNoNewFileTakesNoWrite)
{
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    EXPECT_EQ(asPlayer(SecondPlayer, [&] { return writeAndSay(table, {"Taro"}); }), "File access denied");
    EXPECT_EQ(folder.read("hi_layout1.hi"), OldTable);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0775), 0);
}

}  // namespace
