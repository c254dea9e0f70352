// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the built command-line program through the shell, one process per call, and compares its
// standard output and exit status with expected text. runCli carries the input and output through
// files in a temporary folder and hands them back as a CliRun. The Scenarios table pairs input
// lines with exact answers, and later tests reuse its first two rows. Exit status 0 stands for a
// run whose lines were all answered, 1 for a run in which some line gave an error, and 2 for
// arguments the program refused.
struct CliRun {
    int exitCode;
    std::vector<std::string> lines;
};

// Runs the real program with the given standard input and collects its standard output,
// with the locale variables given (a help in English unless they say otherwise).
CliRun runCli(const std::string& input, const std::string& arguments = "",
              const std::string& locale = "LANGUAGE= LC_ALL=C")
{
    // The process id keeps test processes running side by side out of each other's files. Calls
    // within one process share the folder, so they must follow one another.
    const auto folder = std::filesystem::temp_directory_path() / ("mokaru-battle-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto inputPath = folder / "in.txt";
    const auto outputPath = folder / "out.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it.
    std::ofstream(inputPath) << input;
    // The shell reads locale and arguments as they stand: locale is a row of NAME=value words for
    // env, and arguments may carry a redirection of its own, such as 2>/dev/null. Standard error
    // is not captured here.
    const std::string command = "env " + locale + " " + std::string(MOKARU_BATTLE_PATH) + " " + arguments + " < "
        + inputPath.string() + " > " + outputPath.string();
    // std::system returns a wait status, not the exit code; on Linux an exit code of 2 arrives as
    // 512, and WEXITSTATUS turns it back into 2.
    const int status = std::system(command.c_str());
    CliRun run{WEXITSTATUS(status), {}};
    std::ifstream output(outputPath);
    // A final line end adds no extra entry, but blank lines in between are kept as empty strings,
    // and the CSV tests count them.
    for (std::string line; std::getline(output, line);) {
        run.lines.push_back(line);
    }
    std::filesystem::remove_all(folder);
    return run;
}

// One input line and the one output line it must give. The output is compared whole, so key order
// and the space at the end of a label count; the name only appears when a comparison fails.
struct ScenarioCase {
    const char* name;
    const char* input;
    const char* output;
};

// Rows 0 and 1 are used by index in other tests, so new rows belong after them. An input must be
// neither blank nor more than one line, since each row has to give exactly one line of output.
const ScenarioCase Scenarios[] = {
    {"start values", "{}",
     R"({"WinningUnitLabel":"Yari Ashigaru (1) ","WinningUnitNumber":"0  men.","Chance1CGauge":50,"Chance2CGauge":50,)"
     R"("Damage1CGauge":50,"Damage2CGauge":50,"NumLabel":"0 ","LoserLabel":"Yari Ashigaru (2) need"})"},
    {"ashigaru against heavy cavalry", R"({"Unit2Count": 80, "Side2": {"Type": 8}})",
     R"({"WinningUnitLabel":"Yari Ashigaru (1) ","WinningUnitNumber":"17  men.","Chance1CGauge":35,"Chance2CGauge":45,)"
     R"("Damage1CGauge":53,"Damage2CGauge":46,"NumLabel":"13 ","LoserLabel":"Heavy Cavalry (2) need"})"},
    {"the same in honor/rank mode", R"({"ParameterMode": 1, "Unit2Count": 80, "Side2": {"Type": 8}})",
     R"({"WinningUnitLabel":"Yari Ashigaru (1) ","WinningUnitNumber":"17  men.","Chance1CGauge":35,"Chance2CGauge":45,)"
     R"("Damage1CGauge":53,"Damage2CGauge":46,"NumLabel":"0 ","LoserLabel":"Heavy Cavalry (2) need"})"},
    {"no-dachi against naginata",
     R"({"Unit1Count":100,"Unit2Count":150,"Elevation":2,"Location":2,)"
     R"("Side1":{"Type":2,"Honor":3,"Rank":1,"Fatigue":2,"Formation":1,"Direction":2},"Side2":{"Type":4,"Rank":2,"Formation":2}})",
     R"({"WinningUnitLabel":"Naginata (2) ","WinningUnitNumber":"38  men.","Chance1CGauge":100,"Chance2CGauge":90,)"
     R"("Damage1CGauge":42,"Damage2CGauge":57,"NumLabel":"35 ","LoserLabel":"No-Dachi (1) need"})"},
    {"gauge values are given before a gauge holds them", R"({"Unit1Count": -20})",
     R"({"WinningUnitLabel":"Yari Ashigaru (2) ","WinningUnitNumber":"140  men.","Chance1CGauge":50,"Chance2CGauge":50,)"
     R"("Damage1CGauge":-20,"Damage2CGauge":120,"NumLabel":"140 ","LoserLabel":"Yari Ashigaru (1) need"})"},
    {"division error keeps what was written", R"({"Unit1Count": 0, "Unit2Count": 0})",
     R"({"WinningUnitLabel":"Yari Ashigaru (1) ","WinningUnitNumber":"0  men.","Chance1CGauge":50,"Chance2CGauge":50,)"
     R"("error":"Invalid floating point operation"})"},
    {"division error before any result", R"({"Side1": {"Direction": -3}, "Side2": {"Direction": -3}})",
     R"({"error":"Floating point division by zero"})"},
    {"not JSON", "Unit1Count = 5", R"({"error":"not valid JSON at byte 1"})"},
    {"not an object", "[1, 2]", R"({"error":"a scenario must be a JSON object"})"},
    {"type outside the catalogue", R"({"Side1": {"Type": 9}})", R"({"error":"Side1.Type must be 0 to 8"})"},
    {"negative type", R"({"Side2": {"Type": -1}})", R"({"error":"Side2.Type must be 0 to 8"})"},
    {"text for a number", R"({"Unit1Count": "12"})", R"({"error":"Unit1Count must be an integer"})"},
    {"fraction for a number", R"({"Side2": {"Honor": 2.5}})", R"({"error":"Side2.Honor must be an integer"})"},
    {"number beyond the range", R"({"Unit2Count": 3000000000})",
     R"({"error":"Unit2Count must be within the signed 32-bit range"})"},
    {"side that is not an object", R"({"Side1": 3})", R"({"error":"Side1 must be an object"})"},
    {"unknown key", R"({"Unit1Cuont": 3})", R"({"error":"unknown key \"Unit1Cuont\""})"},
    {"unknown side key", R"({"Side1": {"Morale": 3}})", R"({"error":"unknown key \"Side1.Morale\""})"},
    {"number beyond any double", R"({"Unit1Count": 1e999})", R"({"error":"not valid JSON: number out of range"})"},
    {"negative number beyond any double", R"({"Side2": {"Rank": -1e999}})",
     R"({"error":"not valid JSON: number out of range"})"},
    {"integer beyond 64 bits", R"({"Unit1Count": 99999999999999999999})",
     R"({"error":"Unit1Count must be an integer"})"},
    {"unknown key holding a deep value", R"({"Unit1Count": 5, "Extra": [[[[[[[[{"a": [1e3]}]]]]]]]]})",
     R"({"error":"unknown key \"Extra\""})"},
};

}  // namespace

