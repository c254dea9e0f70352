// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An advisory lock for read-change-write of one file shared between running
// programs, such as a best-times table that two games rank into at the same
// moment. The lock is held on a lock file beside the file ("<name>.lock"), as
// the file itself is replaced by every write. The lock file lies beside the
// name given, also when that name is a link to a file elsewhere. Readers take
// no lock: the rename of a write keeps what they read whole.
//
// Where there is no plain lock file to hold (someone put a link, a pipe or a
// folder under its name, or the folder takes no new file) the file itself is
// locked. A write replaces it by a new file, so a lock is only had once it is
// held on the file that the name names at that moment.

#include "platform/text_file/file_error.h"
#include "platform/translation/marked_text.h"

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
inline constexpr const char* FileInUseText = MOKARU_TEXT("Mokaru", "File in use");

// Takes the lock of the file at path, waiting at most wait for another
// holder to let go. A file system that refuses locks gives the lock without
// holding anything.
FileLockResult lockFile(const std::string& path, std::chrono::milliseconds wait);

// The same with the system's flock replaced, to stand for a file system.
using LockCall = int (*)(int fd, int operation);
FileLockResult lockFile(const std::string& path, std::chrono::milliseconds wait, LockCall takeLock);

}  // namespace mokaru::platform
