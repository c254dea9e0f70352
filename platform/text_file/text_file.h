// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/text_file/file_error.h"
#include "platform/translation/marked_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mokaru::platform {

// Line-oriented text files of single-byte text, as the suite's configuration
// and best-times files are. Texts are kept as the bytes that were read and
// written back unchanged; decoding them for display is the window's business.
//
// Reading: a line ends at a CR and one LF directly after it is skipped; an LF
// alone does not end a line; a byte 26 ends the file; lines past the end read
// as empty texts without an error. Only a plain file of at most
// MaxTextFileBytes is read; anything else is refused without waiting.
// Writing: every line ends in CR LF. The file is written to a temporary file in
// the same folder and renamed over the old one, so a failed write leaves the
// old file as it was; nothing is ever written in place.

// Splits file content into lines by the reading rules above.
class TextLineReader {
public:
    explicit TextLineReader(std::string_view content);

    // The next line without its end; an empty text once the content is used up.
    std::string readLine();

private:
    std::string_view rest_;
};

// The largest file read: the suite's text files hold a few hundred bytes, so
// this leaves generous room and still refuses a huge or endless file.
inline constexpr std::size_t MaxTextFileBytes = std::size_t{1} << 20;
inline constexpr const char* FileTooLargeText = MOKARU_TEXT("Mokaru", "File too large");

struct TextFileLines {
    std::vector<std::string> lines;  // always as many as asked for
    std::optional<FileError> error;  // set when the file could not be opened or read
};

// Reads the first lineCount lines of the file at path. The path is used as
// given: a name without a folder refers to the working folder.
TextFileLines readTextFile(const std::string& path, std::size_t lineCount);

// A write killed half-way leaves its temporary file behind: removes from
// folder those of the files named whose process no longer exists. Every
// write does so for its own file; a program does it at start for all of its
// files, so that none stays behind until that file is next written.
void sweepStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

// Replaces the file at path by the given lines. Returns the failure, if any.
std::optional<FileError> writeTextFile(const std::string& path, const std::vector<std::string>& lines);

// The same two for a file's bytes as they are, for a writer that keeps every
// byte it does not change.
std::optional<FileError> readTextFileBytes(const std::string& path, std::string& content);
std::optional<FileError> writeTextFileBytes(const std::string& path, const std::string& content);

// What kept a file from being read whole, with the system's error code.
struct PlainFileFault {
    enum Kind { CannotOpen, NotPlainFile, TooLarge, CannotRead };
    Kind kind;
    int code;
};

// Reads a file that may be anything of its name, whole. It is opened without
// waiting, so that a pipe of the name cannot hold the program; only a plain
// file is read, never a folder, a pipe or a device such as /dev/zero, which
// never ends; and one larger than maxBytes is refused before it is read, and
// while it is read, for a file that grows meanwhile.
std::optional<PlainFileFault> readPlainFile(const std::string& path, std::size_t maxBytes, std::string& content);

}  // namespace mokaru::platform
