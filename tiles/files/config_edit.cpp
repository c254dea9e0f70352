// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/config_edit.h"

#include "platform/text_file/text_file.h"

#include <algorithm>
#include <vector>

namespace mokaru::tiles {

namespace {

constexpr char CtrlZ = 26;
constexpr std::size_t NameLine = 4;
constexpr std::size_t MusicLine = 7;
constexpr std::size_t DataPathLine = 10;

// A line as it lies in the file: its text, then its end (CR, CR LF or
// nothing for the last line).
struct LineSpan {
    std::size_t start;
    std::size_t textEnd;
    std::size_t end;
};

// The lines before the Ctrl-Z, if any, by the reading rules.
std::vector<LineSpan> linesOf(std::string_view file, std::size_t textEnd)
{
    std::vector<LineSpan> lines;
    std::size_t at = 0;
    while (at < textEnd) {
        const std::size_t cr = file.find('\r', at);
        if (cr == std::string_view::npos || cr >= textEnd) {
            lines.push_back({at, textEnd, textEnd});
            break;
        }
        const std::size_t end = cr + 1 < textEnd && file[cr + 1] == '\n' ? cr + 2 : cr + 1;
        lines.push_back({at, cr, end});
        at = end;
    }
    return lines;
}

}  // namespace

std::string editedConfiguration(std::string_view file, const Configuration& values)
{
    const std::size_t ctrlZ = file.find(CtrlZ);
    const std::size_t textEnd = ctrlZ == std::string_view::npos ? file.size() : ctrlZ;
    const std::vector<LineSpan> lines = linesOf(file, textEnd);
    auto textOf = [&](std::size_t number) {
        return number <= lines.size()
            ? file.substr(lines[number - 1].start, lines[number - 1].textEnd - lines[number - 1].start)
            : std::string_view();
    };
    // A value that did not change keeps its own bytes: music "0", "no" or
    // " 1" all read as off, and stay as they were while it stays off.
    const std::string_view music = (textOf(MusicLine) == "1") == values.musicAtStart
        ? textOf(MusicLine)
        : std::string_view(values.musicAtStart ? "1" : "0");
    auto newText = [&](std::size_t number) -> std::string {
        switch (number) {
        case NameLine: return values.playerName;
        case MusicLine: return std::string(music);
        case DataPathLine: return values.dataPath;
        default: return std::string(textOf(number));
        }
    };
    std::string edited;
    const std::size_t count = std::max(lines.size(), DataPathLine);
    for (std::size_t number = 1; number <= count; ++number) {
        edited += newText(number);
        if (number <= lines.size() && lines[number - 1].end > lines[number - 1].textEnd)
            edited += file.substr(lines[number - 1].textEnd, lines[number - 1].end - lines[number - 1].textEnd);
        else if (number < count || number > lines.size())
            edited += "\r\n";
    }
    edited += file.substr(textEnd);
    return edited;
}

std::optional<platform::FileError> writeconfiguration(const std::string& path, const Configuration& values)
{
    std::string file;
    if (auto error = platform::readTextFileBytes(path, file); error && !error->fileNotFound())
        return error;
    return platform::writeTextFileBytes(path, editedConfiguration(file, values));
}

}  // namespace mokaru::tiles
