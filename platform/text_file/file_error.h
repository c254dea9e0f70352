// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace mokaru::platform {

// A failed file operation, described the way the run-time library words it
// ("File not found", "File access denied"). The error box adds the full stop.
struct FileError {
    int code = 0;  // the system's error number
    std::string text;

    bool fileNotFound() const;
};

// The run-time library's description of a system error number.
FileError fileErrorFromCode(int code);

}  // namespace mokaru::platform
