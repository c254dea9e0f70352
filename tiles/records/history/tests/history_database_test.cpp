// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_database.h"
#include "tiles/records/history/tests/history_fixture.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace mokaru::tiles;
using namespace mokaru::tiles::testing;
using mokaru::platform::TempFolder;

namespace {

// Puts HistoryDatabase to work on real SQLite files, with a TempFolder for each test. Boards go in
// through openForRecording and are read back either on the same connection or through a second,
// reading one, which shows what reached the file. The schema version is asked of SQLite directly,
// past the class, so that a wrong version cannot hide behind the class's own reading. Opening has
// two results to look at, a database and a fault, and a missing history gives neither.
int userVersion(const std::string& path)
{
    sqlite3* connection = nullptr;
    sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return version;
}

TEST(HistoryDatabase, KeepsEveryFieldOfABoardInTheOrderBoardsEnded)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    {
        auto opening = HistoryDatabase::openForRecording(path, 0);
        ASSERT_TRUE(opening.database);
        EXPECT_FALSE(opening.fault);
        BoardRecord assisted = sampleBoard(16, 999999, BoardResult::Lost, 3599);
        assisted.aids = "hint undo";
        assisted.winnableOnly = true;
        assisted.verdict = Verdict::Winnable;
        BoardRecord closed = sampleBoard(1, 1, BoardResult::Closed, 0);
        closed.tilesLeft = 120;
        // Pointers, because insertBoard puts the new row's id into the record it is given; a loop
        // over copies would leave both ids below unset.
        for (BoardRecord* board : {&assisted, &closed})
            ASSERT_FALSE(opening.database->insertBoard(*board));
        EXPECT_LT(assisted.id, closed.id);
    }
    // The recording connection has gone out of scope, so this and the reading below see what the
    // file holds.
    EXPECT_EQ(userVersion(path), HistorySchemaVersion);

    const auto boards = boardsIn(path);
    ASSERT_EQ(boards.size(), 2U);
    EXPECT_EQ(boards[0].endedAt, 1'798'000'000);
    EXPECT_EQ(boards[0].layout, 16);
    EXPECT_EQ(boards[0].deal, 999999);
    EXPECT_EQ(boards[0].result, BoardResult::Lost);
    EXPECT_EQ(boards[0].tilesLeft, 40);
    EXPECT_EQ(boards[0].seconds, 3599);
    EXPECT_EQ(boards[0].aids, "hint undo");
    EXPECT_TRUE(boards[0].winnableOnly);
    EXPECT_EQ(boards[0].verdict, Verdict::Winnable);
    EXPECT_EQ(boards[1].result, BoardResult::Closed);
    EXPECT_EQ(boards[1].tilesLeft, 120);
    EXPECT_FALSE(boards[1].winnableOnly);
    EXPECT_FALSE(boards[1].verdict);
}

TEST(HistoryDatabase, AVerdictReachesEveryBoardOfItsDealStillWithoutOne)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    auto opening = HistoryDatabase::openForRecording(path, 0);
    auto& history = *opening.database;
    BoardRecord first = sampleBoard(2, 10);
    BoardRecord again = sampleBoard(2, 10, BoardResult::Left);
    BoardRecord otherLayout = sampleBoard(3, 10);
    BoardRecord decided = sampleBoard(2, 10);
    // Unknown is a verdict too: this board no longer waits, and the one set below must not replace
    // it.
    decided.verdict = Verdict::Unknown;
    for (BoardRecord* board : {&first, &again, &otherLayout, &decided})
        history.insertBoard(*board);

    // Each deal once, the one with the newest waiting board first: layout 3 was inserted third,
    // layout 2's last waiting board second. The fourth board has its verdict and does not count.
    const std::vector<DealKey> waiting{{3, 10}, {2, 10}};
    EXPECT_EQ(history.dealsWithoutVerdict(10), waiting);
    // The argument caps the number of deals: two wait, one is returned.
    EXPECT_EQ(history.dealsWithoutVerdict(1).size(), 1U);

    ASSERT_FALSE(history.setVerdict({2, 10}, Verdict::NotWinnable));
    const auto boards = history.readBoards().boards;
    EXPECT_EQ(boards[0].verdict, Verdict::NotWinnable);
    EXPECT_EQ(boards[1].verdict, Verdict::NotWinnable);
    EXPECT_FALSE(boards[2].verdict);
    EXPECT_EQ(boards[3].verdict, Verdict::Unknown);
}

TEST(HistoryDatabase, ForgettingEmptiesTheHistoryAndRecordingGoesOn)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    writeHistory(path, 5);
    auto opening = HistoryDatabase::openForRecording(path, 0);
    // The same connection is used on after forgetting, so it must stay fit for inserting.
    ASSERT_FALSE(opening.database->forget());
    EXPECT_TRUE(opening.database->readBoards().boards.empty());
    BoardRecord board = sampleBoard();
    ASSERT_FALSE(opening.database->insertBoard(board));
    // One, not six: the five old boards are gone from the file as well.
    EXPECT_EQ(boardsIn(path).size(), 1U);
}

TEST(HistoryDatabase, ReadingAMissingOrEmptyHistoryFindsNoBoardsAndMakesNoFile)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    // No database and no fault together mean that there is nothing to read, which is no error.
    auto missing = HistoryDatabase::openForReading(path);
    EXPECT_FALSE(missing.database);
    EXPECT_FALSE(missing.fault);
    EXPECT_FALSE(std::filesystem::exists(path));

    // An empty file is an empty SQLite database of version 0: recording makes it a history.
    folder.write(HistoryFileName, "");
    EXPECT_FALSE(HistoryDatabase::openForReading(path).fault);
    auto opening = HistoryDatabase::openForRecording(path, 0);
    ASSERT_TRUE(opening.database);
    EXPECT_FALSE(opening.fault);
    EXPECT_EQ(userVersion(path), HistorySchemaVersion);
}

TEST(HistoryDatabase, ADamagedFileIsSetAsideBesideItNamedAfterTheTime)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    // This works out a name and moves nothing; the file written under it below is what makes the
    // name taken.
    const std::string first = setAsidePath(path, 1'798'000'000);
    EXPECT_TRUE(first.starts_with(folder.file("mt_history-damaged-")));
    EXPECT_TRUE(first.ends_with(".sqlite"));
    folder.write(std::filesystem::path(first).filename(), "x");
    const std::string second = setAsidePath(path, 1'798'000'000);
    // The 7 is the length of ".sqlite": the counter goes between the time and the ending, so the
    // name still ends as a database's does.
    EXPECT_EQ(second, first.substr(0, first.size() - 7) + "-2.sqlite");
}

}  // namespace
