// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/best_times_file.h"

#include "platform/text_file/text_file.h"

#include <vector>

namespace mokaru::tiles {

namespace {

// The distance from one entry to the next, separator included; five entries make 25 lines.
constexpr std::size_t LinesPerEntry = 5;
constexpr std::size_t FileLineCount = BestTimesEntryCount * LinesPerEntry;

// The lines must reach at least first + 3. The separator at first + 4 is not looked at, so its
// text does not matter.
BestTimeEntry entryAt(const std::vector<std::string>& lines, std::size_t first)
{
    return {lines[first], lines[first + 1], lines[first + 2], lines[first + 3]};
}

}  // namespace

std::string hiscoresPath(const std::string& dataPath, int layoutNumber)
{
    return dataPath + "hi_layout" + std::to_string(layoutNumber) + ".hi";
}

BestTimesRead readBestTimesFile(const std::string& path)
{
    const platform::TextFileLines file = platform::readTextFile(path, FileLineCount);
    BestTimesRead read;
    read.error = file.error;
    // Leaves before the lines are touched, so the table keeps its empty texts.
    if (file.error)
        return read;
    // Entry 1 starts at index 0, entry 2 at 5 and entry 5 at 20.
    for (int i = 1; i <= BestTimesEntryCount; ++i)
        read.table[i] = entryAt(file.lines, (i - 1) * LinesPerEntry);
    return read;
}

std::optional<platform::FileError> writeBestTimesFile(const std::string& path, const BestTimesTable& table)
{
    std::vector<std::string> lines;
    lines.reserve(FileLineCount);
    for (int i = 1; i <= BestTimesEntryCount; ++i) {
        const BestTimeEntry& entry = table[i];
        // Element 0 of the table is never written, and the separator is "--" whatever the replaced
        // file had.
        lines.insert(lines.end(), {entry.name, entry.tiles, entry.time, entry.seconds, "--"});
    }
    return platform::writeTextFile(path, lines);
}

LeadingEntry readleadingentry(const std::string& dataPath, int layoutNumber)
{
    // One entry's lines are enough here, so no more are asked for.
    const platform::TextFileLines file = platform::readTextFile(hiscoresPath(dataPath, layoutNumber), LinesPerEntry);
    LeadingEntry leading;
    leading.error = file.error;
    if (!file.error)
        leading.entry = entryAt(file.lines, 0);
    return leading;
}

}  // namespace mokaru::tiles
