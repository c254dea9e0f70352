#include "calculator/cli/scenario_json.h"

#include <cstring>
#include <iostream>
#include <string>

using namespace mokaru::calculator;

namespace {

const char* const Usage = R"(Usage: mokaru-battle [--help | --version]

Works out battles of the Mokaru battle calculator without its window.

Reads one scenario per line on standard input, as a JSON object, and writes one JSON
object per scenario on standard output. Empty lines are skipped.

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

Exit status: 0 when every scenario was answered without an error, 1 when any line
gave an "error", 2 for a wrong argument.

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
    if (argc > 1) {
        std::cerr << "mokaru-battle: unknown argument " << argv[1] << "\nTry mokaru-battle --help\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    bool anyFailed = false;
    for (LineRead read; (read = readLine(*std::cin.rdbuf(), line)) != LineRead::End;) {
        const auto answer = read == LineRead::Overlong ? overlongLineAnswer() : runScenarioLine(line);
        if (answer) {
            std::cout << answer->json << '\n' << std::flush;
            anyFailed = anyFailed || answer->failed;
        }
    }
    return anyFailed ? 1 : 0;
}
