// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A long history for measuring: boards of every layout over a year or so,
// about two in three won, in a time that varies with the layout.

#include "tiles/records/history/history_database.h"

#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

namespace mokaru::tiles::benchmarks {

inline std::vector<BoardRecord> manyBoards(int count)
{
    std::mt19937 random(2027);
    std::vector<BoardRecord> boards;
    boards.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        BoardRecord board;
        board.endedAt = 1'767'225'600 + std::int64_t{i} * 300;
        board.layout = 1 + static_cast<int>(random() % 16);
        board.deal = 1 + static_cast<int>(random() % 999'999);
        const auto roll = random() % 6;
        board.result = roll < 4 ? BoardResult::Won : roll == 4 ? BoardResult::Lost : BoardResult::Left;
        board.tilesLeft = board.result == BoardResult::Won ? 0 : 2 + 2 * static_cast<int>(random() % 50);
        board.seconds = 120 + board.layout * 10 + static_cast<int>(random() % 400);
        board.aids = random() % 10 == 0 ? "hint" : "";
        board.verdict = random() % 5 == 0 ? Verdict::NotWinnable : Verdict::Winnable;
        boards.push_back(std::move(board));
    }
    return boards;
}

// Writes `boards` into a new history at `path` in one transaction, as no
// game does: one a board would take minutes of waiting for the disk.
inline void writeManyBoards(const std::string& path, const std::vector<BoardRecord>& boards)
{
    HistoryDatabase::openForRecording(path, 0);
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(connection,
                       "INSERT INTO boards (ended_at, layout, deal, result, tiles_left, seconds, aids, winnable_only, "
                       "verdict) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)",
                       -1, &insert, nullptr);
    for (const BoardRecord& board : boards) {
        sqlite3_bind_int64(insert, 1, board.endedAt);
        sqlite3_bind_int(insert, 2, board.layout);
        sqlite3_bind_int(insert, 3, board.deal);
        sqlite3_bind_text(insert, 4, resultName(board.result).data(), -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 5, board.tilesLeft);
        sqlite3_bind_int(insert, 6, board.seconds);
        sqlite3_bind_text(insert, 7, board.aids.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 8, verdictName(*board.verdict).data(), -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}

}  // namespace mokaru::tiles::benchmarks
