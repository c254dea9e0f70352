// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_lock.h"

#include <cerrno>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mokaru::platform {

namespace {

constexpr auto RetryInterval = std::chrono::milliseconds(5);

// What a lock is held on: the lock file, or for want of one the file itself.
struct LockTarget {
    int fd = -1;
    std::string name;      // the name it was opened by
    bool viaLink = false;  // the name may be a link to it
    int error = 0;         // why there is no fd
};

// The lock file lies beside the name it locks, in the folder that holds the
// name, also when that name is a link to a file elsewhere. Read-only is
// enough for flock, and lets a player open a lock file that another player
// of a shared folder made. Another player can also plant a link, a pipe or a
// folder under its name: a link is not followed, so no file is made where it
// points, and anything but a plain file is no lock file. Then, and where the
// lock file cannot be made (a folder that takes no new file), the file
// itself is locked. Opened without waiting, so that a pipe cannot hold us.
LockTarget openLockTarget(const std::string& path)
{
    const std::string lockName = path + ".lock";
    const int fd = ::open(lockName.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    int lockFileError = errno;
    if (fd >= 0) {
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
            return {fd, lockName, false, 0};
        ::close(fd);
        lockFileError = EACCES;
    } else if (lockFileError == ELOOP) {
        lockFileError = EACCES;
    }
    // The lock file's failure is the one to report: the file itself may
    // just be missing, which the reader reports on its own.
    return {::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path, true, lockFileError};
}

// Writes replace a file by a new one, and a lock file may be deleted and
// made again: a lock had on what the name no longer names holds nothing.
bool stillNamed(const LockTarget& target)
{
    struct stat held {};
    struct stat named {};
    const int found = target.viaLink ? ::stat(target.name.c_str(), &named) : ::lstat(target.name.c_str(), &named);
    return ::fstat(target.fd, &held) == 0 && found == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileLockResult lockFile(const std::string& path, std::chrono::milliseconds wait)
{
    return lockFile(path, wait, ::flock);
}

FileLockResult lockFile(const std::string& path, std::chrono::milliseconds wait, LockCall takeLock)
{
    FileLockResult result;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const LockTarget target = openLockTarget(path);
        if (target.fd < 0) {
            result.error = fileErrorFromCode(target.error == ENOENT ? ENOTDIR : target.error);
            return result;
        }
        bool held = true;
        while (takeLock(target.fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            // Only another holder stops a write. A file system that keeps no
            // locks (a network share without its lock service) is written
            // unlocked, as it was before writes took a lock.
            if (code != EWOULDBLOCK && code != EINTR) {
                held = false;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                result.error = FileError{EWOULDBLOCK, FileInUseText};
                ::close(target.fd);
                return result;
            }
            std::this_thread::sleep_for(RetryInterval);
        }
        if (!held || stillNamed(target)) {
            result.lock.emplace(FileLock(target.fd));
            return result;
        }
        ::close(target.fd);
        if (std::chrono::steady_clock::now() >= deadline) {
            result.error = FileError{EWOULDBLOCK, FileInUseText};
            return result;
        }
    }
}

}  // namespace mokaru::platform
