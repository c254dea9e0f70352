#include "platform/text_file/file_lock.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
