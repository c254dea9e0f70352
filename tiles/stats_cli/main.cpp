// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_database.h"
#include "tiles/records/history/history_statistics.h"
#include "tiles/cli_help/help_text.h"
#include "platform/translation/marked_text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace mokaru::tiles;

namespace {

// In the desktop's language where the game has a catalogue for it.
const char* const Usage = MOKARU_TEXT("MokaruTiles", R"(Usage: mokaru-stats [--history FILE] [--table]
       mokaru-stats --help | --version

Prints how a MokaruTiles player is doing, from the history the game keeps of
every board: per layout and over all layouts, the boards played, won and lost,
the win rate, the boards played whose deal the solver proves winnable and the
share of those won, the current and the longest winning streak, and the best,
median and mean time of the wins.

--history FILE  the history to read; unless given, mt_history.sqlite in the
                working folder, or else in the game's folder of the player,
                $XDG_DATA_HOME/mokaru (by default ~/.local/share/mokaru)
--table         a table to read instead of one JSON line a layout

A JSON line: {"layout": L, "played": N, "won": N, "lost": N, "winRate": R,
"winnablePlayed": N, "winnableWon": N, "winnableWonShare": R,
"currentStreak": N, "longestStreak": N, "bestSeconds": S, "medianSeconds": S,
"meanSeconds": S}, for layouts 1 to 16 and then "all". Rates are shares from 0
to 1; a rate or time without boards to give it is null. A board counts as
played once a pair was taken from it, or when it was won or lost; one left
unfinished counts as lost.

Exit status: 0 with the figures, 1 when the history cannot be read, 2 for a
wrong argument (one line on standard error says what is wrong).
)");

int fail(int status, const std::string& message)
{
    std::cerr << "mokaru-stats: " << message << '\n';
    return status;
}

std::string defaultHistory()
{
    if (std::filesystem::exists(HistoryFileName))
        return HistoryFileName;
    // The folder the launcher starts the game in; a relative XDG_DATA_HOME is ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/')
        return std::string(data) + "/mokaru/" + HistoryFileName;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/.local/share/mokaru/" + HistoryFileName;
    return HistoryFileName;
}

template <typename Value>
nlohmann::json orNull(const std::optional<Value>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json figuresJson(const nlohmann::json& layout, const HistoryFigures& figures)
{
    return {
        {"layout", layout},
        {"played", figures.played},
        {"won", figures.won},
        {"lost", figures.lost},
        {"winRate", orNull(figures.winRate)},
        {"winnablePlayed", figures.winnablePlayed},
        {"winnableWon", figures.winnableWon},
        {"winnableWonShare", orNull(figures.winnableWonShare)},
        {"currentStreak", figures.currentStreak},
        {"longestStreak", figures.longestStreak},
        {"bestSeconds", orNull(figures.bestSeconds)},
        {"medianSeconds", orNull(figures.medianSeconds)},
        {"meanSeconds", orNull(figures.meanSeconds)},
    };
}

std::string percent(const std::optional<double>& share)
{
    if (!share)
        return "-";
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.1f %%", *share * 100);
    return text.data();
}

std::string minutesAndSeconds(const std::optional<double>& seconds)
{
    if (!seconds)
        return "-";
    const long whole = std::lround(*seconds);
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%02ld:%02ld", whole / 60, whole % 60);
    return text.data();
}

void printTableRow(const std::string& layout, const HistoryFigures& figures)
{
    const std::optional<double> best = figures.bestSeconds ? std::optional<double>(*figures.bestSeconds) : std::nullopt;
    std::printf("%6s %7d %6d %6d %9s %9d %9s %7d %8d %6s %7s %6s\n", layout.c_str(), figures.played, figures.won,
                figures.lost, percent(figures.winRate).c_str(), figures.winnablePlayed,
                percent(figures.winnableWonShare).c_str(), figures.currentStreak, figures.longestStreak,
                minutesAndSeconds(best).c_str(), minutesAndSeconds(figures.medianSeconds).c_str(),
                minutesAndSeconds(figures.meanSeconds).c_str());
}

void printTable(const HistoryStatistics& statistics)
{
    std::printf("%6s %7s %6s %6s %9s %9s %9s %7s %8s %6s %7s %6s\n", "layout", "played", "won", "lost", "win rate",
                "winnable", "of those", "streak", "longest", "best", "median", "mean");
    for (int layout = 1; layout <= LayoutCount; ++layout)
        printTableRow(std::to_string(layout), statistics.layouts[static_cast<std::size_t>(layout)]);
    printTableRow("all", statistics.overall);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << helpText(Usage);
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << "mokaru-stats " MOKARU_VERSION "\n";
        return 0;
    }
    std::optional<std::string> history;
    bool table = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--table" && !table) {
            table = true;
        } else if (arguments[i] == "--history" && !history) {
            if (i + 1 == arguments.size())
                return fail(2, "--history needs a file");
            history = std::string(arguments[++i]);
        } else {
            return fail(2, "unknown or repeated argument " + std::string(arguments[i]) + " (try mokaru-stats --help)");
        }
    }
    const std::string path = history.value_or(defaultHistory());
    if (!std::filesystem::exists(path))
        return fail(1, "no history at " + path + " (the game keeps one once a board has ended)");

    auto opening = HistoryDatabase::openForReading(path);
    if (opening.fault)
        return fail(1, opening.fault->written());
    HistoryReading reading;
    if (opening.database)
        reading = opening.database->readBoards();
    if (reading.fault)
        return fail(1, reading.fault->written());

    const HistoryStatistics statistics = historyStatistics(reading.boards);
    if (table) {
        printTable(statistics);
        return 0;
    }
    for (int layout = 1; layout <= LayoutCount; ++layout)
        std::cout << figuresJson(layout, statistics.layouts[static_cast<std::size_t>(layout)]).dump() << '\n';
    std::cout << figuresJson("all", statistics.overall).dump() << '\n';
    return 0;
}
