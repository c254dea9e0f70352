// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/cli/battle_help.h"

#include "platform/translation/marked_text.h"
#include "platform/translation/translation.h"

#include <QCoreApplication>
#include <QString>

namespace mokaru::calculator {

namespace {

// Supplies the tool's help text in the desktop's language. The English text serves both as the
// fallback and as the key: battleHelp starts a short-lived Qt application, installs the
// calculator's translations and looks the whole text up under the context "MokaruCalculator".
// Changing even one character here therefore makes the lookup miss, and the help comes out in
// English until the catalogue has the new text. Limits such as 1 MiB and 100000 points are typed
// in by hand, so they must be changed here whenever the code's own limits change.
const char* const Usage
    = MOKARU_TEXT("MokaruCalculator", R"(Usage: mokaru-battle [--help | --version | --counters | --matchups [--csv]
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
)");

}  // namespace

// Qt allows one application object at a time, so this must not be called while another exists. The
// pointer becomes the application's argv[0] and has to stay valid during the call. The result is a
// string of its own and outlives the application.
std::string battleHelp(char* programName)
{
    // The catalogue needs an application object; it lives only while the help is looked up.
    int argc = 1;
    // Only the program's name is passed on, so Qt never sees the options of the real command line.
    // Qt keeps referring to argc and argv for as long as the application lives; as both are
    // declared before it, they are destroyed after it.
    char* argv[] = {programName, nullptr};
    const QCoreApplication application(argc, argv);
    // Has to stand between the creation of the application and the lookup: translate searches only
    // the translators installed by then.
    platform::installTranslations(QStringLiteral("calculator"));
    // The context must be the same as the one given with the text above, or no translation is
    // found; translate then returns the source text itself. The conversion to UTF-8 is done before
    // the application is destroyed at the end of the scope.
    return QCoreApplication::translate("MokaruCalculator", Usage).toStdString();
}

}  // namespace mokaru::calculator
