// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/scratch_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

namespace mokaru::fuzz {

namespace {

// Ends the fuzzer with a message and without a crash: an abort would leave a crash file for an
// input that has nothing to do with it.
[[noreturn]] void giveUp(const std::string& what)
{
    std::fprintf(stderr, "fuzz scratch files: %s: %s\n", what.c_str(), std::strerror(errno));
    std::_Exit(EXIT_FAILURE);
}

std::string temporaryFolder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : folder.string();
}

// A folder of our own in base, or nothing when base lacks it or cannot be written (a /dev/shm
// mounted read-only, or without room).
bool makeFolderIn(const std::string& base, std::string& made)
{
    struct stat status {};
    if (::stat(base.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    std::string pattern = base + "/mokaru-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return false;
    made = pattern;
    return true;
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        if (makeFolderIn("/dev/shm", path))
            return;
        const std::string fallback = temporaryFolder();
        if (!makeFolderIn(fallback, path))
            giveUp("cannot make a folder in /dev/shm or " + fallback);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string path;
};

}  // namespace

std::string scratchFolder()
{
    // Built on the first call and destroyed at normal exit; a trap or abort skips the destructor
    // and leaves the folder behind.
    static const ScratchFolder folder;
    return folder.path;
}

std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    std::string path = scratchFolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        giveUp("cannot write " + path);
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        giveUp("cannot write " + path);
    return path;
}

}  // namespace mokaru::fuzz