// The whole table goes through a single process, so an answer that depended on the scenario before
// it would show up as a difference.
TEST(MokaruBattleCli, AnswersEveryScenarioLineInOrderAndSkipsEmptyLines)
{
    std::string input = "\n";
    for (const ScenarioCase& scenario : Scenarios) {
        // The second line end puts a blank line after each scenario, which must not produce output
        // or shift the answers.
        input += std::string(scenario.input) + "\n\n";
    }
    // The tail adds a line of spaces, which counts as blank, and a scenario that ends at the end
    // of input instead of at a line end.
    const CliRun run = runCli(input + "   \n{}");
    EXPECT_EQ(run.exitCode, 1) << "some lines gave an error";
    // 21 rows and the final {} make 22 lines. This has to be an ASSERT, because the loop below
    // indexes run.lines and would read past the end of a shorter result.
    ASSERT_EQ(run.lines.size(), std::size(Scenarios) + 1);
    for (std::size_t i = 0; i < std::size(Scenarios); ++i) {
        EXPECT_EQ(run.lines[i], Scenarios[i].output) << Scenarios[i].name;
    }
    EXPECT_EQ(run.lines.back(), Scenarios[0].output) << "last line without a newline";
}

TEST(MokaruBattleCli, HelpExplainsTheFormat)
{
    const CliRun run = runCli("", "--help");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.lines.empty());
    // rfind with start position 0 can only match at the very beginning, so a result of 0 means
    // "starts with"; the tests below use the same form.
    EXPECT_EQ(run.lines[0].rfind("Usage: mokaru-battle", 0), 0U);
    std::ostringstream all;
    for (const std::string& line : run.lines) {
        all << line << '\n';
    }
    EXPECT_NE(all.str().find("Unit1Count"), std::string::npos);
    EXPECT_NE(all.str().find("WinningUnitLabel"), std::string::npos);
}

