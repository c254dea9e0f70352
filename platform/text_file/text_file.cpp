// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/text_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <csignal>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mokaru::platform {

namespace {

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A missing file in a missing folder is reported as the folder, as the
// run-time library does.
FileError openFailure(int code, const std::string& path)
{
    struct stat folder {};
    if (code == ENOENT && (::stat(folderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)))
        return fileErrorFromCode(ENOTDIR);
    return fileErrorFromCode(code);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failure of the close itself can be reported.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

FileError fileTooLarge() { return {EFBIG, FileTooLargeText}; }

// Reads to the end, but never more than maxBytes: a file can grow while it is
// read, and some report a size of 0 and hold more.
std::optional<PlainFileFault> readAll(int fd, std::size_t maxBytes, std::string& content)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return std::nullopt;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return PlainFileFault{PlainFileFault::CannotRead, errno};
        }
        content.append(buffer, static_cast<std::size_t>(count));
        if (content.size() > maxBytes)
            return PlainFileFault{PlainFileFault::TooLarge, EFBIG};
    }
}

std::optional<FileError> writeAll(int fd, const std::string& content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t count = ::write(fd, content.data() + done, content.size() - done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorFromCode(errno);
        }
        done += static_cast<std::size_t>(count);
    }
    return std::nullopt;
}

// The file a write replaces: the target of a symbolic link rather than the link.
std::string replacedFile(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

// A write's temporary file is named after the file it replaces, the process
// and a count: "<name>.tmp-<process>-<count>".
constexpr std::string_view TemporaryMark = ".tmp-";

std::string nameIn(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process that made a temporary file of ours, from the part of its name
// after "<name>.tmp-"; zero when the rest does not follow our pattern.
pid_t temporaryOwner(std::string_view rest)
{
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size())
        return 0;
    const auto digits
        = [](std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

}  // namespace

void sweepStaleTemporaries(const std::string& folder, const std::vector<std::string>& names)
{
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        const auto mark = name.rfind(TemporaryMark);
        if (mark == std::string_view::npos
            || std::find(names.begin(), names.end(), name.substr(0, mark)) == names.end())
            continue;
        const pid_t owner = temporaryOwner(name.substr(mark + TemporaryMark.size()));
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH)
            ::unlink((folder + "/" + std::string(name)).c_str());
    }
    ::closedir(listing);
}

namespace {

// The rename is an entry of the folder: without this a power cut could bring
// the old name back. A folder that cannot be synced changes nothing for the
// write itself, which is done.
void syncFolder(const std::string& folder)
{
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() >= 0)
        ::fsync(handle.get());
}

// In a folder shared through a group every player replaces the tables with
// files of their own. Each new file gets the old one's group and mode, so
// that the next player of the group may replace it in turn; its owner becomes
// the writer, which only root can avoid. A writer outside the group keeps its
// own group, which gets none of the old group's rights.
void takeOverGroupAndMode(int fd, const struct stat& old)
{
    const bool inGroup
        = ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    // Without the set-ID bits, which mean nothing on a text file.
    const mode_t kept = inGroup ? 0777 : 0707;
    ::fchmod(fd, old.st_mode & kept);
}

int openTemporaryBeside(const std::string& target, std::string& temporaryPath)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath
            = target + std::string(TemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

std::optional<PlainFileFault> readPlainFile(const std::string& path, std::size_t maxBytes, std::string& content)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return PlainFileFault{PlainFileFault::CannotOpen, errno};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return PlainFileFault{PlainFileFault::CannotOpen, errno};
    if (!S_ISREG(status.st_mode))
        return PlainFileFault{PlainFileFault::NotPlainFile, EACCES};
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return PlainFileFault{PlainFileFault::TooLarge, EFBIG};
    content.reserve(static_cast<std::size_t>(status.st_size));
    return readAll(file.get(), maxBytes, content);
}

// A pipe, a device (/dev/zero) or a folder of the file's name is access
// denied, and a file far larger than any of these files can be is refused.
std::optional<FileError> readTextFileBytes(const std::string& path, std::string& content)
{
    const auto fault = readPlainFile(path, MaxTextFileBytes, content);
    if (!fault)
        return std::nullopt;
    switch (fault->kind) {
    case PlainFileFault::CannotOpen: return openFailure(fault->code, path);
    case PlainFileFault::TooLarge: return fileTooLarge();
    case PlainFileFault::NotPlainFile:
    case PlainFileFault::CannotRead: break;
    }
    return fileErrorFromCode(fault->code);
}

TextFileLines readTextFile(const std::string& path, std::size_t lineCount)
{
    TextFileLines result;
    result.lines.resize(lineCount);
    std::string content;
    if (auto error = readTextFileBytes(path, content)) {
        result.error = error;
        return result;
    }
    TextLineReader reader(content);
    for (auto& line : result.lines)
        line = reader.readLine();
    return result;
}

std::optional<FileError> writeTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const auto& line : lines)
        content.append(line).append("\r\n");
    return writeTextFileBytes(path, content);
}

std::optional<FileError> writeTextFileBytes(const std::string& path, const std::string& content)
{
    const std::string target = replacedFile(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Only a plain file is replaced: a folder, a pipe or a device of the name
    // stays as it is. So does a read-only file, as it would if it were
    // written in place.
    if (exists && !S_ISREG(old.st_mode))
        return fileErrorFromCode(EACCES);
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return fileErrorFromCode(errno);

    // Never written in place, by anyone: a write cut short by a kill or a
    // full disk then leaves the old file whole, and a reader sees the old
    // file or the new one, never a part. A folder that takes no new file
    // (or a name too long for the temporary's) takes no write.
    sweepStaleTemporaries(folderOf(target), {nameIn(target)});
    std::string temporaryPath;
    FileDescriptor file(openTemporaryBeside(target, temporaryPath));
    if (file.get() < 0)
        return openFailure(errno, target);
    if (exists)
        takeOverGroupAndMode(file.get(), old);
    auto error = writeAll(file.get(), content);
#ifndef MOKARU_WRITE_WITHOUT_SYNC
    if (!error && ::fsync(file.get()) != 0)
        error = fileErrorFromCode(errno);
#endif
    if (file.close() != 0 && !error)
        error = fileErrorFromCode(errno);
    if (!error && ::rename(temporaryPath.c_str(), target.c_str()) != 0)
        error = fileErrorFromCode(errno);
    if (error) {
        ::unlink(temporaryPath.c_str());
        return error;
    }
    syncFolder(folderOf(target));
    return std::nullopt;
}

}  // namespace mokaru::platform
