// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/cli/battle_help.h"
#include "calculator/cli/scenario_json.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

using namespace mokaru::calculator;

namespace {

// Answers scenarios from standard input one line at a time. The arguments are turned into a single
// request first, and a wrong one ends the program with status 2 before any input is read. Each
// line then goes to the curve or the scenario runner, and its answer is written and flushed before
// the next read. A failed answer does not stop the loop; it only makes the final status 1.
enum class LineRead { Line, Overlong, End };

// Reads up to the next LF. A line beyond MaxScenarioLineLength is read on to its end but
// not kept, so that no line, however long, is ever held whole.
LineRead readLine(std::streambuf& input, std::string& line)
{
    line.clear();
    bool overlong = false;
    for (;;) {
        const int c = input.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // The end is reported only when nothing came before it, so a last line without LF is
            // still answered. An empty line ended by LF returns Line instead.
            if (line.empty() && !overlong) {
                return LineRead::End;
            }
            break;
        }
        if (c == '\n') {
            break;
        }
        // A line of exactly the maximum length is still kept; the next byte makes it overlong.
        if (line.size() < MaxScenarioLineLength) {
            line.push_back(static_cast<char>(c));
        } else {
            overlong = true;
        }
    }
    return overlong ? LineRead::Overlong : LineRead::Line;
}

// What the command line asks of every scenario: a question, or a curve.
using Request = std::variant<ScenarioQuestion, CurveQuestion>;

// Always returns nullopt, so that a caller can report and give up in one statement.
std::optional<Request> wrongArgument(const std::string& why)
{
    std::cerr << "mokaru-battle: " << why << " (see mokaru-battle --help)\n";
    return std::nullopt;
}

std::optional<Request> requestOf(int argc, char* argv[])
{
    std::optional<ScenarioQuestion> question;
    std::optional<CurveQuestion> curve;
    bool csv = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A repeated option, or a second question, matches no branch and ends up as an unknown
        // argument.
        if (argument == "--csv" && !csv) {
            csv = true;
        } else if (argument == "--counters" && !question && !curve) {
            question = ScenarioQuestion::Counters;
        } else if (argument == "--matchups" && !question && !curve) {
            question = ScenarioQuestion::Matchups;
        } else if (argument == "--curve" && !question && !curve) {
            // Must come before the ++i below, which would otherwise reach the null pointer at
            // argv[argc].
            if (i + 1 == argc) {
                return wrongArgument("--curve takes FIELD:FROM:TO:STEP");
            }
            auto read = readCurveOption(argv[++i]);
            if (const auto* const error = std::get_if<std::string>(&read)) {
                return wrongArgument(*error);
            }
            curve = std::get<CurveQuestion>(read);
        } else {
            return wrongArgument("unknown argument " + argument);
        }
    }
    // Set only after the loop, so --csv works before --curve as well as after it.
    if (curve) {
        curve->csv = csv;
        return *curve;
    }
    // An empty optional differs from every question, so --csv on its own is refused here too.
    if (csv && question != ScenarioQuestion::Matchups) {
        return wrongArgument("--csv goes with --matchups or --curve");
    }
    if (csv) {
        return ScenarioQuestion::MatchupsCsv;
    }
    return question.value_or(ScenarioQuestion::Battle);
}

std::optional<ScenarioAnswer> answerOf(std::string_view line, const Request& request)
{
    if (const auto* const curve = std::get_if<CurveQuestion>(&request)) {
        return runCurveLine(line, *curve);
    }
    return runScenarioLine(line, std::get<ScenarioQuestion>(request));
}

// Each CSV answer is followed by a blank line, so that the answers of several scenarios
// stay apart.
bool isCsv(const Request& request)
{
    const auto* const curve = std::get_if<CurveQuestion>(&request);
    return curve != nullptr ? curve->csv : std::get<ScenarioQuestion>(request) == ScenarioQuestion::MatchupsCsv;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << battleHelp(argv[0]);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "mokaru-battle " MOKARU_VERSION "\n";
        return 0;
    }
    const auto request = requestOf(argc, argv);
    if (!request) {
        return 2;
    }
    // Takes effect reliably only before the first input or output, and both paths that print to
    // standard output have returned by now.
    std::ios::sync_with_stdio(false);
    std::string line;
    bool anyFailed = false;
    for (LineRead read; (read = readLine(*std::cin.rdbuf(), line)) != LineRead::End;) {
        const auto answer = read == LineRead::Overlong ? overlongLineAnswer() : answerOf(line, *request);
        // A blank line has no answer: nothing is printed and the status stays as it was.
        if (answer) {
            std::cout << answer->json << '\n';
            if (isCsv(*request)) {
                std::cout << '\n';
            }
            // Without the flush, a program that feeds lines through a pipe and waits for each
            // answer could wait for ever.
            std::cout << std::flush;
            anyFailed = anyFailed || answer->failed;
        }
    }
    return anyFailed ? 1 : 0;
}
