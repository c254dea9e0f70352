// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_lock.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

using namespace mokaru::platform;

namespace {

using namespace std::chrono_literals;

TEST(FileLock, IsHeldByOneHolderAtATimeAndTheOtherGetsAnErrorAfterItsWait)
{
    TempFolder folder;
    folder.write("hi_layout1.hi", "x");
    const std::string file = folder.file("hi_layout1.hi");
    {
        FileLockResult first = lockFile(file, 0ms);
        ASSERT_TRUE(first.lock);
        FileLockResult second = lockFile(file, 30ms);
        EXPECT_FALSE(second.lock);
        ASSERT_TRUE(second.error);
        EXPECT_EQ(second.error->text, FileInUseText);
        EXPECT_TRUE(std::filesystem::exists(file + ".lock"));
    }
    EXPECT_TRUE(lockFile(file, 0ms).lock) << "the first holder let go";
}

// A name that leaves no room for the lock file's stands for a folder that
// takes no new file, and works when run as root.
TEST(FileLock, FileWhoseLockFileCannotBeMadeIsLockedItself)
{
    TempFolder folder;
    const std::string name(252, 'h');
    folder.write(name, "x");
    FileLockResult first = lockFile(folder.file(name), 0ms);
    ASSERT_TRUE(first.lock);
    EXPECT_FALSE(lockFile(folder.file(name), 10ms).lock);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(FileLock, FileWithoutItsFolderCannotBeLocked)
{
    TempFolder folder;
    const FileLockResult result = lockFile(folder.file("nofolder/hi_layout1.hi"), 0ms);
    EXPECT_FALSE(result.lock);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->text, "Path not found");
}

// A network share without its lock service refuses every lock: only
// another holder may stop a write, so the lock is given without holding.
TEST(FileLock, AFileSystemThatRefusesLocksGivesTheLockAnyway)
{
    TempFolder folder;
    folder.write("hi_layout1.hi", "x");
    const auto refuse = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    const FileLockResult result = lockFile(folder.file("hi_layout1.hi"), 0ms, refuse);
    EXPECT_TRUE(result.lock);
    EXPECT_FALSE(result.error);
}

// Another player of a shared folder plants the lock file's name: no file is
// made where a link points, and a pipe or a link is never taken as the lock.
TEST(FileLock, ALockFileThatIsNotAPlainFileIsRefused)
{
    TempFolder folder;
    folder.write("hi_layout1.hi", "x");
    const std::string file = folder.file("hi_layout1.hi");
    std::filesystem::create_symlink(folder.file("elsewhere"), file + ".lock");
    const FileLockResult linked = lockFile(file, 0ms);
    EXPECT_FALSE(linked.lock);
    EXPECT_TRUE(linked.error);
    EXPECT_FALSE(std::filesystem::exists(folder.file("elsewhere")));
    std::filesystem::remove(file + ".lock");
    ASSERT_EQ(::mkfifo((file + ".lock").c_str(), 0600), 0);
    EXPECT_FALSE(lockFile(file, 0ms).lock);
}

}  // namespace
