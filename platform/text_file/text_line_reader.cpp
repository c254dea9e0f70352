// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/text_file.h"

namespace mokaru::platform {

namespace {
constexpr char EndOfFileMark = 26;
}

// Without the mark, find gives npos and substr keeps everything. Only a view is held, so the bytes
// must outlive the reader.
TextLineReader::TextLineReader(std::string_view content) : rest_(content.substr(0, content.find(EndOfFileMark))) {}

std::string TextLineReader::readLine()
{
    const auto end = rest_.find('\r');
    std::string line(rest_.substr(0, end));
    // Text without a closing CR is the last line; emptying rest_ makes later calls return empty
    // texts.
    if (end == std::string_view::npos) {
        rest_ = {};
        return line;
    }
    rest_.remove_prefix(end + 1);
    if (!rest_.empty() && rest_.front() == '\n')
        rest_.remove_prefix(1);
    return line;
}

}  // namespace mokaru::platform
