// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The player's history of boards in one SQLite file, in write-ahead-log mode
// so that a game recording a board never keeps the statistics from reading.
// Every board is one transaction: a board is either all there or not at all,
// whatever stops the program.
//
// The file carries its schema's version (SQLite's user_version). Opening it
// for recording brings an older file up to this version, step by step from
// version 1; a file of a newer version is left as it is and nothing is
// recorded in it, so a newer game finds all its boards. A file that is not a
// database, is damaged or cannot be read is set aside under a new name,
// never deleted, and a new history is started.
//
// Errors come back as one sentence for the standard error box.

#include "tiles/records/history/board_record.h"
#include "tiles/rules/sentence.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace mokaru::tiles {

inline constexpr const char* HistoryFileName = "mt_history.sqlite";
inline constexpr int HistorySchemaVersion = 1;

// How long a history waits for another game that is writing to it.
inline constexpr std::chrono::milliseconds HistoryBusyWait{2000};

struct DealKey {
    int layout = 0;
    int deal = 0;
    friend bool operator==(const DealKey&, const DealKey&) = default;
};

class HistoryDatabase;

struct HistoryOpening {
    std::unique_ptr<HistoryDatabase> database;  // null when it could not be opened
    // What the player is told: why nothing can be recorded, or where a damaged
    // file was set aside.
    std::optional<Sentence> fault;
    // True when trying again later may help (another game held the file, the
    // folder was missing or full); false for a file of a newer version.
    bool worthRetrying = true;
};

struct HistoryReading {
    std::vector<BoardRecord> boards;  // in the order they ended
    std::optional<Sentence> fault;
};

class HistoryDatabase {
public:
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // Creates, checks and brings up to date the history at `path`; a damaged
    // file is set aside, named after `now` (seconds since the epoch).
    static HistoryOpening openForRecording(const std::string& path, std::int64_t now);
    // Opens an existing history as it is; a missing file is an empty history
    // (database null, no fault).
    static HistoryOpening openForReading(const std::string& path, std::chrono::milliseconds busyWait = HistoryBusyWait);

    // Adds the board and sets its id; on failure nothing of it is kept.
    std::optional<Sentence> insertBoard(BoardRecord& board);
    // Gives every board of the deal that has no verdict yet this one.
    std::optional<Sentence> setVerdict(DealKey deal, Verdict verdict);
    // The newest deals still waiting for a verdict, at most `limit` of them.
    std::vector<DealKey> dealsWithoutVerdict(std::size_t limit);
    HistoryReading readBoards();
    // Removes every board, in one transaction.
    std::optional<Sentence> forget();

    const std::string& path() const { return path_; }

private:
    HistoryDatabase(sqlite3* connection, std::string path);

    sqlite3* connection_;
    std::string path_;
};

// Where a damaged history at `path` is put aside: beside it, named after the
// time, with a number when that name is taken.
std::string setAsidePath(const std::string& path, std::int64_t now);

}  // namespace mokaru::tiles
