// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/compute_battle.h"

#include "calculator/model/checked_division.h"
#include "calculator/model/filled_text.h"
#include "calculator/model/trunc_to_int.h"
#include "calculator/model/unit_catalogue.h"
#include "platform/translation/marked_text.h"

#include <string>

namespace mokaru::calculator {

namespace {

const UnitType& catalogueRow(std::int32_t typeIndex) { return UnitCatalogue.at(static_cast<std::size_t>(typeIndex)); }

struct BaseValues {
    double b1 = 0;
    double b2 = 0;

    // Moves the balance by d toward unit 1.
    void shift(double d)
    {
        b1 += d;
        b2 -= d;
    }
    void raiseBoth(double d)
    {
        b1 += d;
        b2 += d;
    }
};

// A formation changes both sides' base alike, whichever side chose it: a wedge +5, a hold +2.
void addFormation(BaseValues& base, std::int32_t formation)
{
    if (formation == 1) {
        base.raiseBoth(3);
        base.raiseBoth(2);
    } else if (formation == 2) {
        base.raiseBoth(2);
    }
}

// Cavalry meeting anti-cavalry loses 6 to it; cavalry away from the plains loses 2 to
// infantry. The four rules are tested one after the other and each applies on its own.
void addCavalryRules(BaseValues& base, const UnitType& t1, const UnitType& t2, std::int32_t location)
{
    if (t1.Cavalry != 0 && t2.AntiCavalry != 0) {
        base.shift(-6);
    }
    if (t2.Cavalry != 0 && t1.AntiCavalry != 0) {
        base.shift(6);
    }
    if (t1.Cavalry != 0 && t2.Cavalry == 0 && location != 0) {
        base.shift(-2);
    }
    if (t2.Cavalry != 0 && t1.Cavalry == 0 && location != 0) {
        base.shift(2);
    }
}

// The base of each side's kill chance: the attack over the opponent's defence, then every
// modifier of the situation in a fixed order, before scaling to percent.
BaseValues computeBaseValues(const BattleInputs& in, const UnitType& t1, const UnitType& t2)
{
    BaseValues base{double(in.Unit1Attack) - in.Unit2Defense, double(in.Unit2Attack) - in.Unit1Defense};
    base.shift(double(in.Side1.Honor) - in.Side2.Honor);
    base.shift(double(in.Side1.Rank) - in.Side2.Rank);
    base.shift(1.0 - in.Elevation);
    base.b1 += double(in.Side2.Fatigue) - in.Side1.Fatigue;
    base.b2 += double(in.Side1.Fatigue) - in.Side2.Fatigue;
    addFormation(base, in.Side1.Formation);
    addFormation(base, in.Side2.Formation);
    base.b1 += 4.0 * in.Side1.Direction;
    base.b2 += 4.0 * in.Side2.Direction;
    addCavalryRules(base, t1, t2, in.Location);
    base.shift((double(t1.Advantage) - t2.Advantage) * 0.25);
    return base;
}

// Each base point is 5 percentage points around an even 50, held within 0..100.
double chanceFromBase(double base)
{
    double chance = base * 5 + 50;
    if (chance < 0) {
        chance = 0;
    }
    if (chance > 100) {
        chance = 100;
    }
    return chance;
}

// "<name> (<unit number>)" with the words around it, in the outputs' language.
std::string typeText(const BattleOutputs& out, const char* format, std::int32_t typeIndex, int unitNumber)
{
    return filledText(out.shownText(format), {out.shownText(catalogueRow(typeIndex).Name), std::to_string(unitNumber)});
}

std::string numberText(std::int32_t value, const char* suffix) { return std::to_string(value) + suffix; }

// Seen from the winner: its men and chance, and the loser's.
struct Matchup {
    int Winner;
    std::int32_t winnerType;
    std::int32_t loserType;
    double winnerCount;
    double loserCount;
    double winnerChance;
    double loserChance;
    double winnerStrength;
};

// The figure before "more": in "units" mode the men the loser would need to match the
// winner's strength, beyond its own; otherwise the levels of honour and rank it would need.
// A loser without men cannot be brought level by any number of levels, so it shows "- ".
std::string needMoreText(const BattleInputs& in, const Matchup& m)
{
    const double needUnits = checkedDivide(m.winnerStrength, m.loserChance) - m.loserCount;
    if (in.ParameterMode == 0) {
        return numberText(TruncToInt(needUnits), " ");
    }
    if (m.loserCount <= 0) {
        return "- ";
    }
    const double needLevels = (checkedDivide(m.winnerStrength, m.loserCount) - m.loserChance) * 0.1;
    return numberText(TruncToInt(needLevels), " ");
}

// Everything up to the winner and its survivors: the part of a run that decides it.
struct Battle {
    double chance1;
    double chance2;
    double strength1;
    double strength2;
    Matchup matchup;
    std::int32_t survivors;
};

// Lanchester's linear law with each side's kill chance as its effectiveness: the larger
// product of men and chance wins (a tie goes to unit 1) and loses the loser's chance times
// the loser's men over its own chance.
Battle fight(const BattleInputs& in)
{
    const auto [chance1, chance2] = killChances(in);
    const double strength1 = in.Unit1Count * chance1;
    const double strength2 = in.Unit2Count * chance2;

    const Matchup m = strength1 >= strength2
        ? Matchup{1,       in.Side1.Type, in.Side2.Type, double(in.Unit1Count), double(in.Unit2Count),
                  chance1, chance2,       strength1}
        : Matchup{2,       in.Side2.Type, in.Side1.Type, double(in.Unit2Count), double(in.Unit1Count),
                  chance2, chance1,       strength2};
    const double ratio = checkedDivide(m.loserCount, m.winnerChance);
    const std::int32_t survivors = TruncToInt(m.winnerCount - m.loserChance * ratio);
    return {chance1, chance2, strength1, strength2, m, survivors};
}

}  // namespace

void refreshWorkingCopies(BattleInputs& inputs)
{
    inputs.Unit1Attack = catalogueRow(inputs.Side1.Type).Attack;
    inputs.Unit1Defense = catalogueRow(inputs.Side1.Type).Defense;
    inputs.Unit2Attack = catalogueRow(inputs.Side2.Type).Attack;
    inputs.Unit2Defense = catalogueRow(inputs.Side2.Type).Defense;
}

void ShowUnitStats(BattleInputs& inputs, BattleOutputs& outputs)
{
    refreshWorkingCopies(inputs);
    const std::string statsFormat = outputs.shownText(StatsFormat);
    outputs.setUnit1StatsLabel(StatsText(inputs.Side1.Type, statsFormat));
    outputs.setUnit2StatsLabel(StatsText(inputs.Side2.Type, statsFormat));
    ComputeBattle(inputs, outputs);
}

// Results are written as they are known, so a division by zero leaves the later ones as
// they were.
void ComputeBattle(const BattleInputs& in, BattleOutputs& out)
{
    const Battle b = fight(in);
    const Matchup& m = b.matchup;

    out.setWinningUnitLabel(typeText(out, MOKARU_TEXT("MokaruCalculator", "%1 (%2) "), m.winnerType, m.Winner));
    out.setWinningUnitNumber(
        filledText(out.shownText(MOKARU_TEXT("MokaruCalculator", "%1  men.")), {std::to_string(b.survivors)}));
    out.setChance1CGauge(TruncToInt(b.chance1));
    out.setChance2CGauge(TruncToInt(b.chance2));

    // Each share is the truncated strength over the untruncated sum, truncated on its own,
    // so the two can add up to less than 100.
    const double sum = b.strength1 + b.strength2;
    out.setDamage1CGauge(TruncToInt(checkedDivide(TruncToInt(b.strength1), sum) * 100));
    out.setDamage2CGauge(TruncToInt(checkedDivide(TruncToInt(b.strength2), sum) * 100));

    out.setNumLabel(needMoreText(in, m));
    out.setLoserLabel(typeText(out, MOKARU_TEXT("MokaruCalculator", "%1 (%2) need"), m.loserType, 3 - m.Winner));
}

KillChances killChances(const BattleInputs& inputs)
{
    const BaseValues base = computeBaseValues(inputs, catalogueRow(inputs.Side1.Type), catalogueRow(inputs.Side2.Type));
    return {chanceFromBase(base.b1), chanceFromBase(base.b2)};
}

BattleVerdict decideBattle(const BattleInputs& inputs)
{
    const Battle b = fight(inputs);
    return {b.matchup.Winner, b.survivors, b.chance1, b.chance2};
}

}  // namespace mokaru::calculator