// The help follows the desktop's language; every option, key and value it names stays as the
// program reads it, and English is the English help whatever the English locale.
TEST(MokaruBattleCli, HelpComesInTheDesktopsLanguage)
{
    const auto joined = [](const CliRun& run) {
        std::string all;
        for (const std::string& line : run.lines) {
            all += line + '\n';
        }
        return all;
    };
    const std::string english = joined(runCli("", "--help"));
    // With LC_ALL and LC_MESSAGES empty, LANG decides the language, so this compares a real
    // English locale with the C locale used by default.
    EXPECT_EQ(joined(runCli("", "--help", "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8")), english);
    // The first words differ from the English "Usage: " in each row, even in French, where a space
    // stands before the colon, so a fallback to English fails the test.
    const struct {
        const char* locale;
        const char* firstWords;
    } languages[] = {{"LANG=de_DE.UTF-8", "Aufruf: mokaru-battle"},
                     {"LANG=fr_FR.UTF-8", "Usage : mokaru-battle"},
                     {"LANG=es_ES.UTF-8", "Uso: mokaru-battle"},
                     {"LANG=ja_JP.UTF-8", "使い方: mokaru-battle"}};
    for (const auto& language : languages) {
        const CliRun run = runCli("", "--help", std::string("LANGUAGE= LC_ALL= LC_MESSAGES= ") + language.locale);
        EXPECT_EQ(run.exitCode, 0) << language.locale;
        ASSERT_FALSE(run.lines.empty()) << language.locale;
        EXPECT_EQ(run.lines[0].rfind(language.firstWords, 0), 0U) << language.locale;
        const std::string help = joined(run);
        // Words a user has to type or will meet in the output; translating one of them would make
        // the help describe something the program does not read or write.
        for (const char* kept :
             {"--counters", "--matchups", "--curve", "--csv", "Unit1Count", "Side1.Fatigue", "ParameterMode",
              "LoserLabel", "MenToStand", "Unit2Standing", "Survivors", "Yari Ashigaru", "Heavy Cavalry",
              R"({"error": ...})", R"(echo '{"Unit2Count": 80, "Side2": {"Type": 8}}' | mokaru-battle)"})
            EXPECT_NE(help.find(kept), std::string::npos) << language.locale << ": " << kept;
    }
}

// The redirection travels inside the arguments and keeps the complaint out of the test log. Status
// 2 sets a refused command line apart from the 1 of a bad scenario.
TEST(MokaruBattleCli, RejectsUnknownArguments) { EXPECT_EQ(runCli("{}", "--bogus 2>/dev/null").exitCode, 2); }

// One bad line must never end the run: each gives its own error line and the lines after
// it are still answered; the exit status then reports the failure.
TEST(MokaruBattleCli, EveryMalformedLineGivesOneErrorAndTheRunGoesOn)
{
    // 400000 brackets stay below the limit of 1048576 bytes, so this line is parsed and not
    // refused for its length; a parser that recursed once per level could run out of stack here.
    const std::string deeplyNested = "{\"Deep\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    // 100 MiB is a hundred times the line limit, so the length error must win over the type error
    // that the text value would otherwise give.
    const std::string hugeLine = R"({"Unit1Count": ")" + std::string(std::size_t{100} * 1024 * 1024, 'x') + "\"}";
    std::string nulByte = R"({"Unit1Count": 1)";
    // The zero byte is appended by itself because a string built from a plain literal would end at
    // it. Writing a std::string to the stream goes by its length, so the byte reaches the program.
    nulByte += '\0';
    nulByte += "}";
    const std::string input = std::string(R"({"Unit1Count": 1e999})") + "\n" + deeplyNested + "\n" + hugeLine + "\n"
        + nulByte + "\n" + Scenarios[1].input + "\n";
    const CliRun run = runCli(input);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 5U);
    EXPECT_EQ(run.lines[0], R"({"error":"not valid JSON: number out of range"})");
    EXPECT_EQ(run.lines[1], R"({"error":"unknown key \"Deep\""})");
    EXPECT_EQ(run.lines[2], R"({"error":"line longer than 1048576 bytes"})");
    // Only the start is compared, which leaves the reported byte position open.
    EXPECT_EQ(run.lines[3].rfind(R"({"error":"not valid JSON at byte )", 0), 0U) << run.lines[3];
    // A good scenario after four bad ones shows that the reader found the next line again, even
    // after the oversized one.
    EXPECT_EQ(run.lines[4], Scenarios[1].output);
}

