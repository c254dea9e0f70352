// SPDX-License-Identifier: GPL-3.0-or-later

// The model writes its result texts in the language its outputs show: each marked format and
// unit name comes from the outputs, and the pieces fill the format wherever it puts them.

#include "calculator/model/battle_inputs.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/filled_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace mokaru::calculator;

namespace {

TEST(FilledText, PutsEachPieceWhereTheFormatNamesIt)
{
    struct Case {
        const char* format;
        const char* filled;
    };
    const std::vector<Case> cases{
        {"%1 (%2) need", "Naginata (2) need"},
        {"%2 is %1", "2 is Naginata"},
        {"%1%1", "NaginataNaginata"},
        {"100% %3 %", "100% %3 %"},  // a piece not given, a lone sign: kept as written
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filledText(c.format, {"Naginata", "2"}), c.filled) << c.format;
}

// Outputs in a made-up language: every marked text it knows comes back in capitals.
class ShoutingOutputs final : public BattleOutputs {
public:
    std::string shownText(const char* markedText) const override
    {
        const auto found = words.find(markedText);
        return found == words.end() ? markedText : found->second;
    }
    void setUnit1StatsLabel(const std::string& text) override { written.push_back(text); }
    void setUnit2StatsLabel(const std::string& text) override { written.push_back(text); }
    void setWinningUnitLabel(const std::string& text) override { written.push_back(text); }
    void setWinningUnitNumber(const std::string& text) override { written.push_back(text); }
    void setChance1CGauge(int /*value*/) override {}
    void setChance2CGauge(int /*value*/) override {}
    void setDamage1CGauge(int /*value*/) override {}
    void setDamage2CGauge(int /*value*/) override {}
    void setNumLabel(const std::string& text) override { written.push_back(text); }
    void setLoserLabel(const std::string& text) override { written.push_back(text); }

    std::map<std::string, std::string> words{{"Stats: %1/ %2/ %3", "STATS %3 %2 %1"},
                                             {"%1 (%2) ", "[%2] %1 "},
                                             {"%1  men.", "MEN %1"},
                                             {"%1 (%2) need", "%1 [%2] NEEDS"},
                                             {"Yari Ashigaru", "YARI ASHIGARU"},
                                             {"Heavy Cavalry", "HEAVY CAVALRY"}};
    std::vector<std::string> written;
};

TEST(ShownLanguage, EveryResultTextComesFromTheOutputs)
{
    BattleInputs inputs;
    inputs.Unit2Count = 80;
    inputs.Side2.Type = 8;
    ShoutingOutputs outputs;
    ShowUnitStats(inputs, outputs);
    const std::vector<std::string> expected{"STATS -4 -1 -1", "STATS 4 6 2", "[1] YARI ASHIGARU ",
                                            "MEN 17",         "13 ",         "HEAVY CAVALRY [2] NEEDS"};
    EXPECT_EQ(outputs.written, expected);
}

}  // namespace
