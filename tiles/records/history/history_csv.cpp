// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_csv.h"

#include <array>
#include <ctime>

namespace mokaru::tiles {

// Renders history records as lines of comma-separated text, the header first and then the boards
// in the order given. historyCsvLines has localDateTime write each end time in the machine's time
// zone, and takes the result and verdict words from the tables that the database uses too. Fields
// are joined without quoting, so a new text field must not contain commas, quotes or line breaks.
std::string localDateTime(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    std::array<char, 40> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string shown = text.data();
    // strftime writes the offset as +0100; ISO 8601's extended form is +01:00.
    if (shown.size() >= 5)
        shown.insert(shown.size() - 2, ":");
    return shown;
}

std::vector<std::string> historyCsvLines(const std::vector<BoardRecord>& boards)
{
    std::vector<std::string> lines;
    lines.reserve(boards.size() + 1);
    lines.emplace_back("ended,layout,deal,result,tiles left,seconds,aids,winnable only,verdict");
    for (const BoardRecord& board : boards) {
        std::string line = localDateTime(board.endedAt);
        line += ',' + std::to_string(board.layout) + ',' + std::to_string(board.deal) + ',';
        line += resultName(board.result);
        line += ',' + std::to_string(board.tilesLeft) + ',' + std::to_string(board.seconds) + ',';
        // The aid names are words of our own, without commas or quotes.
        line += board.aids + ',' + (board.winnableOnly ? "yes" : "no") + ',';
        // A board without a verdict leaves this field empty, while one the solver gave up on says
        // "unknown".
        line += board.verdict ? verdictName(*board.verdict) : "";
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace mokaru::tiles
