// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/best_times.h"

#include "tiles/files/tests/best_times_bytes.h"
#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

// Exercises reading a layout's best-times file, ranking a board's result against it and writing it
// back, using real files in a temporary folder. A test prepares the file, sets the outcome with
// result() and calls check(), which reads the file again before it ranks, so a readable file
// replaces the table in memory. When the file is missing, a callback records the question and
// returns abortAnswer, so that flag has to be set before the call. The last test needs no fixture
// and covers cutting a long name.
class BestTimesRanking : public ::testing::Test {
protected:
    BestTimesRanking()
    {
        // The file name is appended to DataPath as plain text, so the value has to end in a
        // separator; prefix() supplies it.
        state.DataPath = folder.prefix();
        state.LayoutNumber = 3;
        state.PlayerName = "Player";
    }

    void result(int tiles, int seconds)
    {
        state.TilesLeft = tiles;
        state.ElapsedSeconds = seconds;
        // Minutes and seconds are each padded to two digits: 65 gives "01:05" and 3599 gives
        // "59:59".
        state.ElapsedText = (seconds / 60 < 10 ? "0" : "") + std::to_string(seconds / 60) + ":"
            + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
    }

    HiscoresCheck check() { return checkhiscores(state, askAbort); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> names;
        // Places count from 1, so BestTimes is indexed 1 to 5 and index 0 is left out.
        for (int i = 1; i <= 5; ++i)
            names.push_back(state.BestTimes[i].name);
        return names;
    }

    TempFolder folder;
    GameState state;
    std::vector<std::string> asked;
    bool abortAnswer = false;
    // Caption and text are joined with a bar so that one comparison covers both; returning true
    // means abort.
    AskAbort askAbort = [this](const Sentence& caption, const Sentence& text) {
        asked.push_back(caption.written() + "|" + text.written());
        return abortAnswer;
    };
};

TEST_F(BestTimesRanking, AnExistingFileIsLoadedIntoTheTableWithoutAsking)
{
    folder.write("hi_layout3.hi", fileOf(SampleTable));
    const HiscoresRead read = readhiscores(state, askAbort);
    EXPECT_EQ(read.status, HiscoresStatus::Loaded);
    EXPECT_EQ(state.BestTimes[1].name, "Ieyasu");
    EXPECT_EQ(state.BestTimes[5].seconds, "90");
    EXPECT_TRUE(asked.empty());
}

TEST_F(BestTimesRanking, AMissingFileAsksWhetherToAbortAndLoadsNothing)
{
    // A marker already in the table shows whether a read that finds no file leaves the entries
    // alone.
    state.BestTimes[1].name = "kept";
    const HiscoresRead read = readhiscores(state, askAbort);
    EXPECT_EQ(read.status, HiscoresStatus::Missing);
    EXPECT_EQ(read.path, folder.prefix() + "hi_layout3.hi");
    // Has to stop the test on failure, because asked[0] is read next.
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0],
              "Error|Unable to find ' " + folder.prefix()
                  + "hi_layout3.hi\nPlease check that the path in mt_config.txt contains this file.");
    EXPECT_EQ(state.BestTimes[1].name, "kept");

    // The file is still missing; the changed answer alone turns Missing into Aborted.
    abortAnswer = true;
    EXPECT_EQ(readhiscores(state, askAbort).status, HiscoresStatus::Aborted);
}

TEST_F(BestTimesRanking, AFileThatCannotBeReadReportsTheLibraryText)
{
    // Reading a process's memory from address 0 fails with an input/output error.
    std::filesystem::create_symlink("/proc/self/mem", folder.path() / "hi_layout3.hi");
    state.BestTimes[1].name = "kept";
    const HiscoresRead read = readhiscores(state, askAbort);
    EXPECT_EQ(read.status, HiscoresStatus::Failed);
    EXPECT_EQ(read.errorText, "I/O error 5");
    EXPECT_EQ(state.BestTimes[1].name, "kept");

    // No tiles left in one second would be a very good result, so NotRanked here comes from the
    // failed read and not from the comparison.
    result(0, 1);
    const HiscoresCheck outcome = check();
    EXPECT_EQ(outcome.ranking, RankingStatus::NotRanked);
    EXPECT_EQ(outcome.read.errorText, "I/O error 5");
}

