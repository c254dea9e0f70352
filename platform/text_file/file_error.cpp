// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_error.h"

#include <cerrno>

namespace mokaru::platform {

// Sorts system error numbers into a few messages while keeping the number itself, which
// fileNotFound tests instead of the text.
bool FileError::fileNotFound() const { return code == ENOENT; }

FileError fileErrorFromCode(int code)
{
    switch (code) {
    case ENOENT: return {code, "File not found"};
    // lockFile passes this code in place of ENOENT, so there a missing folder reads as a path
    // error.
    case ENOTDIR: return {code, "Path not found"};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return {code, "File access denied"};
    case ENAMETOOLONG:
    case EINVAL: return {code, "Invalid filename"};
    case EMFILE:
    case ENFILE: return {code, "Too many open files"};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {code, "Disk full"};
    default: return {code, "I/O error " + std::to_string(code)};
    }
}

}  // namespace mokaru::platform
