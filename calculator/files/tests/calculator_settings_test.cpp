// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/files/calculator_settings.h"
#include "calculator/model/tests/same_inputs.h"
#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace mokaru::calculator;
using mokaru::platform::TempFolder;

namespace {

// Binary mode puts the bytes on disk as given, CR LF and Ctrl-Z included. The temporary stream
// closes at the end of the statement, so the text is complete before a test reads it.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Binary again, so that the line ends can be compared too.
std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The new folder holds no settings file, so reading takes the error path and returns the untouched
// defaults.
TEST(CalculatorSettings, NoFileGivesTheCalculatorAsItAlwaysWas)
{
    TempFolder folder;
    const CalculatorSettings settings = readCalculatorSettings(folder.file(CalculatorSettingsFileName));
    EXPECT_FALSE(settings.openWithLastBattle);
    EXPECT_FALSE(settings.lastBattle);
    EXPECT_EQ(settings.exportFolder, "");
    EXPECT_EQ(settings.windowWidth, 0);
    EXPECT_EQ(settings.windowShape, CalculatorWindowShape::Normal);
}

// Goes full circle: reads a file with a foreign line, changes every setting, writes it over the
// same file and reads it again.
TEST(CalculatorSettings, WrittenSettingsReadBackAndForeignLinesStay)
{
    TempFolder folder;
    const std::string path = folder.file(CalculatorSettingsFileName);
    writeFile(path, "MokaruCalculator settings\r\ncolour: teal\r\n");
    CalculatorSettings settings = readCalculatorSettings(path);
    // One line only: the heading was recognised and is not kept as foreign.
    ASSERT_EQ(settings.otherLines, std::vector<std::string>{"colour: teal"});
    settings.openWithLastBattle = true;
    BattleInputs bridge;
    // A negative count and several non-default side values, so that a field lost on the way would
    // show in sameInputs.
    bridge.Unit2Count = -20;
    bridge.Location = 2;
    bridge.Side1 = {8, 3, 1, -1, 1, 2};
    settings.lastBattle = bridge;
    settings.exportFolder = "/home/ann/Kämpfe/";
    settings.windowWidth = 640;
    settings.windowHeight = 600;
    settings.windowShape = CalculatorWindowShape::FullScreen;
    // An empty optional means that the file was written.
    ASSERT_FALSE(writeCalculatorSettings(path, settings));

    // 53 characters cover the heading (25), the "open with" line (22), their two CR LF pairs and
    // the first two letters of "last battle:", which fixes the order of the lines.
    EXPECT_EQ(fileText(path).substr(0, 53), "MokaruCalculator settings\r\nopen with: last battle\r\nla");
    const CalculatorSettings read = readCalculatorSettings(path);
    EXPECT_TRUE(read.openWithLastBattle);
    ASSERT_TRUE(read.lastBattle);
    EXPECT_TRUE(sameInputs(*read.lastBattle, bridge));
    EXPECT_EQ(read.exportFolder, "/home/ann/Kämpfe/");
    EXPECT_EQ(read.windowWidth, 640);
    EXPECT_EQ(read.windowHeight, 600);
    EXPECT_EQ(read.windowShape, CalculatorWindowShape::FullScreen);
    EXPECT_EQ(read.otherLines, std::vector<std::string>{"colour: teal"});
}

// A spoilt value is its setting's default; the lines after it are still read.
TEST(CalculatorSettings, SpoiltValuesGiveTheirDefaults)
{
    // The two incomplete or refused battles fail at different places: the one without its closing
    // brace in the JSON parser, the one with Type 9 in readBattleInputs, although its JSON is
    // whole. The good lines between them show that the expectations are not met by defaults alone.
    const struct {
        const char* line;
        bool lastBattleRead;
        int width;
        bool maximised;
    } cases[] = {
        {"window size: 0 x 600", false, 0, false},
        {"window size: 99999 x 600", false, 0, false},
        {"window size: 640 by 600", false, 0, false},
        {"window size: 640 x 600", false, 640, false},
        {R"(last battle: {"Unit1Count": 12)", false, 0, false},
        {R"(last battle: {"Side1": {"Type": 9}})", false, 0, false},
        {R"(last battle: {"Unit1Count": 12})", true, 0, false},
        {"window: huge", false, 0, false},
        {"window: maximised", false, 0, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        TempFolder folder;
        const std::string path = folder.file(CalculatorSettingsFileName);
        // The Ctrl-Z literal is kept apart from the next one because the "e" of "export" is a hex
        // digit and would be read as part of the escape.
        writeFile(path, std::string(test.line) + "\r\nopen with: last battle\r\n\x1a" + "export folder: /x/");
        const CalculatorSettings settings = readCalculatorSettings(path);
        EXPECT_EQ(settings.lastBattle.has_value(), test.lastBattleRead);
        EXPECT_EQ(settings.windowWidth, test.width);
        EXPECT_EQ(settings.windowShape == CalculatorWindowShape::Maximised, test.maximised);
        // The good line stands after the case's line, so this shows that reading went on past a
        // spoilt value.
        EXPECT_TRUE(settings.openWithLastBattle);
        // Ctrl-Z ends the file, as in every text file of the suite.
        EXPECT_EQ(settings.exportFolder, "");
    }
}

}  // namespace
