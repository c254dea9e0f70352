// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An advisory lock for read-change-write of one file shared between running
// programs, such as a best-times table that two games rank into at the same
// moment. The lock is held on a lock file beside the file ("<name>.lock"), as
// the file itself is replaced by every write. Readers take no lock: the
// rename of a write keeps what they read whole.
//
// Where the lock file cannot be made (a folder that takes no new file) the
// file itself is locked, which holds because its writes go in place there and
// keep it the same file.

#include "platform/text_file/file_error.h"

#include <chrono>
#include <optional>
#include <string>

namespace mokaru::platform {

struct FileLockResult;

class FileLock {
public:
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();  // lets go

private:
    friend FileLockResult lockFile(const std::string& path, std::chrono::milliseconds wait,
                                   int (*takeLock)(int fd, int operation));
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

struct FileLockResult {
    std::optional<FileLock> lock;
    std::optional<FileError> error;  // set when the lock was not had
};

// The text of a lock that another program held for all of the wait.
inline constexpr const char* FileInUseText = "File in use";

// Takes the lock of the file at path, waiting at most wait for another
// holder to let go. A lock file that is not a plain file (a link or a pipe
// someone put there) is refused; a file system that refuses locks gives the
// lock without holding anything.
FileLockResult lockFile(const std::string& path, std::chrono::milliseconds wait);

// The same with the system's flock replaced, to stand for a file system.
using LockCall = int (*)(int fd, int operation);
FileLockResult lockFile(const std::string& path, std::chrono::milliseconds wait, LockCall takeLock);

}  // namespace mokaru::platform
