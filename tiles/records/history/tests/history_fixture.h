// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tiles/records/history/history_database.h"

#include "platform/text_file/testing/temp_folder.h"

#include <string>
#include <vector>

namespace mokaru::tiles::testing {

inline BoardRecord sampleBoard(int layout = 3, int deal = 4711, BoardResult result = BoardResult::Won,
                               int seconds = 200)
{
    BoardRecord board;
    board.endedAt = 1'798'000'000;
    board.layout = layout;
    board.deal = deal;
    board.result = result;
    board.tilesLeft = result == BoardResult::Won ? 0 : 40;
    board.seconds = seconds;
    return board;
}

// The boards of the history at `path`, or none when it cannot be read.
inline std::vector<BoardRecord> boardsIn(const std::string& path)
{
    auto opening = HistoryDatabase::openForReading(path);
    if (!opening.database)
        return {};
    return opening.database->readBoards().boards;
}

// A history at `path` with `count` boards, deals 1, 2, ...
inline void writeHistory(const std::string& path, int count)
{
    auto opening = HistoryDatabase::openForRecording(path, 0);
    for (int deal = 1; deal <= count; ++deal) {
        BoardRecord board = sampleBoard(1 + deal % 16, deal);
        opening.database->insertBoard(board);
    }
}

}  // namespace mokaru::tiles::testing
