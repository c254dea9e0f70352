// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/deal_cli/board_json.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/dealt_board.h"
#include "tiles/rules/solver.h"

#include "platform/text_file/decimal_integer.h"
#include "tiles/cli_help/help_text.h"
#include "platform/translation/marked_text.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace mokaru::tiles;

namespace {

// In the desktop's language where the game has a catalogue for it.
const char* const Usage = MOKARU_TEXT("MokaruTiles", R"(Usage: mokaru-deal --layout L --deal D [--seconds S]
       mokaru-deal --board FILE [--seconds S]
       mokaru-deal --help | --version

Tells whether a MokaruTiles board can be cleared, and how.

--layout L --deal D  the board that deal number D (1 to 999999) gives on layout L
                     (1 to 16), the same board the game deals with Ctrl+D
--board FILE         a board in a JSON file ("-" for standard input): 4 layers of
                     6 rows of 12 cells, bottom layer and top row first, each cell a
                     tile kind from 1 to 30 or 0 for none; a whole answer line of
                     mokaru-deal is read too
--seconds S          give up after S seconds (1 to 3600, 10 unless given)

Writes one JSON line: {"layout": L, "deal": D, "verdict": "winnable" |
"not winnable" | "unknown", "board": B, "pairs": P}, where B is the board as
above and P a winning sequence of pairs [[layer, row, column], [layer, row,
column]] counted from 1, in the order to take them (empty unless winnable).
"unknown" means the time ran out first. Layout and deal are null for a board file.

Exit status: 0 with an answer, 2 for a wrong argument or board (one line on
standard error says what is wrong).

Example:
  mokaru-deal --layout 7 --deal 123456
)");

// What main gets from a successful readArguments: either boardFile alone, or layout and deal
// together. Optionals left empty are passed on to answerJson, which writes them as null.
struct Request {
    std::optional<int> layout;
    std::optional<int> deal;
    std::optional<std::string> boardFile;
    int seconds = 10;
};

// Gives main its exit status, so a caller writes return fail(...). The message goes to standard
// error, which leaves standard output to the answer line.
int fail(const std::string& message)
{
    std::cerr << "mokaru-deal: " << message << '\n';
    return 2;
}

// Both bounds are included. Text that is no number and a number out of range give the same empty
// result; the caller words the message.
std::optional<int> wholeNumber(std::string_view text, int low, int high)
{
    const auto number = mokaru::platform::decimalToInt32(text);
    // The empty check must come first, as the comparisons dereference number.
    if (!number || *number < low || *number > high)
        return std::nullopt;
    return static_cast<int>(*number);
}

// The request, or the line that says what is wrong with the arguments.
std::variant<Request, std::string> readArguments(const std::vector<std::string_view>& arguments)
{
    Request request;
    // Names and values alternate, so the step is two: --layout 7 --deal 123456 has its names at 0
    // and 2, its values at 1 and 3. A name given twice keeps the later value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        if (name != "--layout" && name != "--deal" && name != "--board" && name != "--seconds")
            return "unknown argument " + std::string(name) + " (try mokaru-deal --help)";
        // Keeps arguments[i + 1] below within the vector when a name comes last.
        if (i + 1 == arguments.size())
            return std::string(name) + " needs a value";
        const std::string_view value = arguments[i + 1];
        if (name == "--layout") {
            request.layout = wholeNumber(value, 1, LayoutCount);
            if (!request.layout)
                return "the layout must be a whole number from 1 to 16, not " + std::string(value);
        } else if (name == "--deal") {
            request.deal = wholeNumber(value, FirstDealNumber, LastDealNumber);
            if (!request.deal)
                return "the deal must be a whole number from 1 to 999999, not " + std::string(value);
        } else if (name == "--seconds") {
            const auto seconds = wholeNumber(value, 1, 3600);
            if (!seconds)
                return "the seconds must be a whole number from 1 to 3600, not " + std::string(value);
            request.seconds = *seconds;
        } else {
            request.boardFile = std::string(value);
        }
    }
    // These two checks wait for the end of the loop, since the pairs may come in any order. Past
    // them, main may dereference layout and deal whenever boardFile is empty.
    if (request.boardFile && (request.layout || request.deal))
        return std::string("give either --board or --layout and --deal");
    if (!request.boardFile && !(request.layout && request.deal))
        return std::string("give --layout and --deal, or --board (try mokaru-deal --help)");
    return request;
}

struct BoardFileText {
    std::string text;
    std::string wrong;  // empty when the text was read
};

// The file's text, at most MaxBoardFileBytes of it.
BoardFileText readBoardFile(const std::string& path)
{
    std::ifstream file;
    std::istream* input = &std::cin;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file)
            return {{}, "cannot read " + path};
        input = &file;
    }
    // One byte over the limit is asked for, to tell a full file from one too large: 65536 bytes
    // pass, while 65537, all the buffer holds, are refused however much follows.
    BoardFileText read{std::string(MaxBoardFileBytes + 1, '\0'), {}};
    input->read(read.text.data(), static_cast<std::streamsize>(read.text.size()));
    // A file shorter than the buffer puts the stream in its fail state, which is expected here;
    // gcount still gives the bytes that arrived, and the resize cuts off the zero padding.
    read.text.resize(static_cast<std::size_t>(input->gcount()));
    if (read.text.size() > MaxBoardFileBytes)
        read.wrong = path + " is larger than a board can be";
    return read;
}

}  // namespace

// Arguments become a Request, the Request a board from a file or a deal, and the board goes to the
// solver. A bad argument or board returns 2 before anything reaches standard output.
int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Help and version are recognised only as the sole argument; readArguments knows neither name.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << helpText(Usage);
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << "mokaru-deal " MOKARU_VERSION "\n";
        return 0;
    }
    const auto read = readArguments(arguments);
    if (const auto* wrong = std::get_if<std::string>(&read))
        return fail(*wrong);
    const auto& request = std::get<Request>(read);

    BoardCells board{};
    if (request.boardFile) {
        const BoardFileText file = readBoardFile(*request.boardFile);
        if (!file.wrong.empty())
            return fail(file.wrong);
        const auto parsed = readBoardJson(file.text);
        if (const auto* wrong = std::get_if<std::string>(&parsed))
            return fail(*request.boardFile + ": " + *wrong);
        board = std::get<BoardCells>(parsed);
    } else {
        board = dealtBoard(*request.layout, *request.deal).Board;
    }
    SolverLimits limits;
    limits.time = std::chrono::seconds(request.seconds);
    // The node limit is set to its maximum, so that time is what stops a long search.
    limits.nodes = UINT64_MAX;
    std::cout << answerJson(request.layout, request.deal, board, solveBoard(board, limits)) << '\n';
    return 0;
}
