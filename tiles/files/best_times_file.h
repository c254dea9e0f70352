// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The best-times file of a layout: five results in rank order, best first,
// five lines each (name, tiles left, time, seconds, a "--" separator), 25
// lines in all. The tile game reads and writes it; the leaders viewer reads
// its first result. Texts are carried as they stand in the file: nothing here
// converts or ranks them.

#include "platform/text_file/file_error.h"

#include <array>
#include <optional>
#include <string>

namespace mokaru::tiles {

// One result, kept as the texts of the file.
struct BestTimeEntry {
    std::string name;
    std::string tiles;    // tiles left, decimal
    std::string time;     // two-digit minutes ":" two-digit seconds
    std::string seconds;  // the same time in whole seconds, decimal
};

inline constexpr int BestTimesEntryCount = 5;

// Entries 1 (best) to 5; element 0 is unused, as every index of the tile game
// is 1-based.
using BestTimesTable = std::array<BestTimeEntry, BestTimesEntryCount + 1>;

// DataPath followed directly by "hi_layout<n>.hi".
std::string hiscoresPath(const std::string& dataPath, int layoutNumber);

struct BestTimesRead {
    BestTimesTable table{};  // the five results; empty when error is set
    std::optional<platform::FileError> error;
};

// Reads the five results; separators and lines after the 25th are ignored,
// missing lines read as empty texts.
BestTimesRead readBestTimesFile(const std::string& path);

// Replaces the file by the five results and their "--" separators.
std::optional<platform::FileError> writeBestTimesFile(const std::string& path, const BestTimesTable& table);

// The first result of a layout's file, the only one the leaders viewer shows.
struct LeadingEntry {
    BestTimeEntry entry;
    std::optional<platform::FileError> error;
};
LeadingEntry readleadingentry(const std::string& dataPath, int layoutNumber);

}  // namespace mokaru::tiles
