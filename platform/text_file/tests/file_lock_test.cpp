// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_lock.h"

#include "platform/text_file/text_file.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include <sys/file.h>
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
// made where a link points, and the file itself is locked instead, so that
// rankings go on.
TEST(FileLock, ALockNameThatIsNotAPlainFileFallsBackToLockingTheFileItself)
{
    const struct {
        const char* name;
        std::function<void(const std::string& lockName)> plant;
    } cases[] = {
        {"link to nowhere",
         [](const std::string& lockName) { std::filesystem::create_symlink(lockName + "-target", lockName); }},
        {"link to a device",
         [](const std::string& lockName) { std::filesystem::create_symlink("/dev/null", lockName); }},
        {"pipe", [](const std::string& lockName) { ASSERT_EQ(::mkfifo(lockName.c_str(), 0666), 0); }},
        {"folder", [](const std::string& lockName) { std::filesystem::create_directory(lockName); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("hi_layout1.hi", "x");
        const std::string file = folder.file("hi_layout1.hi");
        c.plant(file + ".lock");
        {
            const FileLockResult first = lockFile(file, 0ms);
            ASSERT_TRUE(first.lock) << (first.error ? first.error->text : "");
            const FileLockResult second = lockFile(file, 10ms);
            EXPECT_FALSE(second.lock) << "the file itself is held";
            ASSERT_TRUE(second.error);
            EXPECT_EQ(second.error->text, FileInUseText);
        }
        EXPECT_TRUE(lockFile(file, 0ms).lock);
        EXPECT_FALSE(std::filesystem::exists(file + ".lock-target"));
    }
}

std::atomic<int> waiterTries{0};
int countedFlock(int fd, int operation)
{
    ++waiterTries;
    return ::flock(fd, operation);
}

// Held on the file itself, the lock must follow the file that a write put
// in its place: a game that waited on the old file would otherwise rank
// beside one that locked the new file.
TEST(FileLock, ALockOnTheFileItselfIsHadOnlyOnTheFileTheNameNamesNow)
{
    TempFolder folder;
    folder.write("hi_layout1.hi", "old\r\n");
    const std::string file = folder.file("hi_layout1.hi");
    ASSERT_EQ(::mkfifo((file + ".lock").c_str(), 0666), 0);

    std::optional<FileLockResult> writer = lockFile(file, 0ms);
    ASSERT_TRUE(writer->lock);
    std::atomic<bool> waiterHasIt{false};
    waiterTries = 0;
    std::jthread waiter([&] {
        const FileLockResult waited = lockFile(file, 5s, countedFlock);
        waiterHasIt = waited.lock.has_value();
    });
    // Once it tried, the waiter waits on the old file.
    while (waiterTries == 0)
        std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(writeTextFile(file, {"new"}));
    std::optional<FileLockResult> next = lockFile(file, 0ms);
    ASSERT_TRUE(next->lock) << "the new file is free";
    writer.reset();
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(waiterHasIt) << "the waiter took the old file's lock while the new one is held";
    next.reset();
    waiter.join();
    EXPECT_TRUE(waiterHasIt);
}

// A table that is a link to a file elsewhere is ranked into; its lock file
// stays in the folder of the table's name.
TEST(FileLock, TheLockFileOfALinkLiesBesideTheLink)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "elsewhere");
    std::filesystem::create_directory(folder.path() / "shared");
    folder.write("elsewhere/mine.hi", "x");
    std::filesystem::create_symlink(folder.path() / "elsewhere" / "mine.hi",
                                    folder.path() / "shared" / "hi_layout1.hi");
    const FileLockResult result = lockFile(folder.file("shared/hi_layout1.hi"), 0ms);
    ASSERT_TRUE(result.lock);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "shared" / "hi_layout1.hi.lock"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere" / "mine.hi.lock"));
}

}  // namespace
