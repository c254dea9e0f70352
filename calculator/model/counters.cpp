// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/counters.h"

#include "calculator/model/checked_division.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/discarded_outputs.h"
#include "calculator/model/filled_text.h"
#include "platform/translation/marked_text.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

namespace mokaru::calculator {

namespace {

constexpr std::int32_t LargestCount = std::numeric_limits<std::int32_t>::max();

// A run stopped at a division names no winner.
std::optional<BattleVerdict> verdictAt(BattleInputs& inputs, std::int32_t count)
{
    inputs.Unit1Count = count;
    try {
        return decideBattle(inputs);
    } catch (const BattleArithmeticError&) {
        return std::nullopt;
    }
}

// The fewest men in 0..LargestCount for which `wins` holds. Unit 1's strength is its count
// times a chance that does not depend on the count, and its survivors are its count less a
// figure that does not either; rounding and truncation keep both in order, so once a count
// wins every larger one does, and a bisection finds the first.
std::optional<std::int32_t> fewestMen(const std::function<bool(std::int32_t)>& wins)
{
    if (!wins(LargestCount)) {
        return std::nullopt;
    }
    std::int64_t losing = -1;
    std::int64_t winning = LargestCount;
    while (winning - losing > 1) {
        const std::int64_t middle = losing + (winning - losing) / 2;
        (wins(static_cast<std::int32_t>(middle)) ? winning : losing) = middle;
    }
    return static_cast<std::int32_t>(winning);
}

// The text of the error the whole model run stops at with this count, if any: the window
// would show it in an error box.
std::optional<std::string> modelErrorAt(BattleInputs inputs, std::int32_t count)
{
    inputs.Unit1Count = count;
    DiscardedOutputs discarded;
    try {
        ComputeBattle(inputs, discarded);
    } catch (const BattleArithmeticError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

const char* noWinNote(BattleInputs& inputs)
{
    const auto verdict = verdictAt(inputs, LargestCount);
    if (!verdict || verdict->chance1 <= 0) {
        return MOKARU_TEXT("MokaruCalculator", "Its chance to kill is 0, so no count wins.");
    }
    return MOKARU_TEXT("MokaruCalculator", "It needs more men than a count box holds.");
}

CounterRow counterOfType(BattleInputs inputs, std::int32_t type)
{
    inputs.Side1.Type = type;
    refreshWorkingCopies(inputs);
    CounterRow row;
    row.type = type;
    row.menToWin = fewestMen([&](std::int32_t count) {
        const auto verdict = verdictAt(inputs, count);
        return verdict && verdict->Winner == 1;
    });
    if (!row.menToWin) {
        row.missingFigure = noWinNote(inputs);
        row.note = row.missingFigure;
        return row;
    }
    row.menToStand = fewestMen([&](std::int32_t count) {
        const auto verdict = verdictAt(inputs, count);
        return verdict && verdict->Winner == 1 && verdict->survivors >= 1;
    });
    if (row.menToStand) {
        row.standing = verdictAt(inputs, *row.menToStand)->survivors;
    } else {
        row.missingFigure = MOKARU_TEXT("MokaruCalculator", "No count a count box holds leaves a man standing.");
        row.note = row.missingFigure;
    }
    auto error = modelErrorAt(inputs, *row.menToWin);
    if (!error && row.menToStand) {
        error = modelErrorAt(inputs, *row.menToStand);
    }
    if (error) {
        row.error = *error;
        row.note += (row.note.empty() ? "" : " ")
            + filledText(MOKARU_TEXT("MokaruCalculator", "The calculator stops at \"%1\" there."), {*error});
    }
    return row;
}

}  // namespace

CounterRows findCounters(const BattleInputs& inputs)
{
    CounterRows rows;
    for (std::int32_t type = 0; type < UnitTypeCount; ++type) {
        rows[static_cast<std::size_t>(type)] = counterOfType(inputs, type);
    }
    return rows;
}

CounterRows sortedByMenNeeded(CounterRows rows)
{
    const auto key = [](const CounterRow& row) {
        return std::tuple{row.menToWin.value_or(LargestCount), !row.menToWin, row.menToStand.value_or(LargestCount),
                          !row.menToStand, row.type};
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const CounterRow& a, const CounterRow& b) { return key(a) < key(b); });
    return rows;
}

}  // namespace mokaru::calculator