TEST_F(BestTimesRanking, RanksByTilesThenSecondsWithTiesBelow)
{
    // Fewer tiles win first, then fewer seconds, and an equal result goes below the entry it ties
    // with: 0 tiles in 100 seconds ties with Ieyasu and takes place 2, while 20 tiles in 89
    // seconds beats Motonari's 90 by one second. A slow 3599 seconds with no tiles left still
    // takes place 3, and 118 tiles in one second takes none.
    const struct {
        int tiles, seconds;
        int place;  // 0: not entered
        std::vector<std::string> names;
    } cases[] = {
        {20, 90, 0, {"Ieyasu", "Nobunaga", "Shingen", "Kenshin", "Motonari"}},
        {20, 89, 5, {"Ieyasu", "Nobunaga", "Shingen", "Kenshin", "Player"}},
        {0, 200, 3, {"Ieyasu", "Nobunaga", "Player", "Shingen", "Kenshin"}},
        {0, 99, 1, {"Player", "Ieyasu", "Nobunaga", "Shingen", "Kenshin"}},
        {0, 100, 2, {"Ieyasu", "Player", "Nobunaga", "Shingen", "Kenshin"}},
        {0, 3599, 3, {"Ieyasu", "Nobunaga", "Player", "Shingen", "Kenshin"}},
        {118, 1, 0, {"Ieyasu", "Nobunaga", "Shingen", "Kenshin", "Motonari"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tiles) + " tiles in " + std::to_string(c.seconds) + " seconds");
        // Written anew for each case, since an entered result changes the file.
        folder.write("hi_layout3.hi", fileOf(SampleTable));
        result(c.tiles, c.seconds);
        const HiscoresCheck outcome = check();
        EXPECT_EQ(outcome.ranking, c.place == 0 ? RankingStatus::NotEntered : RankingStatus::Entered);
        EXPECT_EQ(outcome.place, c.place);
        EXPECT_EQ(names(), c.names);
        // tableRead keeps the table as it was before the insertion, so Motonari is still fifth
        // there even when the new result has pushed him out.
        EXPECT_EQ(outcome.tableRead[5].name, "Motonari");
        if (c.place != 0) {
            EXPECT_EQ(state.BestTimes[c.place].tiles, std::to_string(c.tiles));
            EXPECT_EQ(state.BestTimes[c.place].seconds, std::to_string(c.seconds));
            EXPECT_EQ(state.BestTimes[c.place].time, state.ElapsedText);
        } else {
            EXPECT_EQ(folder.read("hi_layout3.hi"), fileOf(SampleTable));
        }
    }
}

TEST_F(BestTimesRanking, EveryEntryIsTestedEvenInATableOutOfOrder)
{
    // 40 tiles beat a, c and e but not b or d. The place is that of the topmost beaten entry, 1; a
    // scan upwards from the bottom that stopped at the first better entry would end at d and give
    // 5.
    folder.write("hi_layout3.hi",
                 fileOf({{"a", "50", "", "10"},
                         {"b", "10", "", "10"},
                         {"c", "60", "", "10"},
                         {"d", "30", "", "10"},
                         {"e", "100", "", "10"}}));
    result(40, 500);
    const HiscoresCheck outcome = check();
    EXPECT_EQ(outcome.place, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Player", "a", "b", "c", "d"}));
}

TEST_F(BestTimesRanking, ABoardWithNoPairRemovedIsNeverEntered)
{
    const std::string worse = fileOf({{"a", "200", "", "1"},
                                      {"b", "200", "", "1"},
                                      {"c", "200", "", "1"},
                                      {"d", "200", "", "1"},
                                      {"e", "200", "", "1"}});
    folder.write("hi_layout3.hi", worse);
    // 120 tiles would beat all five entries of 200, so the refusal comes from the full board and
    // not from the comparison.
    result(120, 0);
    EXPECT_EQ(check().ranking, RankingStatus::NotEntered);
    EXPECT_EQ(folder.read("hi_layout3.hi"), worse);
}

TEST_F(BestTimesRanking, AnEnteredResultRewritesTheFileAs25CrLfLines)
{
    // The "==" variant and the two extra lines must both be gone afterwards: the expected text
    // uses fileOf's default and ends after five entries of five lines. The empty player name is
    // kept as an empty line.
    folder.write("hi_layout3.hi", fileOf(SampleTable, "==") + "extra line 26\r\nextra line 27\r\n");
    state.PlayerName = "";
    result(2, 65);
    ASSERT_EQ(check().ranking, RankingStatus::Entered);
    EXPECT_EQ(folder.read("hi_layout3.hi"),
              fileOf({SampleTable[0], SampleTable[1], {"", "2", "01:05", "65"}, SampleTable[2], SampleTable[3]}));
}

TEST_F(BestTimesRanking, ATextThatIsNotANumberAbandonsTheRankingAndWritesNothing)
{
    // 0 tiles in 1 second already beats the first entry, yet a bad number in the third or fifth
    // still stops the ranking. In the fifth, the tiles alone would decide, but the seconds "9 "
    // are converted too. The last file ends after one entry, and the empty text in the message
    // shows that the missing entries do not keep the previous case's values.
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {fileOf({SampleTable[0], SampleTable[1], {"x", "1o", "", "5"}, SampleTable[3], SampleTable[4]}),
         "'1o' is not a valid integer value"},
        {fileOf({SampleTable[0], SampleTable[1], SampleTable[2], SampleTable[3], {"x", "20", "", "9 "}}),
         "'9 ' is not a valid integer value"},
        {"Ieyasu\r\n0\r\n01:40\r\n100\r\n--\r\n", "'' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        folder.write("hi_layout3.hi", c.file);
        result(0, 1);
        const HiscoresCheck outcome = check();
        EXPECT_EQ(outcome.ranking, RankingStatus::ConversionFailed);
        EXPECT_EQ(outcome.errorText, c.message);
        EXPECT_EQ(folder.read("hi_layout3.hi"), c.file);
    }
}

TEST_F(BestTimesRanking, AMissingFileRanksTheTableInMemoryUnlessAborted)
{
    // Loading before the removal leaves a full table in memory, which is what gets ranked once the
    // file is gone.
    folder.write("hi_layout3.hi", fileOf(SampleTable));
    ASSERT_EQ(readhiscores(state, askAbort).status, HiscoresStatus::Loaded);
    std::filesystem::remove(folder.path() / "hi_layout3.hi");

    result(0, 10);
    abortAnswer = true;
    const HiscoresCheck aborted = check();
    EXPECT_EQ(aborted.read.status, HiscoresStatus::Aborted);
    EXPECT_EQ(aborted.ranking, RankingStatus::NotRanked);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "hi_layout3.hi"));

    // Going on ranks 0 tiles in 10 seconds above Ieyasu's 100 and creates the file again from
    // memory.
    abortAnswer = false;
    const HiscoresCheck goneOn = check();
    EXPECT_EQ(goneOn.read.status, HiscoresStatus::Missing);
    EXPECT_EQ(goneOn.ranking, RankingStatus::Entered);
    EXPECT_EQ(goneOn.place, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "hi_layout3.hi"));
}

