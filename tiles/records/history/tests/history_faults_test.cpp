// SPDX-License-Identifier: GPL-3.0-or-later

// What a game meets in a player's folder: a history that is not a database,
// one cut short, one of a newer version, one it may not read, a folder it may
// not write, a full disk, another game writing at the same moment, and a game
// killed while it writes. In each the game goes on, nothing recorded before is
// lost, and the fault is said once however many boards meet it.

#include "platform/text_file/testing/other_player.h"
#include "tiles/records/history/history_recorder.h"
#include "tiles/records/history/tests/history_fixture.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <mutex>

#include <sys/resource.h>

using namespace mokaru::tiles;
using namespace mokaru::tiles::testing;
using mokaru::platform::becomePlayer;
using mokaru::platform::canBecomePlayer;
using mokaru::platform::childStatus;
using mokaru::platform::runInChild;
using mokaru::platform::startChild;
using mokaru::platform::TempFolder;
namespace fs = std::filesystem;

namespace {

// Brings a fault upon a history file, its folder or the process, lets a HistoryRecorder meet it,
// and then looks at three things: the faults said, the files set aside and the boards that can be
// read back. Boards are handed over with record and waited for with settle, for at most the time
// given here, before the outcome is judged. Faults that would hit the whole test process are tried
// in a child; there a failed check becomes an exit status of its own, since a test assertion made
// in the child would not reach the parent.
constexpr std::chrono::seconds SettleWait{20};

// The faults a recorder said, as the window's error box would get them.
class SaidFaults {
public:
    // The returned function keeps a pointer to this object, so a SaidFaults must outlive the
    // recorder it is given to: declare it first.
    FaultReport report()
    {
        return [this](const Sentence& text) {
            const std::scoped_lock lock(mutex_);
            texts_.push_back(text.written());
        };
    }
    std::vector<std::string> texts()
    {
        // Copied under the lock, so the caller can look through the texts while a recorder may
        // still add to them.
        const std::scoped_lock lock(mutex_);
        return texts_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> texts_;
};

// Answers at once without a verdict, so that no solving time and no verdict written later mixes
// with the fault under test.
std::optional<Verdict> noVerdict(DealKey /*deal*/, const std::stop_token& /*stop*/) { return std::nullopt; }

// Records `count` boards through a recorder and returns what it said.
std::vector<std::string> recordBoards(const std::string& path, int count)
{
    SaidFaults said;
    // The clock stands still, so the outcome does not hang on the time of the run.
    HistoryRecorder recorder(path, said.report(), noVerdict, [] { return std::int64_t{1'798'000'000}; });
    for (int deal = 1; deal <= count; ++deal) {
        recorder.record(sampleBoard(1, 500 + deal));
        // Settled board by board: the second and third meet the fault after it has been said,
        // which a single batch would not try.
        recorder.settle(SettleWait);
    }
    // Copied while the recorder still lives; what it might say while closing is not in the result.
    return said.texts();
}

// Compares the extension as well, so that SQLite's companion files do not count: the extension of
// "x.sqlite-wal" is ".sqlite-wal".
std::vector<fs::path> setAsideFiles(const TempFolder& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("mt_history-damaged-")
            && entry.path().extension() == ".sqlite")
            found.push_back(entry.path());
    return found;
}

struct DamageCase {
    const char* name;
    std::function<void(const TempFolder&, const std::string& path)> damage;
};

TEST(HistoryFaults, ADamagedHistoryIsSetAsideWhole_SaidOnce_AndANewOneStarted)
{
    const DamageCase cases[] = {
        {"not a database",
         [](const TempFolder& folder, const std::string&) {
             // Longer than SQLite's 100-byte header, so it is the content and not the length that
             // gives it away.
             folder.write(HistoryFileName, std::string(5000, 'x') + "these are not the boards you are looking for");
         }},
        {"cut short",
         [](const TempFolder&, const std::string& path) {
             // Half of this file still begins with a whole header, so the damage lies further in
             // than the first bytes.
             writeHistory(path, 400);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"header cut short",
         [](const TempFolder&, const std::string& path) {
             writeHistory(path, 3);
             // Less than the 100 bytes of a SQLite header, but not empty: an empty file would pass
             // as a new database.
             fs::resize_file(path, 40);
         }},
        // A board recorded there would have no number to be read back by.
        {"boards not numbered by their rows",
         [](const TempFolder&, const std::string& path) {
             sqlite3* connection = nullptr;
             sqlite3_open(path.c_str(), &connection);
             sqlite3_exec(connection,
                          "CREATE TABLE boards (id INTEGER PRIM RKEAYY, ended_at INTEGER, layout INTEGER, deal INTEGER,"
                          " result TEXT, tiles_left INTEGER, seconds INTEGER, aids TEXT DEFAULT '',"
                          " winnable_only INTEGER, verdict TEXT); PRAGMA user_version = 1",
                          nullptr, nullptr, nullptr);
             sqlite3_close(connection);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const std::string path = folder.file(HistoryFileName);
        c.damage(folder, path);
        // Taken before the recorder opens the file, to compare with what is set aside.
        const std::string damaged = folder.read(HistoryFileName);

        const auto said = recordBoards(path, 3);
        ASSERT_EQ(said.size(), 1U);
        const auto aside = setAsideFiles(folder);
        ASSERT_EQ(aside.size(), 1U);
        EXPECT_NE(said[0].find("could not be read"), std::string::npos) << said[0];
        // The player must be told where the old file went, so the message has to name it.
        EXPECT_NE(said[0].find(aside[0].string()), std::string::npos) << said[0];
        // Byte for byte the damaged file, neither repaired nor shortened. Compared inside
        // EXPECT_TRUE so that a failure does not print a whole binary file.
        EXPECT_TRUE(folder.read(aside[0].filename()) == damaged);
        // All three are in the new history, the first among them, which was the one to meet the
        // damage.
        EXPECT_EQ(boardsIn(path).size(), 3U);
    }
}

TEST(HistoryFaults, AHistoryOfANewerVersionIsLeftAsItIsAndNothingIsRecordedInIt)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeHistory(path, 4);
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    // Leaving write-ahead mode brings everything into the main file, so comparing that one file
    // before and after is enough to show a change.
    sqlite3_exec(connection, "PRAGMA user_version = 7; PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    const std::string before = folder.read(HistoryFileName);

    const auto said = recordBoards(path, 3);
    ASSERT_EQ(said.size(), 1U);
    EXPECT_NE(said[0].find("newer version"), std::string::npos) << said[0];
    EXPECT_TRUE(folder.read(HistoryFileName) == before);
    EXPECT_TRUE(setAsideFiles(folder).empty());
    // Reading refuses it too, and with a fault, unlike a missing history.
    EXPECT_TRUE(HistoryDatabase::openForReading(path).fault);
}

TEST(HistoryFaults, AHistoryThePlayerMayNotReadIsSetAside)
{
    if (!canBecomePlayer())
        GTEST_SKIP() << "this machine does not let root become another player";
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeHistory(path, 2);
    // Setting a file aside is a rename, which needs rights to the folder and not to the file;
    // without this the player could not move it.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(path, fs::perms::none);
    // 10 means the user could not be changed, 11 that the wrong thing was said, 12 that the new
    // history lacks boards.
    const int status = runInChild([&] {
        if (!becomePlayer())
            return 10;
        const auto said = recordBoards(path, 2);
        if (said.size() != 1 || said[0].find("could not be read") == std::string::npos)
            return 11;
        return boardsIn(path).size() == 2 ? 0 : 12;
    });
    EXPECT_EQ(status, 0);
    const auto aside = setAsideFiles(folder);
    ASSERT_EQ(aside.size(), 1U);
    // An owner who is not root needs the permission back before the old boards can be read.
    fs::permissions(aside[0], fs::perms::owner_all);
    EXPECT_EQ(boardsIn(aside[0].string()).size(), 2U);
}

TEST(HistoryFaults, AReadOnlyFolderKeepsItsHistoryWhichStaysReadable)
{
    if (!canBecomePlayer())
        GTEST_SKIP() << "this machine does not let root become another player";
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeHistory(path, 3);
    const std::string before = folder.read(HistoryFileName);
    // Without write permission on the folder no file can be made, renamed or removed in it, so
    // neither setting aside nor a journal beside the history is possible.
    fs::permissions(folder.path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                        | fs::perms::others_read | fs::perms::others_exec);
    const int status = runInChild([&] {
        if (!becomePlayer())
            return 10;
        const auto said = recordBoards(path, 3);
        // Here the message must name the history itself, as no other file takes its place.
        if (said.size() != 1 || said[0].find(path) == std::string::npos)
            return 11;
        // The statistics still read it.
        return boardsIn(path).size() == 3 ? 0 : 12;
    });
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(folder.read(HistoryFileName) == before);
    EXPECT_TRUE(setAsideFiles(folder).empty());
}

TEST(HistoryFaults, BoardsMetByAFullDiskWaitAndAreWrittenOnceThereIsRoom)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeHistory(path, 3);
    const int status = runInChild([&] {
        // Growing past the limit raises this signal, which would end the child; ignored, it lets
        // the write fail with an error as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        SaidFaults said;
        HistoryRecorder recorder(path, said.report(), noVerdict);
        // Written while there is room, so that the write-ahead log exists and its size can be
        // asked for below.
        recorder.record(sampleBoard(1, 100));
        recorder.settle(SettleWait);
        // No file may grow any more: the write-ahead log is where a board goes first.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit is the log's present size, so adding to it fails. The hard limit stays,
        // which lets the process raise the soft one again.
        const rlimit full{static_cast<rlim_t>(fs::file_size(path + "-wal")), limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        for (int deal = 101; deal <= 103; ++deal) {
            recorder.record(sampleBoard(1, deal));
            recorder.settle(SettleWait);
        }
        // Taken before there is room again, to tell what was said at the full disk from what came
        // later.
        const auto atFull = said.texts();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // This write has to bring the three waiting boards with it; nothing else prompts them
        // here.
        recorder.record(sampleBoard(1, 104));
        recorder.settle(SettleWait);
        if (atFull.size() != 1 || said.texts().size() != 1)
            return 11;
        return atFull[0].find("could not be kept") != std::string::npos ? 0 : 12;
    });
    EXPECT_EQ(status, 0);
    const auto boards = boardsIn(path);
    ASSERT_EQ(boards.size(), 8U);
    // Three old boards, then 100 to 104 in the order they were recorded: deal 100 is at index 3,
    // which is 100 - 97.
    for (int deal = 100; deal <= 104; ++deal)
        EXPECT_EQ(boards[static_cast<std::size_t>(deal - 97)].deal, deal);
}

TEST(HistoryFaults, TwoGamesEndingBoardsAtTheSameMomentBothKeepEveryBoard)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    int startPipe[2];
    ASSERT_EQ(::pipe(startPipe), 0);
    constexpr int boardsEach = 60;
    // firstDeal is captured by value, because the inner function is run after this call has
    // returned; the rest belongs to the test and lives on.
    const auto game = [&](int firstDeal) {
        return [&, firstDeal] {
            char go = 0;
            if (::read(startPipe[0], &go, 1) != 1)
                return 10;
            SaidFaults said;
            {
                // The recorder is gone before the faults are read, so those said while it closes
                // count as well.
                HistoryRecorder recorder(path, said.report(), noVerdict);
                for (int deal = firstDeal; deal < firstDeal + boardsEach; ++deal)
                    recorder.record(sampleBoard(1 + deal % 16, deal));
                if (!recorder.settle(SettleWait))
                    return 11;
            }
            for (const auto& text : said.texts())
                std::fprintf(stderr, "%s\n", text.c_str());
            return said.texts().empty() ? 0 : 12;
        };
    };
    // Both children wait at the pipe for one byte each, so the time taken to start them gives
    // neither a lead.
    const std::array<pid_t, 2> games{startChild(game(1000)), startChild(game(2000))};
    // Both start together.
    ASSERT_EQ(::write(startPipe[1], "gg", 2), 2);
    const std::array<int, 2> statuses{childStatus(games[0]), childStatus(games[1])};
    ::close(startPipe[0]);
    ::close(startPipe[1]);
    EXPECT_EQ(statuses[0], 0);
    EXPECT_EQ(statuses[1], 0);
    EXPECT_EQ(boardsIn(path).size(), 2U * boardsEach);
}

TEST(HistoryFaults, AGameKilledWhileWritingLosesNoBoardItHadWritten)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeHistory(path, 5);
    int written[2];
    ASSERT_EQ(::pipe(written), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(written[0]);
        auto opening = HistoryDatabase::openForRecording(path, 0);
        for (int deal = 1;; ++deal) {
            BoardRecord board = sampleBoard(1 + deal % 16, deal);
            // Lengths from 0 to 2999 make the writes differ in size, so the kill can fall at
            // different points of one.
            board.aids = std::string(static_cast<std::size_t>(deal % 3000), 'a');
            if (opening.database->insertBoard(board))
                ::_exit(1);
            // The id is sent after insertBoard has returned without a fault: an id in the pipe
            // stands for a board the game believes written.
            if (::write(written[1], &board.id, sizeof board.id) != sizeof board.id)
                ::_exit(2);
        }
    }
    ::close(written[1]);
    std::vector<std::int64_t> ids;
    std::int64_t id = 0;
    // Stops at 200 ids or, should the child end early, when the pipe closes.
    while (ids.size() < 200 && ::read(written[0], &id, sizeof id) == sizeof id)
        ids.push_back(id);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Ids sent between the last read and the kill count too. The loop ends because the parent has
    // closed its own writing end and the child is dead.
    while (::read(written[0], &id, sizeof id) == sizeof id)
        ids.push_back(id);
    ::close(written[0]);
    ASSERT_GE(ids.size(), 200U);

    const auto said = recordBoards(path, 1);
    // The streamed part is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_TRUE(setAsideFiles(folder).empty());
    const auto boards = boardsIn(path);
    // At least, not exactly: the child may have been killed after writing a board and before
    // sending its id. The 5 were there before, the 1 was recorded after the kill.
    ASSERT_GE(boards.size(), 5 + ids.size() + 1);
    std::set<std::int64_t> kept;
    for (const auto& board : boards)
        kept.insert(board.id);
    for (const std::int64_t writtenId : ids)
        EXPECT_TRUE(kept.contains(writtenId)) << writtenId;
}

}  // namespace
