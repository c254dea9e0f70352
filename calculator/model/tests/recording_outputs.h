// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_outputs.h"

#include <string>
#include <vector>

namespace mokaru::calculator {

// Records every result written, as "<control>=<value>", in writing order.
class RecordingOutputs final : public BattleOutputs {
public:
    // The position of an entry in the list matters as much as its text: writtenVerdict takes the
    // winner from index 2 and the survivors from index 3, after the two stats lines.
    void setUnit1StatsLabel(const std::string& text) override { record("Unit1StatsLabel", text); }
    void setUnit2StatsLabel(const std::string& text) override { record("Unit2StatsLabel", text); }
    void setWinningUnitLabel(const std::string& text) override { record("WinningUnitLabel", text); }
    void setWinningUnitNumber(const std::string& text) override { record("WinningUnitNumber", text); }
    // Numbers become decimal text so that one list can hold both kinds of result; a value of 40 is
    // kept as "Chance1CGauge=40".
    void setChance1CGauge(int value) override { record("Chance1CGauge", std::to_string(value)); }
    void setChance2CGauge(int value) override { record("Chance2CGauge", std::to_string(value)); }
    void setDamage1CGauge(int value) override { record("Damage1CGauge", std::to_string(value)); }
    void setDamage2CGauge(int value) override { record("Damage2CGauge", std::to_string(value)); }
    void setNumLabel(const std::string& text) override { record("NumLabel", text); }
    void setLoserLabel(const std::string& text) override { record("LoserLabel", text); }

    // Entries pile up over the life of the object and are not cleared here, so a reader that
    // relies on fixed positions needs a new object for each run.
    std::vector<std::string> written;

private:
    // No control name passed above contains '=', so the first one in an entry ends the name, even
    // if the value holds more.
    void record(const char* control, const std::string& value)
    {
        written.push_back(std::string(control) + "=" + value);
    }
};

}  // namespace mokaru::calculator
