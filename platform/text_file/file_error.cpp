// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_error.h"

#include "platform/translation/marked_text.h"

#include <cerrno>

namespace mokaru::platform {

// Words system error numbers as short messages, several numbers sharing one text, and keeps the
// number in code, so a missing file is recognised without comparing wording.
bool FileError::fileNotFound() const { return code == ENOENT; }

FileError fileErrorFromCode(int code)
{
    switch (code) {
    case ENOENT: return {code, MOKARU_TEXT("Mokaru", "File not found")};
    // lockFile passes ENOTDIR in place of ENOENT, so its failure is worded here and fileNotFound()
    // stays false.
    case ENOTDIR: return {code, MOKARU_TEXT("Mokaru", "Path not found")};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return {code, MOKARU_TEXT("Mokaru", "File access denied")};
    case ENAMETOOLONG:
    case EINVAL: return {code, MOKARU_TEXT("Mokaru", "Invalid filename")};
    case EMFILE:
    case ENFILE: return {code, MOKARU_TEXT("Mokaru", "Too many open files")};
    // A spent quota or file-size limit also reads as a full disk; code still tells them apart.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {code, MOKARU_TEXT("Mokaru", "Disk full")};
    // Shown as "I/O error %1" in the player's language (shownFileError).
    default: return {code, "I/O error " + std::to_string(code)};
    }
}

}  // namespace mokaru::platform
