// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/cli/scenario_json.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

using namespace mokaru::calculator;

namespace {

const char* const Usage = R"(Usage: mokaru-battle [--help | --version | --counters | --matchups [--csv]
                     | --curve FIELD:FROM:TO:STEP [--csv]]

Works out battles of the Mokaru battle calculator without its window.

Reads one scenario per line on standard input, as a JSON object, and writes one JSON
object per scenario on standard output. Empty lines are skipped.

  --counters   for each of the nine types as unit 1, against unit 2 as given: the fewest
               men the calculator names the winner, the fewest that win with a man
               standing, and how many stand then. Unit 1's type and count are not used.
  --matchups   every type against every type, both with unit 1's men, the rest as given.
  --curve FIELD:FROM:TO:STEP
               the battle at each value of one input from FROM to TO in steps of STEP,
               the rest as given. FIELD is Unit1Count or Unit2Count (0 and up),
               Side1.Honor, Side1.Rank, Side2.Honor or Side2.Rank (0 to 9), Side1.Fatigue
               or Side2.Fatigue (0 to 4); at most 100000 points.
  --csv        with --matchups: CSV instead of JSON, ten lines per scenario (a header of
               unit 2's types, then one line per unit 1 type), a blank line after each
               answer. With --curve: a header, then one line per point, a blank line after
               each answer.

Scenario keys (all optional; a key left out keeps its start value):
  Unit1Count, Unit2Count   men in each unit (start 120)
  Elevation                0 High vs. Low, 1 Even (start), 2 Low vs. High
  Location                 0 Plains (start), 1 Woods, 2 Bridge
  ParameterMode            0 units (start), any other value honor/rank
  Side1, Side2             objects with the keys (all start at 0):
    Type                   0 Yari Ashigaru, 1 Yari Samurai, 2 No-Dachi, 3 Warrior Monks,
                           4 Naginata, 5 Samurai Archers, 6 Yari Cavalry,
                           7 Cavalry Archers, 8 Heavy Cavalry
    Honor, Rank            levels 0 to 9
    Fatigue                0 Fresh to 4 Totally Exhausted
    Formation              0 Default, 1 Wedge, 2 Hold
    Direction              0 Head on, 1 Attacking flank, 2 Attacking rear
All values are integers.

Result keys, in the order the calculator writes them: WinningUnitLabel,
WinningUnitNumber, Chance1CGauge, Chance2CGauge, Damage1CGauge, Damage2CGauge,
NumLabel, LoserLabel. Gauge values are given as computed, before a gauge would
hold them within 0 to 100. When the run stops at a division by zero, the results
written before it are given with "error" holding the error text.

A line that is not a JSON object of the keys above, or is longer than 1 MiB, gives
{"error": ...} and the next lines are still read.

With --counters one object per scenario: {"Counters": [...]}, nine rows in type order,
each {"Type", "Name", "MenToWin", "MenToStand", "Standing"}, a figure null where there is
none, and "Note" saying why, or at which division the calculator stops with that count.
With --curve: {"Field", "Type", "DrawPoint", "Points"}, DrawPoint the value at which
both sides' strengths are equal (on the straight line between two points; null when the
range holds none), each point {FIELD, "Winner", "Unit1Standing", "Unit2Standing"}, the
men each side has left standing, and "error" where the calculator stops at a division.
With --matchups: {"Men", "Types", "Cells"}, Cells[unit 1 type][unit 2 type] being
{"Winner", "Survivors"} (null where the calculator stops before naming a winner) and
"error" where it stops at a division. A CSV cell is "<winner>:<survivors>", winner 1 for
the line's type and 2 for the column's, or empty where no winner is named.

Exit status: 0 when every scenario was answered without an error, 1 when any line
gave an "error" (with --counters or --matchups: a scenario that could not be read),
2 for a wrong argument (one line on standard error).

Example:
  echo '{"Unit2Count": 80, "Side2": {"Type": 8}}' | mokaru-battle
)";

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
            if (line.empty() && !overlong) {
                return LineRead::End;
            }
            break;
        }
        if (c == '\n') {
            break;
        }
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
        if (argument == "--csv" && !csv) {
            csv = true;
        } else if (argument == "--counters" && !question && !curve) {
            question = ScenarioQuestion::Counters;
        } else if (argument == "--matchups" && !question && !curve) {
            question = ScenarioQuestion::Matchups;
        } else if (argument == "--curve" && !question && !curve) {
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
    if (curve) {
        curve->csv = csv;
        return *curve;
    }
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
        std::cout << Usage;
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
    std::ios::sync_with_stdio(false);
    std::string line;
    bool anyFailed = false;
    for (LineRead read; (read = readLine(*std::cin.rdbuf(), line)) != LineRead::End;) {
        const auto answer = read == LineRead::Overlong ? overlongLineAnswer() : answerOf(line, *request);
        if (answer) {
            std::cout << answer->json << '\n';
            if (isCsv(*request)) {
                std::cout << '\n';
            }
            std::cout << std::flush;
            anyFailed = anyFailed || answer->failed;
        }
    }
    return anyFailed ? 1 : 0;
}
