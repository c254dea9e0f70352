// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/text_file.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mokaru::platform;

namespace {

using Lines = std::vector<std::string>;

// Permission bits do not stop root, so tests of them skip when run as root.
bool runningAsRoot() { return ::geteuid() == 0; }

// The number of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so its number no longer names a process and kill(child, 0)
    // fails with ESRCH. Without the wait it would linger as a zombie, kill would succeed, and the
    // sweep would keep the files that the tests expect to be gone.
    return child;
}

TEST(ReadTextFile, GivesTheAskedNumberOfLines)
{
    TempFolder folder;
    folder.write("f.txt", "one\r\ntwo\r\nthree\r\nfour\r\n");
    const auto read = readTextFile(folder.file("f.txt"), 3);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.lines, (Lines{"one", "two", "three"}));

    // Asking for more lines than the file holds is no error: the result is sized to the count
    // first, so lines five and six stay empty.
    const auto longer = readTextFile(folder.file("f.txt"), 6);
    EXPECT_EQ(longer.lines, (Lines{"one", "two", "three", "four", "", ""}));
}

TEST(ReadTextFile, ReportsFailuresWithTheLibraryTexts)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    folder.write("plain", "x");

    // A missing file is "Path not found" when its folder is missing too or is a plain file, as in
    // "plain/missing.hi". Opening "sub" for reading succeeds, and the check for a plain file then
    // refuses it. The empty path has no slash, so its folder counts as ".", which exists, and the
    // file is what is missing.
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
        // A failed read still gives as many lines as were asked for, all empty, so a caller may
        // index them without looking at the error first.
        EXPECT_EQ(read.lines, (Lines{"", ""}));
    }
    EXPECT_TRUE(readTextFile(folder.file("missing.hi"), 1).error->fileNotFound());
    EXPECT_FALSE(readTextFile(folder.file("nofolder/x"), 1).error->fileNotFound());
}

TEST(ReadTextFile, FileWithoutReadPermissionIsAccessDenied)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads any file";
    TempFolder folder;
    folder.write("locked.hi", "x\r\n");
    // The folder keeps its own permissions, so TempFolder can still remove this file at the end.
    std::filesystem::permissions(folder.path() / "locked.hi", std::filesystem::perms::none);
    const auto read = readTextFile(folder.file("locked.hi"), 1);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->text, "File access denied");
}

TEST(WriteTextFile, EndsEveryLineInCrLf)
{
    TempFolder folder;
    // The lone byte e9 is not valid UTF-8; it must reach the file unchanged, since the writer
    // joins bytes and converts nothing. The empty line still gets its CR LF.
    EXPECT_FALSE(writeTextFile(folder.file("out.hi"), {"name", "", "caf\xe9"}));
    EXPECT_EQ(folder.read("out.hi"), "name\r\n\r\ncaf\xe9\r\n");
}

TEST(WriteTextFile, ReplacesTheOldFileAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    folder.write("out.hi", "a much longer old content\r\nwith lines\r\n");
    // A new file is created with 0666 less the umask, 0644 under a umask of 022. Finding 0640
    // afterwards shows that the old file's mode was carried over to its replacement.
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
    // The write resolves the link first, so the temporary file is made beside real.hi and renamed
    // onto it. A rename onto link.hi would put a plain file in place of the link.
    std::filesystem::create_symlink(folder.path() / "real.hi", folder.path() / "link.hi");
    EXPECT_FALSE(writeTextFile(folder.file("link.hi"), {"new"}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.hi"));
    EXPECT_EQ(folder.read("real.hi"), "new\r\n");
}

TEST(WriteTextFile, AFailedWriteReportsTheLibraryTextAndLeavesTheOldFile)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    // Here the temporary file cannot be created, and the failure is told as the missing folder.
    const auto intoMissingFolder = writeTextFile(folder.file("nofolder/out.hi"), {"x"});
    ASSERT_TRUE(intoMissingFolder);
    EXPECT_EQ(intoMissingFolder->text, "Path not found");

    // A folder of that name is refused before a temporary file is made.
    const auto overAFolder = writeTextFile(folder.file("sub"), {"x"});
    ASSERT_TRUE(overAFolder);
    EXPECT_EQ(overAFolder->text, "File access denied");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "sub"));
}

TEST(WriteTextFile, RemovesTemporaryFilesOfEndedWritesOfTheSameFileOnly)
{
    TempFolder folder;
    folder.write("out.hi", "old\r\n");
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getpid());
    // The sweep takes the text before the last ".tmp-" as the file's name and the rest as
    // "<process>-<count>". "notes" has no dash and "<process>-" has no count, so both yield owner
    // zero and are kept.
    const struct {
        std::string name;
        bool kept;
    } leftovers[] = {
        {"out.hi.tmp-" + ended + "-3", false},
        {"out.hi.tmp-" + running + "-9", true},  // a write of a running process
        {"other.hi.tmp-" + ended + "-1", true},  // another file's, swept when that one is written
        {"out.hi.tmp-notes", true},              // not our pattern
        {"out.hi.tmp-" + ended + "-", true},
    };
    for (const auto& leftover : leftovers)
        folder.write(leftover.name, "half");
    // The sweep runs before the write makes its own temporary file. That one carries this
    // process's number as well; should its count come to 9, the exclusive create fails on the
    // leftover and the next count is tried.
    EXPECT_FALSE(writeTextFile(folder.file("out.hi"), {"new"}));
    for (const auto& leftover : leftovers)
        EXPECT_EQ(std::filesystem::exists(folder.path() / leftover.name), leftover.kept) << leftover.name;
    EXPECT_EQ(folder.read("out.hi"), "new\r\n");
}

