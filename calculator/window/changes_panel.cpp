// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/changes_panel.h"

#include "calculator/model/input_changes.h"
#include "calculator/model/unit_catalogue.h"
#include "calculator/window/box_entries.h"
#include "calculator/window/calculator_text.h"
#include "calculator/window/unit_names.h"

#include <QLabel>
#include <QVBoxLayout>

namespace mokaru::calculator {

namespace {

// Turns the results of two searches over the battle inputs into two lines of text. showChanges is
// the entry point: it passes the same inputs to findChangesThatWin, for unit 1's winning changes,
// and to levelsForDraw, for the losing side's missing levels. The small functions above it word
// one change or one count of levels. The panel keeps no inputs or results of its own, so the
// labels stay as they are until showChanges runs again.
constexpr std::int32_t HighestLevel = 9;

// Honour and rank have no list here, so they take the number at the end, as does a fatigue or
// formation value outside its list.
QString entryName(ChangedInput input, std::int32_t value)
{
    const QStringList names = input == ChangedInput::Fatigue ? fatigueEntries()
        : input == ChangedInput::Formation                   ? formationEntries()
                                                             : QStringList();
    if (value >= 0 && value < names.size()) {
        return names.at(value);
    }
    return QString::number(value);
}

// Formation leaves the switch for the last return, which a new input without its own case would
// also reach and be called formation.
QString inputName(ChangedInput input)
{
    switch (input) {
    case ChangedInput::Honor: return CalculatorText::tr("honour");
    case ChangedInput::Rank: return CalculatorText::tr("rank");
    case ChangedInput::Fatigue: return CalculatorText::tr("fatigue");
    case ChangedInput::Formation: break;
    }
    return CalculatorText::tr("formation");
}

QString changeText(const WinningChange& change)
{
    QString text
        = CalculatorText::tr("%1 %2 to %3, %4 men standing")
              .arg(inputName(change.input), entryName(change.input, change.from), entryName(change.input, change.to))
              .arg(shownNumber(change.standing));
    if (change.error.empty()) {
        return text;
    }
    return CalculatorText::tr("%1 (the calculator stops at \"%2\" there)").arg(text, markedText(change.error.c_str()));
}

// An empty count means that this input alone cannot give a draw. Otherwise the count is added to
// the present level: 7 and 2 give 9, still within the box, while 7 and 4 give 11 and the longer
// wording.
QString levelsText(ChangedInput what, std::int32_t now, const std::optional<std::int32_t>& levels)
{
    if (!levels) {
        return CalculatorText::tr("no number of levels of %1 alone").arg(inputName(what));
    }
    const std::int32_t to = now + *levels;
    const QString text = to > HighestLevel ? CalculatorText::tr("%1 more of %2 alone (%3 to %4, beyond the box's 9)")
                                           : CalculatorText::tr("%1 more of %2 alone (%3 to %4)");
    // Chained arg calls fill the lowest marker left, so this order must match %1 to %4 in both
    // wordings.
    return text.arg(*levels).arg(inputName(what)).arg(now).arg(to);
}

}  // namespace

ChangesPanel::ChangesPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChangesPanel"));
    changesLabel = new QLabel(this);
    changesLabel->setObjectName(QStringLiteral("changesLabel"));
    levelsLabel = new QLabel(this);
    levelsLabel->setObjectName(QStringLiteral("levelsLabel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QLabel* label : {changesLabel, levelsLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        layout->addWidget(label);
    }
}

void ChangesPanel::showChanges(const BattleInputs& inputs)
{
    const ChangesThatWin changes = findChangesThatWin(inputs);
    QString text;
    if (changes.winsAsSet) {
        text = CalculatorText::tr("Unit 1 as set wins.");
    } else if (!changes.cheapest) {
        text = CalculatorText::tr("Unit 1 as set loses, and no change of its honour, rank, fatigue or formation "
                                  "alone wins.");
    } else {
        QStringList each;
        // byInput is read by position in ChangedInputs, so the two must keep the same order.
        for (std::size_t i = 0; i < ChangedInputs.size(); ++i) {
            each.append(changes.byInput[i] ? changeText(*changes.byInput[i])
                                           : CalculatorText::tr("no %1 wins").arg(inputName(ChangedInputs[i])));
        }
        //: %2 is one change for each input, joined by "; ".
        text = CalculatorText::tr("Unit 1 as set loses. The cheapest change that wins: %1. Each alone: %2.")
                   .arg(changeText(*changes.cheapest), each.join(QStringLiteral("; ")));
    }
    changesLabel->setText(text);

    const LevelsForDraw levels = levelsForDraw(inputs);
    // An empty optional does not equal 0, so an input that cannot give a draw goes on to the
    // longer text.
    if (levels.honour == 0 && levels.rank == 0) {
        levelsLabel->setText(CalculatorText::tr("The two strengths are equal: a draw needs no more levels."));
        return;
    }
    // The loser may be either unit here, unlike the first label, which speaks of unit 1 only.
    const SideInputs& loser = levels.loser == 1 ? inputs.Side1 : inputs.Side2;
    const QString name = isUnitTypeIndex(loser.Type) ? unitName(loser.Type) : QString();
    levelsLabel->setText(CalculatorText::tr("For a draw, %1 (%2) needs %3, or %4.")
                             .arg(name)
                             .arg(levels.loser)
                             .arg(levelsText(ChangedInput::Honor, levels.honourNow, levels.honour),
                                  levelsText(ChangedInput::Rank, levels.rankNow, levels.rank)));
}

}  // namespace mokaru::calculator
