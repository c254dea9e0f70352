/*
 * Runs the built mokaru-deal through the shell and checks its exit status, standard output and
 * standard error. runCli does each run in a temporary folder and gathers the three results; small
 * builders make board files as JSON, and converters turn an answer back into the rules' own types.
 * The answer can so be compared with dealtBoard and replayed by replayClearsBoard. The tests cover
 * a numbered deal and its answer read back, small hand-made positions, and refused input.
 */
#include "tiles/rules/dealt_board.h"
#include "tiles/rules/tests/solver_checks.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace mokaru::tiles;
using Json = nlohmann::ordered_json;

namespace {

// What one run left behind: its exit status and the two output streams.
struct CliRun {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

// Reads in binary so that line ends are compared as written; a file that cannot be opened gives an
// empty text.
std::string readAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the real program; `board` becomes the file named by {board} in the arguments.
CliRun runCli(const std::string& arguments, const std::string& board = "")
{
    // The process number keeps test programs running side by side apart. Within one process the
    // runs follow each other, and each removes the folder at its end.
    const auto folder = std::filesystem::temp_directory_path() / ("mokaru-deal-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto boardPath = folder / "board.json";
    // The unnamed stream is closed at the end of this statement, so the board is wholly on disk
    // before the program starts.
    std::ofstream(boardPath, std::ios::binary) << board;
    std::string expanded = arguments;
    // Replaces the first {board} only; 7 is the length of that mark.
    if (const auto at = expanded.find("{board}"); at != std::string::npos)
        expanded.replace(at, 7, boardPath.string());
    // Nothing is quoted, so the shell splits the arguments at spaces, as the cases need. The
    // program path and the temporary folder must therefore hold no spaces themselves.
    const std::string command = std::string(MOKARU_DEAL_PATH) + " " + expanded + " > " + (folder / "out").string()
        + " 2> " + (folder / "err").string();
    const int status = std::system(command.c_str());
    // std::system gives a wait status rather than the exit code, hence WEXITSTATUS. The two files
    // must be read before the folder is removed.
    CliRun run{WEXITSTATUS(status), readAll(folder / "out"), readAll(folder / "err")};
    std::filesystem::remove_all(folder);
    return run;
}

// The JSON arrays count from 0 and BoardCells from 1, so the cell at [0][2][3] goes to
// board[1][3][4]. The elements at index 0 stay zero from the initialiser, and the comparison with
// a dealt board includes them.
BoardCells boardOf(const Json& cells)
{
    BoardCells board{};
    for (int layer = 1; layer <= LayerCount; ++layer)
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                board[layer][row][column] = cells[layer - 1][row - 1][column - 1].get<TileKind>();
    return board;
}

// Turns the answer's pairs into the form replayClearsBoard takes, in the same order. The JSON
// holds just the two places of a pair, so the first member of RemovedPair is given 0.
std::vector<RemovedPair> pairsOf(const Json& pairs)
{
    std::vector<RemovedPair> removed;
    for (const Json& pair : pairs) {
        const auto place = [](const Json& p) { return TilePlace{p[0].get<int>(), p[1].get<int>(), p[2].get<int>()}; };
        removed.push_back(RemovedPair{0, place(pair[0]), place(pair[1])});
    }
    return removed;
}

std::string emptyBoardJson()
{
    Json board = Json::array();
    // With round brackets the JSON constructor takes a count and a value: 6 rows, each of 12
    // zeros. Braces would make a two-element list instead.
    for (int layer = 0; layer < LayerCount; ++layer)
        board.push_back(Json(RowCount, Json(ColumnCount, 0)));
    return board.dump();
}

// The empty board with some cells set: {layer, row, column, kind}, from 1.
std::string boardJsonWith(std::initializer_list<std::array<int, 4>> cells)
{
    Json board = Json::parse(emptyBoardJson());
    // Kinds are written unchecked, so that the refusal cases can put in 31 or -1.
    for (const auto& [layer, row, column, kind] : cells)
        board[layer - 1][row - 1][column - 1] = kind;
    return board.dump();
}

TEST(MokaruDeal, AnswersANumberedDealWithItsBoardAndPairsThatClearIt)
{
    const CliRun run = runCli("--layout 7 --deal 123456");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The first line end must also be the last character, so there is neither a second line nor an
    // unfinished one.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line";
    const Json answer = Json::parse(run.output);
    EXPECT_EQ(answer["layout"], 7);
    EXPECT_EQ(answer["deal"], 123456);
    const GameState dealt = dealtBoard(7, 123456);
    EXPECT_EQ(boardOf(answer["board"]), dealt.Board);
    std::vector<std::string> keys;
    // ordered_json keeps the keys in the order of the text, so this checks the order in which they
    // were written.
    for (const auto& item : answer.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"layout", "deal", "verdict", "board", "pairs"}));
    ASSERT_EQ(answer["verdict"], "winnable");
    // The pairs are replayed on the dealt board rather than compared with a fixed list, so the
    // test does not depend on which winning sequence the solver finds.
    EXPECT_TRUE(replayClearsBoard(dealt, pairsOf(answer["pairs"])));

