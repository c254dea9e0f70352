// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_lock.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace mokaru::platform {

namespace {

constexpr auto RetryInterval = std::chrono::milliseconds(5);

// The lock belongs beside the file that writes replace: the target of a
// symbolic link rather than the link.
std::string lockedFile(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

int openLockFile(const std::string& file)
{
    // Read-only is enough for flock, and lets a player open a lock file that
    // another player of a shared folder made. Another player can also plant
    // a link or a pipe under its name: a link is not followed, so no file is
    // made where it points, and anything but a plain file is refused.
    const int fd = ::open((file + ".lock").c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0) {
        struct stat lockFile {};
        if (::fstat(fd, &lockFile) == 0 && S_ISREG(lockFile.st_mode))
            return fd;
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    const int lockFileError = errno;
    if (lockFileError == ELOOP) {
        errno = EACCES;
        return -1;
    }
    const int itself = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    errno = lockFileError;
    return itself;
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
    const int fd = openLockFile(lockedFile(path));
    if (fd < 0) {
        result.error = fileErrorFromCode(errno == ENOENT ? ENOTDIR : errno);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (takeLock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        // Only another holder stops a write. A file system that keeps no
        // locks (a network share without its lock service) is written
        // unlocked, as it was before writes took a lock.
        if (code != EWOULDBLOCK && code != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            result.error = FileError{EWOULDBLOCK, FileInUseText};
            ::close(fd);
            return result;
        }
        std::this_thread::sleep_for(RetryInterval);
    }
    result.lock.emplace(FileLock(fd));
    return result;
}

}  // namespace mokaru::platform
