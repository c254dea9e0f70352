// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_database.h"
#include "tiles/records/history/tests/history_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include <sys/wait.h>

using namespace mokaru::tiles;
using namespace mokaru::tiles::testing;
using mokaru::platform::TempFolder;

namespace {

struct CliRun {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

// Runs the real program in `folder` with HOME there too, so that no history of the machine's player is read.
CliRun runCli(const TempFolder& folder, const std::string& arguments)
{
    const std::string command = "cd '" + folder.path().string() + "' && HOME=. XDG_DATA_HOME= " MOKARU_STATS_PATH " "
        + arguments + " > out 2> err";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), folder.read("out"), folder.read("err")};
}

std::vector<nlohmann::json> jsonLines(const std::string& output)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

void writeBoards(const std::string& path)
{
    auto opening = HistoryDatabase::openForRecording(path, 0);
    for (BoardRecord board : {sampleBoard(2, 1, BoardResult::Won, 100), sampleBoard(2, 2, BoardResult::Lost, 50),
                              sampleBoard(2, 3, BoardResult::Won, 301), sampleBoard(9, 4, BoardResult::Won, 60)}) {
        board.verdict = Verdict::Winnable;
        opening.database->insertBoard(board);
    }
}

TEST(MokaruStats, PrintsOneJsonLineALayoutAndOneForAllFromTheHistoryInTheWorkingFolder)
{
    const TempFolder folder;
    writeBoards(folder.file(HistoryFileName));
    const CliRun run = runCli(folder, "");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto lines = jsonLines(run.output);
    ASSERT_EQ(lines.size(), 17U);
    EXPECT_EQ(lines[0]["layout"], 1);
    EXPECT_EQ(lines[0]["played"], 0);
    EXPECT_TRUE(lines[0]["winRate"].is_null());
    EXPECT_TRUE(lines[0]["bestSeconds"].is_null());
    const auto& second = lines[1];
    EXPECT_EQ(second["layout"], 2);
    EXPECT_EQ(second["played"], 3);
    EXPECT_EQ(second["won"], 2);
    EXPECT_EQ(second["lost"], 1);
    EXPECT_DOUBLE_EQ(second["winRate"].get<double>(), 2.0 / 3);
    EXPECT_EQ(second["winnablePlayed"], 3);
    EXPECT_EQ(second["winnableWon"], 2);
    EXPECT_EQ(second["currentStreak"], 1);
    EXPECT_EQ(second["longestStreak"], 1);
    EXPECT_EQ(second["bestSeconds"], 100);
    EXPECT_DOUBLE_EQ(second["medianSeconds"].get<double>(), 200.5);
    EXPECT_DOUBLE_EQ(second["meanSeconds"].get<double>(), 200.5);
    EXPECT_EQ(lines[16]["layout"], "all");
    EXPECT_EQ(lines[16]["played"], 4);
    EXPECT_EQ(lines[16]["currentStreak"], 2);
}

TEST(MokaruStats, PrintsTheSameFiguresAsATable)
{
    const TempFolder folder;
    writeBoards(folder.file("elsewhere.sqlite"));
    const CliRun run = runCli(folder, "--table --history elsewhere.sqlite");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::istringstream in(run.output);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 18U);
    EXPECT_NE(rows[0].find("win rate"), std::string::npos);
    EXPECT_EQ(rows[2],
              "     2       3      2      1    66.7 %         3    66.7 %       1        1  01:40   03:21  03:21");
    EXPECT_EQ(rows[17].substr(0, 30), "   all       4      3      1  ");
}

TEST(MokaruStats, SaysWhyOnOneLineAndLeavesABadHistoryAsItIs)
{
    const TempFolder folder;
    struct Case {
        const char* arguments;
        int exitCode;
        const char* said;
    };
    folder.write("damaged.sqlite", std::string(3000, 'z'));
    const Case cases[] = {
        {"", 1, "no history at "},
        {"--history damaged.sqlite", 1, "cannot be opened"},
        {"--history", 2, "--history needs a file"},
        {"--tables", 2, "unknown or repeated argument --tables"},
        {"--table --table", 2, "unknown or repeated argument --table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = runCli(folder, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.output.empty());
        EXPECT_EQ(run.errors.find("mokaru-stats: "), 0U) << run.errors;
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
    }
    EXPECT_EQ(folder.read("damaged.sqlite"), std::string(3000, 'z'));
}

}  // namespace