TEST_F(BestTimesRanking, AFailedWriteIsReportedWithTheLibraryText)
{
    // A data path through a plain file can be read from nowhere and written nowhere.
    folder.write("hi_layout3.hi", fileOf(SampleTable));
    // Has to be loaded while the path still works, so that check() has a table to rank and gets as
    // far as the write.
    ASSERT_EQ(readhiscores(state, askAbort).status, HiscoresStatus::Loaded);
    state.DataPath = folder.prefix() + "hi_layout3.hi/";
    result(0, 10);
    const HiscoresCheck outcome = check();
    EXPECT_EQ(outcome.read.status, HiscoresStatus::Missing);
    EXPECT_EQ(outcome.ranking, RankingStatus::WriteFailed);
    EXPECT_EQ(outcome.errorText, "Path not found");
    EXPECT_EQ(folder.read("hi_layout3.hi"), fileOf(SampleTable));
}

TEST_F(BestTimesRanking, AFolderUnderTheTableNameIsAskedAboutAsMissingAndNotWrittenOver)
{
    folder.write("hi_layout3.hi", fileOf(SampleTable));
    ASSERT_EQ(readhiscores(state, askAbort).status, HiscoresStatus::Loaded);
    // The file has to go first, as a folder cannot be created under a name that a file holds.
    std::filesystem::remove(folder.path() / "hi_layout3.hi");
    std::filesystem::create_directory(folder.path() / "hi_layout3.hi");
    // A folder under the name counts as Missing, not Failed, so the ranking goes on and the
    // trouble shows up at the write.
    EXPECT_EQ(readhiscores(state, askAbort).status, HiscoresStatus::Missing);
    result(0, 10);
    const HiscoresCheck outcome = check();
    EXPECT_EQ(outcome.read.status, HiscoresStatus::Missing);
    EXPECT_EQ(outcome.ranking, RankingStatus::WriteFailed);
    EXPECT_EQ(outcome.errorText, "File access denied");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "hi_layout3.hi"));
}

TEST(Hiname, ShowsTheFirst12Characters)
{
    // Characters are counted, not bytes: in UTF-8 each ô takes two bytes, so the 12 characters
    // shown fill 14. The last name is not valid UTF-8, and there each byte counts as one
    // character.
    const struct {
        std::string name, shown;
    } cases[] = {
        {"", ""},
        {"Twelve chars", "Twelve chars"},
        {"Thirteen char", "Thirteen cha"},
        {"Ch\xc3\xb4s\xc3\xb4kabe Motochika", "Ch\xc3\xb4s\xc3\xb4kabe Mo"},
        {"Ch\xf4s\xf4kabe Motochika", "Ch\xf4s\xf4kabe Mo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hinameText(c.name), c.shown) << '"' << c.name << '"';
}

}  // namespace