TEST(MokaruBattleCli, ExitsWithZeroWhenEveryLineWasAnswered)
{
    // The blank line between the two scenarios must not count as a failure.
    EXPECT_EQ(runCli("{}\n\n{\"Unit1Count\": 7}\n").exitCode, 0);
}

// The counters and the map answer from the same scenario lines, and a line that cannot be
// read gives the same error line and exit status as a battle.
TEST(MokaruBattleCli, CountersGiveNineRowsPerScenario)
{
    const CliRun run
        = runCli(std::string(Scenarios[1].input) + "\n" + R"({"Side2": {"Type": 9}})" + "\n", "--counters");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 2U);
    // Against 80 heavy cavalry, 103 ashigaru win with nobody left and 104 leave one standing. The
    // curve test below shows the same step, with its draw point at about 102.86.
    EXPECT_EQ(run.lines[0].rfind(R"({"Counters":[{"Type":0,"Name":"Yari Ashigaru","MenToWin":103,"MenToStand":104,)"
                                 R"("Standing":1},{"Type":1,)",
                                 0),
              0U)
        << run.lines[0];
    // Equal forces count as a win for unit 1: 80 heavy cavalry beat 80 with nobody left, and the
    // 81st man is the one who stands.
    EXPECT_NE(run.lines[0].find(R"({"Type":8,"Name":"Heavy Cavalry","MenToWin":80,"MenToStand":81,"Standing":1}]})"),
              std::string::npos);
    EXPECT_EQ(run.lines[1], R"({"error":"Side2.Type must be 0 to 8"})");
}

TEST(MokaruBattleCli, CountersSayWhyARowHasNoAnswer)
{
    // Top honor and rank on side 2 against a tired side 1 bring the ashigaru's chance to kill down
    // to 0, so the row holds nulls and a note in place of counts.
    const CliRun run = runCli(R"({"Side2": {"Honor": 9, "Rank": 9}, "Side1": {"Fatigue": 4}})", "--counters");
    EXPECT_EQ(run.exitCode, 0) << "a row without an answer is still an answer";
    ASSERT_EQ(run.lines.size(), 1U);
    EXPECT_NE(run.lines[0].find(R"({"Type":0,"Name":"Yari Ashigaru","MenToWin":null,"MenToStand":null,)"
                                R"("Standing":null,"Note":"Its chance to kill is 0, so no count wins."})"),
              std::string::npos)
        << run.lines[0];
}

TEST(MokaruBattleCli, MatchupsAsCsvGiveAHeaderAndNineLinesPerScenario)
{
    const CliRun run = runCli("{}\n[1]\n{\"Unit1Count\": 80}\n", "--matchups --csv");
    EXPECT_EQ(run.exitCode, 1);
    // Each table takes a header, nine rows and a blank line, 11 in all; the error takes 2 with its
    // blank line. 11 + 2 + 11 = 24, which puts the error at index 11 and the second table at index
    // 13.
    ASSERT_EQ(run.lines.size(), 24U) << "a blank line after each answer";
    EXPECT_EQ(run.lines[0],
              "Unit 1 \\ Unit 2 (120 men each),Yari Ashigaru,Yari Samurai,No-Dachi,Warrior Monks,"
              "Naginata,Samurai Archers,Yari Cavalry,Cavalry Archers,Heavy Cavalry");
    // Ashigaru against heavy cavalry at 120 each: 35 % against 45 %, the cavalry keeps 26 men.
    EXPECT_EQ(run.lines[1], "Yari Ashigaru,1:0,2:67,2:69,2:94,2:100,2:40,1:22,1:50,2:26");
    EXPECT_EQ(run.lines[10], "");
    EXPECT_EQ(run.lines[11], R"({"error":"a scenario must be a JSON object"})");
    EXPECT_EQ(run.lines[13].rfind("Unit 1 \\ Unit 2 (80 men each),", 0), 0U);
}

TEST(MokaruBattleCli, MatchupsAsJsonKeepTheDivisionOfEachCell)
{
    // With no men on either side the battle stops at a division. That error belongs to its cell,
    // next to the winner and survivors already written, so the line counts as answered and the
    // status stays 0.
    const CliRun run = runCli(R"({"Unit1Count": 0})", "--matchups");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1U);
    EXPECT_EQ(run.lines[0].rfind(R"({"Men":0,"Types":["Yari Ashigaru",)", 0), 0U);
    EXPECT_NE(run.lines[0].find(R"("Cells":[[{"Winner":1,"Survivors":0,"error":"Invalid floating point operation"},)"),
              std::string::npos);
}

