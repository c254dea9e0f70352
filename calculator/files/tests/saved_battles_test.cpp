// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/files/saved_battles.h"
#include "calculator/model/tests/same_inputs.h"
#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace mokaru::calculator;
using mokaru::platform::TempFolder;

namespace {

// Reads the raw bytes, so the tests can check the CR LF line ends and the order of the keys.
std::string fileText(const TempFolder& folder)
{
    std::ifstream file(folder.file(SavedBattlesFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The first battle has non-default values on both sides and a name with quotes and a character
// outside ASCII; the second has start values and an empty name.
TEST(SavedBattles, WrittenBattlesReadBackWithTheirNames)
{
    TempFolder folder;
    SavedBattles saved;
    BattleInputs bridge;
    bridge.Unit1Count = -20;
    bridge.Location = 2;
    bridge.ParameterMode = 1;
    bridge.Side1 = {8, 3, 1, -1, 1, 2};
    bridge.Side2 = {4, 0, 9, 4, -1, 0};
    saved.battles.push_back({"Bridge \"raid\" at dawn, 橋", bridge, BattleJson::object()});
    // An empty name is still a JSON text, so readLine accepts it; only a missing or non-text
    // "Name" makes a line unread.
    saved.battles.push_back({"", BattleInputs{}, BattleJson::object()});
    ASSERT_FALSE(writeSavedBattles(folder.file(SavedBattlesFileName), saved));

    const SavedBattlesRead read = readSavedBattles(folder.file(SavedBattlesFileName));
    EXPECT_EQ(read.problem, std::nullopt);
    ASSERT_EQ(read.saved.battles.size(), 2U);
    EXPECT_EQ(read.saved.battles[0].name, "Bridge \"raid\" at dawn, 橋");
    EXPECT_TRUE(sameInputs(read.saved.battles[0].inputs, bridge));
    EXPECT_EQ(read.saved.battles[1].name, "");
    EXPECT_TRUE(sameInputs(read.saved.battles[1].inputs, BattleInputs{}));
    // One battle a line, its name first, then every input.
    EXPECT_EQ(fileText(folder).rfind(R"({"Name":"Bridge \"raid\" at dawn, 橋","Unit1Count":-20,)", 0), 0U);
}

TEST(SavedBattles, NoFileIsAnEmptyListAndNoProblem)
{
    TempFolder folder;
    const SavedBattlesRead read = readSavedBattles(folder.file(SavedBattlesFileName));
    EXPECT_TRUE(read.saved.battles.empty());
    // The player must be able to save the first battle although there is no file yet.
    EXPECT_TRUE(read.saved.writable);
    EXPECT_EQ(read.problem, std::nullopt);
}

// A file cut short, edited by hand or written by a newer version: every battle that can be
// read is, the rest is said in one sentence and written back as it was.
TEST(SavedBattles, WhatCanBeReadIsKeptAndTheRestSaidOnce)
{
    TempFolder folder;
    // In order: a good battle ended by CR LF, a blank line, a count of the wrong type, a battle
    // with unknown keys at the top and in a side, an object without a name, and a last line cut
    // off with no line end.
    folder.write(SavedBattlesFileName,
                 "{\"Name\":\"plain\",\"Unit2Count\":80,\"Side2\":{\"Type\":8}}\r\n"
                 "\n"
                 "{\"Name\":\"by hand\",\"Unit1Count\":\"many\"}\n"
                 "{\"Name\":\"newer\",\"Weather\":\"rain\",\"Side1\":{\"Type\":2,\"Mood\":3}}\n"
                 "{\"Unit1Count\":5}\n"
                 "{\"Name\":\"cut\",\"Unit1Cou");
    const SavedBattlesRead read = readSavedBattles(folder.file(SavedBattlesFileName));
    // Unknown keys do not cost a battle its place: "newer" is read beside "plain".
    ASSERT_EQ(read.saved.battles.size(), 2U);
    EXPECT_EQ(read.saved.battles[0].name, "plain");
    EXPECT_EQ(read.saved.battles[0].inputs.Unit2Count, 80);
    EXPECT_EQ(read.saved.battles[1].name, "newer");
    EXPECT_EQ(read.saved.battles[1].inputs.Side1.Type, 2);
    // Three lines, in file order and without their line ends; the blank line is not among them.
    EXPECT_EQ(read.saved.unreadLines,
              (std::vector<std::string>{"{\"Name\":\"by hand\",\"Unit1Count\":\"many\"}", "{\"Unit1Count\":5}",
                                        "{\"Name\":\"cut\",\"Unit1Cou"}));
    // The reason quoted is that of the "by hand" line, the first of the three. The unknown keys
    // follow as a second sentence, the side's key with its side in front.
    EXPECT_EQ(read.problem,
              "3 lines of saved_battles.jsonl could not be read (the first: Unit1Count must be an "
              "integer) and are kept in the file as written. Keys of a newer version (Weather, "
              "Side1.Mood) are left out here and kept in the file.");

    // Written back: the newer version's keys stay with their battle, the unread lines follow.
    SavedBattles saved = read.saved;
    // Removes "plain", so the rewrite also shows that the unknown keys belong to their battle and
    // not to a position in the list.
    saved.battles.erase(saved.battles.begin());
    ASSERT_FALSE(writeSavedBattles(folder.file(SavedBattlesFileName), saved));
    // The battle gains every input it had left out, at its start value such as 120 for Unit1Count.
    // Mood goes to the end of its own side and Weather to the end of the object. Each line now
    // ends in CR LF, even the one that was cut off.
    EXPECT_EQ(fileText(folder),
              "{\"Name\":\"newer\",\"Unit1Count\":120,\"Unit2Count\":120,\"Elevation\":1,\"Location\":0,"
              "\"ParameterMode\":0,\"Side1\":{\"Type\":2,\"Honor\":0,\"Rank\":0,\"Fatigue\":0,\"Formation\":0,"
              "\"Direction\":0,\"Mood\":3},\"Side2\":{\"Type\":0,\"Honor\":0,\"Rank\":0,\"Fatigue\":0,"
              "\"Formation\":0,\"Direction\":0},\"Weather\":\"rain\"}\r\n"
              "{\"Name\":\"by hand\",\"Unit1Count\":\"many\"}\r\n{\"Unit1Count\":5}\r\n"
              "{\"Name\":\"cut\",\"Unit1Cou\r\n");
}

// What is in the way of the file is never replaced by a list that could not read it.
TEST(SavedBattles, AFileThatCannotBeReadIsNotWrittenOver)
{
    TempFolder folder;
    // A folder can be opened for reading on Linux, so it is the file type check after the open
    // that refuses it, not the open itself.
    std::filesystem::create_directory(folder.file(SavedBattlesFileName));
    const SavedBattlesRead folderRead = readSavedBattles(folder.file(SavedBattlesFileName));
    EXPECT_FALSE(folderRead.saved.writable);
    ASSERT_TRUE(folderRead.problem);
    EXPECT_EQ(folderRead.problem->rfind("saved_battles.jsonl could not be read (not a regular file)", 0), 0U);

    // Nothing ever writes to this FIFO, so a blocking open would hang the test here instead of
    // failing it.
    ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(readSavedBattles(folder.file("fifo")).saved.writable) << "refused, not waited on";
}

}  // namespace