// At start a program sweeps the leftovers of all of its files at once.
TEST(SweepStaleTemporaries, RemovesThoseOfEndedProcessesForEveryFileNamed)
{
    TempFolder folder;
    const std::string ended = std::to_string(endedProcess());
    const struct {
        std::string name;
        bool kept;
    } leftovers[] = {
        {"hi_layout1.hi.tmp-" + ended + "-3", false},
        {"hi_layout16.hi.tmp-" + ended + "-0", false},
        {"hi_layout2.hi.tmp-" + std::to_string(::getpid()) + "-1", true},
        {"notes.txt.tmp-" + ended + "-1", true},  // not a file of the program's
    };
    for (const auto& leftover : leftovers)
        folder.write(leftover.name, "half");
    // The named files need not exist: none of the three is in the folder, just leftovers bearing
    // their names.
    sweepStaleTemporaries(folder.path().string(), {"hi_layout1.hi", "hi_layout2.hi", "hi_layout16.hi"});
    for (const auto& leftover : leftovers)
        EXPECT_EQ(std::filesystem::exists(folder.path() / leftover.name), leftover.kept) << leftover.name;
}

// A table in a folder shared through a group keeps its owner and group
// whoever ranks into it.
TEST(WriteTextFile, KeepsTheOwnerAndGroupOfTheOldFile)
{
    TempFolder folder;
    folder.write("hi_layout1.hi", "old\r\n");
    const std::string file = folder.file("hi_layout1.hi");
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another player";
    // Plain numbers do for chown, so no such accounts have to exist. They differ from root's own,
    // which a new file made by this test would otherwise have as its owner.
    const uid_t owner = 12345;
    const gid_t group = 12346;
    ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
    ASSERT_FALSE(writeTextFile(file, {"new"}));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(readTextFile(file, 1).lines[0], "new");
}

// A name that leaves no room for the temporary file's longer name stands for
// any folder that cannot take a new file, and works when run as root.
TEST(WriteTextFile, AFileWhoseFolderCannotTakeTheTemporaryFileIsLeftAsItWas)
{
    TempFolder folder;
    // With the usual limit of 255 bytes for a name, 250 fit, but ".tmp-", a process number, a dash
    // and a count add at least 8 and make 258.
    const std::string name(250, 'h');
    folder.write(name, "a longer old content\r\n");
    const auto error = writeTextFile(folder.file(name), {"new"});
    ASSERT_TRUE(error) << "written in place";
    EXPECT_EQ(error->text, "Invalid filename");
    EXPECT_EQ(folder.read(name), "a longer old content\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Anything else of the name, a link's target included, stays as it is.
TEST(WriteTextFile, ReplacesOnlyAPlainFile)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0666), 0);
    // The link resolves to the pipe, so both names meet the same check of the file's type. It
    // comes before any open, which on a pipe without a reader could wait.
    std::filesystem::create_symlink(folder.path() / "pipe", folder.path() / "link");
    for (const char* name : {"pipe", "link"}) {
        SCOPED_TRACE(name);
        const auto error = writeTextFile(folder.file(name), {"new"});
        ASSERT_TRUE(error);
        EXPECT_EQ(error->text, "File access denied");
        EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "pipe"));
    }
}

// A pipe, a device or a huge file under a text file's name is refused at
// once: none is read, none holds the program.
TEST(ReadTextFile, RefusesAnythingButAPlainFileOfModestSizeWithoutWaiting)
{
    TempFolder folder;
    // No one writes to this pipe, so a plain open for reading would block. The reader opens with
    // O_NONBLOCK and then refuses it by its type.
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0666), 0);
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zeros");
    folder.write("sparse", "");
    // 2 GiB in size with nothing written to it; the reported size alone gets it refused, before a
    // read.
    std::filesystem::resize_file(folder.path() / "sparse", std::uintmax_t{2} << 30);
    folder.write("one byte too many", std::string(MaxTextFileBytes + 1, 'x'));
    // MaxTextFileBytes - 5 bytes, two for CR LF and three for "end" make exactly the maximum,
    // which is still accepted; the file above is one byte over.
    folder.write("largest", std::string(MaxTextFileBytes - 5, 'x') + "\r\nend");

    const struct {
        const char* name;
        const char* error;  // none when read
    } cases[] = {
        {"pipe", "File access denied"},
        {"zeros", "File access denied"},
        {"sparse", "File too large"},
        {"one byte too many", "File too large"},
        {"largest", ""},
    };
    // A read that waits or goes on for ever ends the test instead of holding it.
    ::alarm(20);
    // One alarm covers all the cases together. It is cancelled after the loop, as it would
    // otherwise end the process during a later test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readTextFile(folder.file(c.name), 2);
        EXPECT_EQ(read.error ? read.error->text : "", c.error);
        if (!read.error) {
            // The second line ends the file without a CR LF, so finding it whole shows that the
            // content was read to its last byte.
            EXPECT_EQ(read.lines[1], "end");
        }
    }
    ::alarm(0);
}

}  // namespace
