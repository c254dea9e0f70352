// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The history as comma-separated values, one line a board, a header first,
// for a spreadsheet. Times are the local date and time the board ended.

#include "tiles/records/history/board_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mokaru::tiles {

std::vector<std::string> historyCsvLines(const std::vector<BoardRecord>& boards);

// `seconds` since the epoch as local ISO 8601 date and time with its offset
// from UTC: "2027-01-05T01:27:00+01:00".
std::string localDateTime(std::int64_t seconds);

}  // namespace mokaru::tiles
