// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_outputs.h"

namespace mokaru::calculator {

// Takes every result and keeps none: for a run made only to learn whether it stops at a division.
class DiscardedOutputs final : public BattleOutputs {
public:
    void setUnit1StatsLabel(const std::string& /*text*/) override {}
    void setUnit2StatsLabel(const std::string& /*text*/) override {}
    void setWinningUnitLabel(const std::string& /*text*/) override {}
    void setWinningUnitNumber(const std::string& /*text*/) override {}
    void setChance1CGauge(int /*value*/) override {}
    void setChance2CGauge(int /*value*/) override {}
    void setDamage1CGauge(int /*value*/) override {}
    void setDamage2CGauge(int /*value*/) override {}
    void setNumLabel(const std::string& /*text*/) override {}
    void setLoserLabel(const std::string& /*text*/) override {}
};

}  // namespace mokaru::calculator
