// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Best-times files as bytes, built record by record, for the tests of the
// file format and of the ranking.

#include <string>
#include <vector>

namespace mokaru::tiles {

struct Row {
    std::string name, tiles, time, seconds;
};

inline std::string fileOf(const std::vector<Row>& rows, const std::string& separator = "--")
{
    std::string bytes;
    for (const auto& row : rows)
        bytes += row.name + "\r\n" + row.tiles + "\r\n" + row.time + "\r\n" + row.seconds + "\r\n" + separator + "\r\n";
    return bytes;
}

// Entries with tiles 0, 0, 10, 20, 20 and seconds 100, 200, 50, 60, 90.
inline const std::vector<Row> SampleTable = {
    {"Ieyasu", "0", "01:40", "100"},  {"Nobunaga", "0", "03:20", "200"}, {"Shingen", "10", "00:50", "50"},
    {"Kenshin", "20", "01:00", "60"}, {"Motonari", "20", "01:30", "90"},
};

}  // namespace mokaru::tiles
