// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/scratch_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

namespace mokaru::fuzz {

namespace {

// Owns the folder's lifetime: the constructor makes it or aborts, so a built object holds the path
// of a folder that was created.
class ScratchFolder {
public:
    ScratchFolder()
    {
        struct stat status {};
        const std::string base = ::stat("/dev/shm", &status) == 0 && S_ISDIR(status.st_mode) ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/mokaru-fuzz-XXXXXX";
        // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~ScratchFolder()
    {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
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
    // An empty input skips fwrite, as its data may be null. fclose is checked too, because
    // buffered bytes may fail only when flushed.
    if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
        std::abort();
    return path;
}

}  // namespace mokaru::fuzz
