// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace mokaru::calculator {

// Receives the results of one run, one call per result control, in the order the model
// writes them. A run stopped by a division error makes only the calls before the division.
class BattleOutputs {
public:
    virtual ~BattleOutputs() = default;

    // A text the model marked for the catalogues (its formats and the unit names that fill
    // them) in the language these outputs show: as written unless they say otherwise.
    virtual std::string shownText(const char* markedText) const { return markedText; }

    virtual void setUnit1StatsLabel(const std::string& text) = 0;
    virtual void setUnit2StatsLabel(const std::string& text) = 0;

    virtual void setWinningUnitLabel(const std::string& text) = 0;
    virtual void setWinningUnitNumber(const std::string& text) = 0;
    virtual void setChance1CGauge(int value) = 0;
    virtual void setChance2CGauge(int value) = 0;
    virtual void setDamage1CGauge(int value) = 0;
    virtual void setDamage2CGauge(int value) = 0;
    virtual void setNumLabel(const std::string& text) = 0;
    virtual void setLoserLabel(const std::string& text) = 0;
};

}  // namespace mokaru::calculator
