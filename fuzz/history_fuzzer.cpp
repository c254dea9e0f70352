// SPDX-License-Identifier: GPL-3.0-or-later

// A player's history file with any content: read and summed as the Statistics window
// and mokaru-stats read it, exported, then opened for recording as the game does, a
// board recorded and read back. A file the game cannot use is set aside or refused,
// never a crash, and a board it says it kept is there when read again.
#include "tiles/records/history/history_csv.h"
#include "tiles/records/history/history_database.h"
#include "tiles/records/history/history_statistics.h"
#include "fuzz/scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

using namespace mokaru::fuzz;
using namespace mokaru::tiles;

namespace {

// What one input left behind: the file, its log and any file set aside.
void clearScratchFolder()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder(), ignored))
        if (entry.path().filename().string().starts_with("mt_history"))
            std::filesystem::remove(entry.path(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    clearScratchFolder();
    const std::string path = writeScratchFile(HistoryFileName, data, size);
    {
        auto reading = HistoryDatabase::openForReading(path);
        if (reading.database) {
            const HistoryReading boards = reading.database->readBoards();
            const HistoryStatistics statistics = historyStatistics(boards.boards);
            if (statistics.overall.played > static_cast<int>(boards.boards.size()))
                __builtin_trap();
            if (historyCsvLines(boards.boards).size() != boards.boards.size() + 1)
                __builtin_trap();
        }
    }
    auto recording = HistoryDatabase::openForRecording(path, 0);
    if (recording.database) {
        BoardRecord board;
        board.layout = 5;
        board.deal = 4242;
        board.result = BoardResult::Won;
        if (!recording.database->insertBoard(board)) {
            const HistoryReading again = recording.database->readBoards();
            if (again.fault || again.boards.empty() || again.boards.back().id != board.id
                || again.boards.back().deal != 4242)
                __builtin_trap();
        }
    }
    return 0;
}