TEST(MokaruBattleCli, RejectsCsvWithoutMatchupsAndTwoQuestions)
{
    // --csv needs a question that has a CSV form: --matchups and --curve take it, a plain battle
    // and --counters do not.
    EXPECT_EQ(runCli("{}", "--csv 2>/dev/null").exitCode, 2);
    EXPECT_EQ(runCli("{}", "--counters --csv 2>/dev/null").exitCode, 2);
    EXPECT_EQ(runCli("{}", "--counters --matchups 2>/dev/null").exitCode, 2);
}

TEST(MokaruBattleCli, CurveGivesEachPointAndTheDrawPoint)
{
    // The range straddles the draw point: unit 2 still wins at 102, unit 1 wins from 103, and the
    // first man stands at 104.
    const CliRun json = runCli(R"({"Unit2Count": 80, "Side2": {"Type": 8}})", "--curve Unit1Count:102:104:1");
    EXPECT_EQ(json.exitCode, 0);
    ASSERT_EQ(json.lines.size(), 1U);
    EXPECT_EQ(json.lines[0],
              R"({"Field":"Unit1Count","Type":0,"DrawPoint":102.85714285714286,"Points":[)"
              R"({"Unit1Count":102,"Winner":2,"Unit1Standing":0,"Unit2Standing":0},)"
              R"({"Unit1Count":103,"Winner":1,"Unit1Standing":0,"Unit2Standing":0},)"
              R"({"Unit1Count":104,"Winner":1,"Unit1Standing":1,"Unit2Standing":0}]})");

    // A saved battle's line, name and all, is a scenario too; a line that is none gives its error.
    const CliRun csv = runCli("{\"Name\": \"cavalry\", \"Unit2Count\": 80, \"Side2\": {\"Type\": 8}}\n[]\n",
                              "--curve Side2.Honor:0:9:3 --csv");
    EXPECT_EQ(csv.exitCode, 1);
    // Honor 0 gives the same 17 survivors as row 1 of the table. At honor 9 the division fills the
    // Error column, while the point keeps its winner and counts. A blank line closes each answer,
    // the error included.
    EXPECT_EQ(csv.lines,
              (std::vector<std::string>{"Side2.Honor,Winner,Unit1Standing,Unit2Standing,Error", "0,1,17,0,",
                                        "3,2,0,40,", "6,2,0,72,", "9,2,0,80,Floating point division by zero", "",
                                        R"({"error":"a scenario must be a JSON object"})", ""}));
}

TEST(MokaruBattleCli, CurveBoundsOutOfRangeOrNoStepGiveOneErrorLine)
{
    // Among the refusals are a step of 0, a start below 0, a start above the end, a missing step,
    // a number written as 1e3 and one past the signed 32-bit range. Side1.Type is a scenario key,
    // yet no curve can run along it.
    const char* const wrong[] = {"Unit1Count:0:100:0",  "Unit1Count:-1:100:1",       "Side1.Honor:0:10:1",
                                 "Side1.Fatigue:3:1:1", "Side1.Type:0:8:1",          "Unit1Count:0:100",
                                 "Unit1Count:0:1e3:1",  "Unit1Count:0:2147483648:1", "Unit1Count:0:1000000:1"};
    // This file lies outside runCli's folder because that folder is deleted before runCli returns.
    const auto errors = std::filesystem::temp_directory_path() / ("mokaru-battle-errors-" + std::to_string(::getpid()));
    for (const char* curve : wrong) {
        SCOPED_TRACE(curve);
        // The shell empties the file at each redirection, so a pass reads only its own errors.
        const CliRun run = runCli("{}", std::string("--curve ") + curve + " 2>" + errors.string());
        EXPECT_EQ(run.exitCode, 2);
        // A refused option stops the program before it answers the scenario waiting on standard
        // input.
        EXPECT_TRUE(run.lines.empty());
        std::ifstream errorFile(errors);
        std::vector<std::string> errorLines;
        for (std::string line; std::getline(errorFile, line);) {
            errorLines.push_back(line);
        }
        ASSERT_EQ(errorLines.size(), 1U);
        EXPECT_EQ(errorLines[0].rfind("mokaru-battle: --curve", 0), 0U) << errorLines[0];
    }
    std::filesystem::remove(errors);
    // The shell takes the redirection away, so --curve arrives as the last argument with no value
    // after it.
    EXPECT_EQ(runCli("{}", "--curve 2>/dev/null").exitCode, 2);
    EXPECT_EQ(runCli("{}", "--counters --curve Unit1Count:0:10:1 2>/dev/null").exitCode, 2);
}
