#include "text_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<FileError> readAll(int fd, std::string& content)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return std::nullopt;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorFromCode(errno);
        }
        content.append(buffer, static_cast<std::size_t>(count));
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

int openTemporaryBeside(const std::string& target, std::string& temporaryPath)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

TextFileLines readTextFile(const std::string& path, std::size_t lineCount)
{
    TextFileLines result;
    result.lines.resize(lineCount);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        result.error = openFailure(errno, path);
        return result;
    }
    std::string content;
    if (auto error = readAll(file.get(), content)) {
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
    const std::string target = replacedFile(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A read-only file stays as it is, as it would if it were written in place.
    if (exists && (S_ISDIR(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return fileErrorFromCode(S_ISDIR(old.st_mode) ? EISDIR : errno);

    std::string temporaryPath;
    FileDescriptor file(openTemporaryBeside(target, temporaryPath));
    if (file.get() < 0)
        return openFailure(errno, target);

    std::string content;
    for (const auto& line : lines)
        content.append(line).append("\r\n");

    auto error = writeAll(file.get(), content);
    if (!error && exists && ::fchmod(file.get(), old.st_mode & 07777) != 0)
        error = fileErrorFromCode(errno);
#ifndef MOKARU_WRITE_WITHOUT_SYNC
    if (!error && ::fsync(file.get()) != 0)
        error = fileErrorFromCode(errno);
#endif
    if (file.close() != 0 && !error)
        error = fileErrorFromCode(errno);
    if (!error && ::rename(temporaryPath.c_str(), target.c_str()) != 0)
        error = fileErrorFromCode(errno);
    if (error)
        ::unlink(temporaryPath.c_str());
    return error;
}
