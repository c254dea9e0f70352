// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_database.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>
#include <thread>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace mokaru::tiles {

namespace {

// Step i brings a history of version i to version i + 1.
constexpr std::array<const char*, HistorySchemaVersion> Migrations{
    R"(CREATE TABLE boards (
           id INTEGER PRIMARY KEY,
           ended_at INTEGER NOT NULL,
           layout INTEGER NOT NULL CHECK (layout BETWEEN 1 AND 16),
           deal INTEGER NOT NULL,
           result TEXT NOT NULL CHECK (result IN ('won', 'lost', 'left', 'closed')),
           tiles_left INTEGER NOT NULL CHECK (tiles_left BETWEEN 0 AND 120),
           seconds INTEGER NOT NULL CHECK (seconds >= 0),
           aids TEXT NOT NULL DEFAULT '',
           winnable_only INTEGER NOT NULL CHECK (winnable_only IN (0, 1)),
           verdict TEXT CHECK (verdict IN ('winnable', 'not winnable', 'unknown')));
       CREATE INDEX boards_without_verdict ON boards (layout, deal) WHERE verdict IS NULL;)",
};

// Owns one prepared statement for the length of a scope. It cannot be copied, because two owners
// would finalize the same handle.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* connection, std::string_view sql)
    {
        // When SQLite rejects the text the handle stays null and the reason stays on the
        // connection, so callers test the statement first and then read the error there.
        sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }
    explicit operator bool() const { return handle != nullptr; }
};

// What went wrong on a connection, with SQLite's primary code.
struct Failure {
    int code = SQLITE_OK;
    std::string text;
};

// The mask drops SQLite's extended part: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY, so
// callers compare with primary codes only. Call it right after the failing call, as a later call
// on the connection replaces the error.
Failure failureOf(sqlite3* connection) { return {sqlite3_errcode(connection) & 0xff, sqlite3_errmsg(connection)}; }