    // The answer line read back as a board gives the same verdict.
    const CliRun again = runCli("--board {board}", run.output);
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    const Json second = Json::parse(again.output);
    // The second run knows only the board, even though the file it read named a layout and a deal.
    EXPECT_TRUE(second["layout"].is_null());
    EXPECT_EQ(second["verdict"], "winnable");
    EXPECT_EQ(second["board"], answer["board"]);
}

// Positions that no deal number is needed for, each small enough to judge by eye.
TEST(MokaruDeal, AnswersAnyWellFormedPosition)
{
    struct Case {
        const char* name;
        std::string board;
        const char* verdict;
        std::size_t pairs;
    };
    // An empty board counts as won with no pairs to take. Two equal tiles lying free need one
    // pair. In the last case the tile on layer 2 lies on its only partner, so the two can never be
    // taken together and no pairs are given.
    const Case cases[] = {
        {"no tiles", emptyBoardJson(), "winnable", 0},
        {"one pair", boardJsonWith({{1, 3, 4, 9}, {1, 6, 12, 9}}), "winnable", 1},
        {"a pair in one pile", boardJsonWith({{1, 3, 4, 9}, {2, 3, 4, 9}}), "not winnable", 0},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli("--board {board}", c.board);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
        const Json answer = Json::parse(run.output);
        EXPECT_EQ(answer["verdict"], c.verdict) << c.name;
        EXPECT_EQ(answer["pairs"].size(), c.pairs) << c.name;
    }
}

// Each case must end with status 2, nothing on standard output and exactly one line on standard
// error that contains the text in says.
TEST(MokaruDeal, RefusesBadInputWithOneLineAndStatusTwo)
{
    struct Case {
        const char* name;
        std::string arguments;
        std::string board;
        const char* says;
    };
    // 30000 bytes stay below the size limit of 65536, so this text gets as far as the JSON reader
    // and tests its handling of depth, not of size.
    const std::string deepNesting(30000, '[');
    // Where an input could be refused on several grounds, the expected text fixes which is
    // reported: the lone 31 is also an odd count, but its range must be named. The floating tile
    // has a partner of its kind at layer 1, row 1, column 1, so the count is even and only its
    // place is wrong. In the case of a kind as text, offset 3 is the first cell, just after "[[[".
    // The 100000 spaces exceed the 65536 bytes allowed.
    const Case cases[] = {
        {"no arguments", "", "", "give --layout and --deal"},
        {"unknown argument", "--layout 1 --deal 1 --fast", "", "unknown argument --fast"},
        {"layout 0", "--layout 0 --deal 1", "", "layout must be a whole number from 1 to 16"},
        {"layout 17", "--layout 17 --deal 1", "", "layout must be a whole number from 1 to 16"},
        {"layout not a number", "--layout seven --deal 1", "", "layout must be"},
        {"deal 0", "--layout 1 --deal 0", "", "deal must be a whole number from 1 to 999999"},
        {"deal 1000000", "--layout 1 --deal 1000000", "", "deal must be"},
        {"deal without value", "--layout 1 --deal", "", "--deal needs a value"},
        {"board and deal", "--board {board} --deal 1", emptyBoardJson(), "either --board or"},
        {"missing file", "--board /nonexistent/board.json", "", "cannot read"},
        {"not JSON", "--board {board}", "[[[0, 0", "not JSON"},
        {"deeply nested", "--board {board}", deepNesting, "not JSON"},
        {"three layers", "--board {board}", "[[],[],[]]", "not 4 layers of 6 rows of 12 cells"},
        {"a short row", "--board {board}", R"([[[0]]])", "not 4 layers"},
        {"an object without a board", "--board {board}", R"({"layout": 1})", "no \"board\""},
        {"kind 31", "--board {board}", boardJsonWith({{1, 2, 3, 31}}), "layer 1, row 2, column 3 holds 31"},
        {"kind -1", "--board {board}", boardJsonWith({{1, 1, 1, -1}}), "not a kind from 0 to 30"},
        {"a kind as text", "--board {board}", boardJsonWith({{1, 1, 1, 0}}).replace(3, 1, "\"a\""), "holds \"a\""},
        {"odd count", "--board {board}", boardJsonWith({{1, 1, 1, 4}, {1, 1, 2, 4}, {1, 1, 3, 4}}),
         "kind 4 has an odd number of tiles (3)"},
        {"floating tile", "--board {board}", boardJsonWith({{2, 5, 6, 4}, {1, 1, 1, 4}}),
         "tile at layer 2, row 5, column 6 lies over an empty cell"},
        {"file too large", "--board {board}", std::string(100000, ' '), "larger than a board"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments, c.board);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        // A script reading standard output must not find part of an answer there after a refusal.
        EXPECT_TRUE(run.output.empty()) << c.name;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.name << ": " << run.errors;
        // Counting line ends catches both a message of several lines and one without its end.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << c.name << ": " << run.errors;
    }
}

}  // namespace