// These codes say that the content of the file is bad, and lead to its being set aside. Busy, full
// or I/O errors must not be added here, or a sound history would be moved away.
bool damaging(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// Runs every statement in the text and stops at the first that fails, which is how one migration
// step can create both a table and its index.
std::optional<Failure> execute(sqlite3* connection, const char* sql)
{
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failureOf(connection);
    return std::nullopt;
}

// The first column of the first row of `sql`, as text.
std::optional<std::string> firstText(sqlite3* connection, const char* sql, Failure& failure)
{
    const Statement statement(connection, sql);
    const int step = statement ? sqlite3_step(statement.handle) : SQLITE_ERROR;
    if (step != SQLITE_ROW) {
        failure = failureOf(connection);
        return std::nullopt;
    }
    const auto* text = sqlite3_column_text(statement.handle, 0);
    // Copied because SQLite's text goes away with the statement. An SQL NULL becomes an empty
    // string.
    return std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
}

// The version is SQLite's user_version, a number in the file's header that is 0 in a new or empty
// file. SQLite reads a file's content lazily, so this first query, not the opening, is where a
// file that is no database shows itself.
std::optional<int> schemaVersion(sqlite3* connection, Failure& failure)
{
    const auto version = firstText(connection, "PRAGMA user_version", failure);
    if (!version)
        return std::nullopt;
    return std::stoi(*version);
}

// A board is found again by its number, which must be SQLite's own row number
// (id INTEGER PRIMARY KEY): in a boards table made any other way a recorded
// board is kept without one, so the game cannot use the file.
bool boardsNumberedByRow(sqlite3* connection, Failure& failure)
{
    const auto found = firstText(
        connection,
        "SELECT count(*) FROM pragma_table_info('boards') WHERE name = 'id' AND pk = 1 AND type = 'INTEGER'", failure);
    // The query worked but the table is of the wrong kind. SQLite reports no error for that, so
    // SQLITE_CORRUPT is supplied to make the caller set the file aside.
    if (found && *found != "1")
        failure = {SQLITE_CORRUPT, "the boards are not numbered by their rows"};
    return found && *found == "1";
}

std::optional<Failure> migrate(sqlite3* connection)
{
    // IMMEDIATE takes the write lock now. With a plain BEGIN two games could both read version 0
    // and both try to create the table.
    if (auto failed = execute(connection, "BEGIN IMMEDIATE"))
        return failed;
    Failure failure;
    // Read again inside the transaction: another game may have just done it.
    auto version = schemaVersion(connection, failure);
    std::optional<Failure> failed;
    if (!version)
        failed = failure;
    // A file at version 0 runs every step from Migrations[0] on, and one already up to date runs
    // none. When the version could not be read, the loop starts at its end.
    for (int step = version.value_or(HistorySchemaVersion); !failed && step < HistorySchemaVersion; ++step)
        failed = execute(connection, Migrations.at(static_cast<std::size_t>(step)));
    // Written in the same transaction as the steps, so a game killed half-way leaves the old
    // version with the old tables, never a mixture.
    if (!failed && version && *version < HistorySchemaVersion)
        failed = execute(connection, ("PRAGMA user_version = " + std::to_string(HistorySchemaVersion)).c_str());
    if (!failed)
        failed = execute(connection, "COMMIT");
    // Also needed after a failed COMMIT, which can leave the transaction open. The result is
    // ignored so that the first error is the one returned.
    if (failed)
        execute(connection, "ROLLBACK");
    return failed;
}

// Device and inode identify the file itself and not its path, so a file replaced under the same
// name compares unequal. Two missing files compare equal.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool exists = false;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity identityOf(const std::string& path)
{
    struct stat status {};
    // Whatever makes stat fail counts as a missing file, not only its absence.
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {status.st_dev, status.st_ino, true};
}

enum class Outcome { Open, Damaged, Newer, Failed };

// The result of one try. The connection may be open whatever the outcome, even Failed or Newer, so
// whoever receives an Attempt must close it or hand it to a HistoryDatabase.
struct Attempt {
    Outcome outcome = Outcome::Failed;
    sqlite3* connection = nullptr;
    Failure failure;
    FileIdentity file;
};

// Accepts null, and waits with the actual closing until statements still alive on the connection
// are finalized.
void closeConnection(sqlite3* connection) { sqlite3_close_v2(connection); }

// One try at opening, checking and bringing up to date.
Attempt attemptRecording(const std::string& path)
{
    Attempt attempt;
    // Asked before the opening, which may itself create the file.
    const bool existed = identityOf(path).exists;
    const int opened = sqlite3_open_v2(path.c_str(), &attempt.connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken after the opening so that a file just created is identified too. openForRecording
    // compares it with what lies at the path before it renames anything.
    attempt.file = identityOf(path);
    if (opened != SQLITE_OK) {
        attempt.failure = failureOf(attempt.connection);
        // A file that is there but that this player may not read or write.
        const bool unreadable = existed && (opened & 0xff) == SQLITE_CANTOPEN
            && ::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
        // A file without read and write permission is treated like a damaged one, since renaming
        // needs rights on the folder only. A missing folder also gives SQLITE_CANTOPEN but stays
        // Failed, because there is nothing to set aside.
        attempt.outcome = unreadable || damaging(opened & 0xff) ? Outcome::Damaged : Outcome::Failed;
        return attempt;
    }
    // Set before the first query, so that the steps below can wait for another game's lock.
    sqlite3_busy_timeout(attempt.connection, static_cast<int>(HistoryBusyWait.count()));
    Failure failure;
    // The version first: a newer game's file stays exactly as it is.
    auto version = schemaVersion(attempt.connection, failure);
    if (version && *version > HistorySchemaVersion) {
        attempt.outcome = Outcome::Newer;
        return attempt;
    }
    // Looked at before anything is written, so that such a file is set aside as it was.
    if (version && *version > 0 && !boardsNumberedByRow(attempt.connection, failure)) {
        attempt.failure = failure;
        attempt.outcome = damaging(failure.code) ? Outcome::Damaged : Outcome::Failed;
        return attempt;
    }
    // From here on an empty version means that a step failed and that failure says why; the later
    // steps then are skipped. The write-ahead log lets other connections read while one game
    // writes.
    if (version && !firstText(attempt.connection, "PRAGMA journal_mode = WAL", failure))
        version.reset();
    if (version) {
        // The check stops at its first finding and gives the single text "ok" when there is none.
        // Any other text is a finding and becomes the reason shown to the player; no text at all
        // means the check could not run.
        const auto check = firstText(attempt.connection, "PRAGMA quick_check(1)", failure);
        if (check && *check != "ok") {
            attempt.failure = {SQLITE_CORRUPT, *check};
            attempt.outcome = Outcome::Damaged;
            return attempt;
        }
        if (!check)
            version.reset();
    }
    if (version) {
        // Runs for a current file too, where it changes nothing. The synchronous setting belongs
        // to the connection and is not stored in the file, so every opening sets it again; FULL
        // makes each commit wait until the log has reached the disk.
        if (auto failed = migrate(attempt.connection))
            failure = *failed;
        else if (auto synchronous = execute(attempt.connection, "PRAGMA synchronous = FULL"))
            failure = *synchronous;
        else {
            attempt.outcome = Outcome::Open;
            return attempt;
        }
    }
    // Each step that could not run ends here, and its code alone decides whether the file is set
    // aside or left in place.
    attempt.failure = failure;
    attempt.outcome = damaging(failure.code) ? Outcome::Damaged : Outcome::Failed;
    return attempt;
}

std::string localStamp(std::int64_t now)
{
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    // Gives for example "20270105-012700", without colons, as it becomes part of a file name.
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

bool setAside(const std::string& path, const std::string& aside)
{
    // Only this rename decides the result; a history may well have no log beside it. The log has
    // to follow under the matching name, because SQLite finds it by the database's name and would
    // otherwise meet the old log beside the new history.
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return false;
    // The log belongs to the damaged file; the shared-memory index is rebuilt from it.
    ::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    ::unlink((path + "-shm").c_str());
    return true;
}

Sentence openingFault(const std::string& path, const Failure& failure)
{
    return said(MOKARU_TEXT("MokaruTiles", "The history %1 cannot be opened: %2"),
                {plainWords(path), plainWords(failure.text)});
}

// SQLite answers "locked" at once, without waiting, when another game is
// making the file a history or taking in its log just then; so the whole
// opening is tried again for as long as a write would wait.
Attempt attemptUntilFree(const std::string& path)
{
    // A steady clock keeps the limit right when the system clock is set meanwhile. The first try
    // is made in any case.
    const auto giveUp = std::chrono::steady_clock::now() + HistoryBusyWait;
    Attempt attempt = attemptRecording(path);
    while (attempt.outcome == Outcome::Failed
           && (attempt.failure.code == SQLITE_BUSY || attempt.failure.code == SQLITE_LOCKED)
           && std::chrono::steady_clock::now() < giveUp) {
        // Each try opens a connection of its own, so the failed one is closed before its Attempt
        // is overwritten.
        closeConnection(attempt.connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        attempt = attemptRecording(path);
    }
    return attempt;
}

}  // namespace

// Takes over the connection, which the destructor closes; the caller must not close it afterwards.
// The path serves the error messages.
HistoryDatabase::HistoryDatabase(sqlite3* connection, std::string path)
    : connection_(connection), path_(std::move(path))
{
}

HistoryDatabase::~HistoryDatabase() { closeConnection(connection_); }

std::string setAsidePath(const std::string& path, std::int64_t now)
{
    std::string stem = path;
    // Only this ending is cut off: "h.sqlite" becomes "h-damaged-20270105-012700.sqlite", and a
    // name with another ending keeps it in front of "-damaged-".
    if (stem.ends_with(".sqlite"))
        stem.resize(stem.size() - std::string_view(".sqlite").size());
    const std::string base = stem + "-damaged-" + localStamp(now);
    std::string aside = base + ".sqlite";
    // A second file set aside in the same second gets "-2" before the ending, the next "-3", so an
    // earlier one is not overwritten by the rename.
    for (int number = 2; identityOf(aside).exists; ++number)
        aside = base + "-" + std::to_string(number) + ".sqlite";
    return aside;
}

HistoryOpening HistoryDatabase::openForRecording(const std::string& path, std::int64_t now)
{
    Attempt attempt = attemptUntilFree(path);
    HistoryOpening opening;
    if (attempt.outcome == Outcome::Damaged) {
        // Closed before the rename, so that this connection no longer works on files whose names
        // are about to change.
        closeConnection(attempt.connection);
        attempt.connection = nullptr;
        const std::string aside = setAsidePath(path, now);
        // Another game may have set it aside and started anew a moment ago:
        // then the file at `path` is that new one, and it stays.
        if (identityOf(path) == attempt.file && !setAside(path, aside)) {
            opening.fault
                = said(MOKARU_TEXT("MokaruTiles", "The history %1 cannot be read (%2) and cannot be set aside: %3"),
                       {plainWords(path), plainWords(attempt.failure.text), plainWords(std::strerror(errno))});
            return opening;
        }
        // The fault stays set even when the new history opens, so a caller can receive a database
        // and a message together and has to look at both.
        opening.fault = said(
            MOKARU_TEXT("MokaruTiles",
                        "The history %1 could not be read (%2); it was kept as %3 and a new history was started"),
            {plainWords(path), plainWords(attempt.failure.text), plainWords(aside)});
        // Tried once more only. If this attempt finds damage again, the switch below reports it as
        // a fault instead of setting a second file aside.
        attempt = attemptUntilFree(path);
    }
    switch (attempt.outcome) {
    case Outcome::Open: opening.database.reset(new HistoryDatabase(attempt.connection, path)); return opening;
    case Outcome::Newer:
        closeConnection(attempt.connection);
        opening.fault = said(
            MOKARU_TEXT("MokaruTiles",
                        "The history %1 was written by a newer version of the game; this one records no boards in it"),
            {plainWords(path)});
        // Trying again would meet the same newer file, unlike a lock or a full disk, which may
        // pass.
        opening.worthRetrying = false;
        return opening;
    case Outcome::Damaged:
    case Outcome::Failed:
        closeConnection(attempt.connection);
        opening.fault = openingFault(path, attempt.failure);
        return opening;
    }
    return opening;
}

HistoryOpening HistoryDatabase::openForReading(const std::string& path, std::chrono::milliseconds busyWait)
{
    HistoryOpening opening;
    // No file means no boards yet: the result has neither a database nor a fault, and callers must
    // expect both to be empty.
    if (!identityOf(path).exists)
        return opening;
    sqlite3* connection = nullptr;
    // Opened for writing although it only reads, since a history with a log needs its
    // shared-memory index and may have to take the log in. Without the CREATE flag a file that has
    // just vanished is not made anew. An error of the opening shows in the version query below.
    sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(connection, static_cast<int>(busyWait.count()));
    Failure failure;
    auto version = schemaVersion(connection, failure);
    if (!version && (failure.code == SQLITE_CANTOPEN || failure.code == SQLITE_READONLY)) {
        // A history the player may read but not write, in a folder of someone
        // else's: read as it is on disk, with no log beside it to take in.
        closeConnection(connection);
        // The immutable option makes SQLite take no locks and look for no log, so it needs no
        // right to write in the folder.
        const std::string uri = "file:" + path + "?immutable=1";
        sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        version = schemaVersion(connection, failure);
    }
    if (!version) {
        opening.fault = openingFault(path, failure);
        closeConnection(connection);
        return opening;
    }
    if (*version > HistorySchemaVersion) {
        opening.fault = said(MOKARU_TEXT("MokaruTiles", "The history %1 was written by a newer version of the game"),
                             {plainWords(path)});
        opening.worthRetrying = false;
        closeConnection(connection);
        return opening;
    }
    // A file that never got its tables holds no boards, so it is answered like a missing one; a
    // query for boards would fail on it.
    if (*version == 0) {
        closeConnection(connection);
        return opening;
    }
    opening.database.reset(new HistoryDatabase(connection, path));
    return opening;
}

std::optional<Sentence> HistoryDatabase::insertBoard(BoardRecord& board)
{
    const Statement insert(connection_,
                           "INSERT INTO boards (ended_at, layout, deal, result, tiles_left, seconds, aids, "
                           "winnable_only, verdict) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (insert) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the bound texts must
        // outlive the step: the names come from constant tables, and board belongs to the caller.
        const std::string_view result = resultName(board.result);
        sqlite3_bind_int64(insert.handle, 1, board.endedAt);
        sqlite3_bind_int(insert.handle, 2, board.layout);
        sqlite3_bind_int(insert.handle, 3, board.deal);
        sqlite3_bind_text(insert.handle, 4, result.data(), static_cast<int>(result.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert.handle, 5, board.tilesLeft);
        sqlite3_bind_int(insert.handle, 6, board.seconds);
        sqlite3_bind_text(insert.handle, 7, board.aids.c_str(), static_cast<int>(board.aids.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert.handle, 8, board.winnableOnly ? 1 : 0);
        // Without a verdict the ninth parameter stays unbound, which SQLite stores as NULL. The
        // two methods that follow look for exactly that NULL.
        if (board.verdict) {
            const std::string_view verdict = verdictName(*board.verdict);
            sqlite3_bind_text(insert.handle, 9, verdict.data(), static_cast<int>(verdict.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(insert.handle) == SQLITE_DONE) {
            // The row number is the board's id because the id column is INTEGER PRIMARY KEY, which
            // the opening checks. When the insert fails the id keeps its old value.
            board.id = sqlite3_last_insert_rowid(connection_);
            return std::nullopt;
        }
    }
    // Values outside the table's CHECK constraints end up here as well, for example a layout of
    // 17.
    return said(MOKARU_TEXT("MokaruTiles", "The board could not be kept in the history %1: %2"),
                {plainWords(path_), plainWords(sqlite3_errmsg(connection_))});
}

std::optional<Sentence> HistoryDatabase::setVerdict(DealKey deal, Verdict verdict)
{
    // Fills in every board played on this deal at once and leaves a verdict already stored as it
    // is. Matching no row is a success too.
    const Statement update(connection_,
                           "UPDATE boards SET verdict = ? WHERE layout = ? AND deal = ? AND verdict IS NULL");
    if (update) {
        const std::string_view name = verdictName(verdict);
        sqlite3_bind_text(update.handle, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_int(update.handle, 2, deal.layout);
        sqlite3_bind_int(update.handle, 3, deal.deal);
        if (sqlite3_step(update.handle) == SQLITE_DONE)
            return std::nullopt;
    }
    return said(MOKARU_TEXT("MokaruTiles", "The solver's verdict could not be kept in the history %1: %2"),
                {plainWords(path_), plainWords(sqlite3_errmsg(connection_))});
}

std::vector<DealKey> HistoryDatabase::dealsWithoutVerdict(std::size_t limit)
{
    std::vector<DealKey> deals;
    // Gives each deal once, the one played last first: with boards 5 and 7 on deal A and 6 on deal
    // B, A comes before B as 7 is greater than 6.
    const Statement select(connection_,
                           "SELECT layout, deal FROM boards WHERE verdict IS NULL GROUP BY layout, deal "
                           "ORDER BY max(id) DESC LIMIT ?");
    if (!select)
        return deals;
    sqlite3_bind_int64(select.handle, 1, static_cast<sqlite3_int64>(limit));
    // An error ends the loop just as the last row does, and the deals found so far are returned.
    while (sqlite3_step(select.handle) == SQLITE_ROW)
        deals.push_back({sqlite3_column_int(select.handle, 0), sqlite3_column_int(select.handle, 1)});
    return deals;
}

HistoryReading HistoryDatabase::readBoards()
{
    HistoryReading reading;
    const Statement select(connection_,
                           "SELECT id, ended_at, layout, deal, result, tiles_left, seconds, aids, winnable_only, "
                           "verdict FROM boards ORDER BY id");
    // The last step is kept after the loop, where it tells the end of the rows from an error in
    // the middle.
    int step = select ? sqlite3_step(select.handle) : SQLITE_ERROR;
    for (; step == SQLITE_ROW; step = sqlite3_step(select.handle)) {
        auto* statement = select.handle;
        const auto text = [statement](int column) {
            // The text is fetched before its length, because the fetch may convert the value and
            // so change the byte count. The view holds only until the next step, so what is kept
            // must be copied.
            const auto* bytes = sqlite3_column_text(statement, column);
            return std::string_view(bytes != nullptr ? reinterpret_cast<const char*>(bytes) : "",
                                    static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        };
        // A row whose result word is unknown is left out without a fault, and the loop's own step
        // moves on to the next row.
        const auto result = resultFromName(text(4));
        if (!result)
            continue;
        BoardRecord board;
        board.id = sqlite3_column_int64(statement, 0);
        board.endedAt = sqlite3_column_int64(statement, 1);
        board.layout = sqlite3_column_int(statement, 2);
        board.deal = sqlite3_column_int(statement, 3);
        board.result = *result;
        board.tilesLeft = sqlite3_column_int(statement, 5);
        board.seconds = sqlite3_column_int(statement, 6);
        board.aids = text(7);
        board.winnableOnly = sqlite3_column_int(statement, 8) != 0;
        // A NULL arrives as empty text, matches no word and so leaves the verdict empty.
        board.verdict = verdictFromName(text(9));
        reading.boards.push_back(std::move(board));
    }
    // The boards read before the error stay in the result beside the fault.
    if (step != SQLITE_DONE)
        reading.fault = said(MOKARU_TEXT("MokaruTiles", "The history %1 cannot be read: %2"),
                             {plainWords(path_), plainWords(sqlite3_errmsg(connection_))});
    return reading;
}

std::optional<Sentence> HistoryDatabase::forget()
{
    // The table and its version remain, so recording can go on over the same connection. Numbering
    // starts again at 1 in the emptied table, so an id remembered from before may later name
    // another board.
    if (auto failed = execute(connection_, "DELETE FROM boards"))
        return said(MOKARU_TEXT("MokaruTiles", "The history %1 could not be emptied: %2"),
                    {plainWords(path_), plainWords(failed->text)});
    return std::nullopt;
}

}  // namespace mokaru::tiles
