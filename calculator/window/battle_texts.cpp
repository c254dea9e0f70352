// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/battle_texts.h"

#include "calculator/window/calculator_text.h"
#include "calculator/window/unit_names.h"

#include "calculator/files/battle_json.h"
#include "calculator/model/battle_outputs.h"
#include "calculator/model/checked_division.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/unit_catalogue.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/radio_group.h"

#include <QAbstractButton>

namespace mokaru::calculator {

namespace {

// Turns a battle's inputs, and the results of a run on them, into captioned lines and short texts.
// The input lines borrow their wording from the form's boxes but take their values from the inputs
// passed in, so a battle need not be set in the form to be described. The result lines are
// gathered by a set of outputs that the model writes to while it computes, so they stand in the
// order of its calls. An arithmetic error ends the run and becomes the last line.
QString entryOf(const QComboBox* box, std::int32_t index)
{
    // An index with no entry, such as -1, is shown as its number, where itemText() alone would
    // give an empty string.
    if (index >= 0 && index < box->count()) {
        return box->itemText(index);
    }
    return QString::number(index);
}

QString entryOf(const RadioGroup* group, std::int32_t index)
{
    const QAbstractButton* button = group->button(index);
    return button != nullptr ? button->text() : QString::number(index);
}

// Filled by position in inputLines(). Five of the fields have the same type, so two boxes in the
// wrong order still compile and show one input's entries under another's caption.
struct SideBoxes {
    const QComboBox* type;
    const QComboBox* honour;
    const QComboBox* rank;
    const QComboBox* fatigue;
    const QComboBox* formation;
    const RadioGroup* attack;
};

// Adds the same seven captions in the same order for either unit, the unit's number being filled
// in after translation. Only the men are a plain figure; the other values are indexes looked up in
// their boxes.
void addSide(QList<BattleLine>& lines, int unit, std::int32_t count, const SideInputs& side, const SideBoxes& boxes)
{
    lines.append({CalculatorText::tr("Unit %1 men").arg(unit), shownNumber(count)});
    lines.append({CalculatorText::tr("Unit %1 type").arg(unit), entryOf(boxes.type, side.Type)});
    lines.append({CalculatorText::tr("Unit %1 honour").arg(unit), entryOf(boxes.honour, side.Honor)});
    lines.append({CalculatorText::tr("Unit %1 rank").arg(unit), entryOf(boxes.rank, side.Rank)});
    lines.append({CalculatorText::tr("Unit %1 fatigue").arg(unit), entryOf(boxes.fatigue, side.Fatigue)});
    lines.append({CalculatorText::tr("Unit %1 formation").arg(unit), entryOf(boxes.formation, side.Formation)});
    lines.append({CalculatorText::tr("Unit %1 attack").arg(unit), entryOf(boxes.attack, side.Direction)});
}

// The results of one run under the captions they stand beside in the calculator.
class OutcomeCollector final : public BattleOutputs {
public:
    // Mode 0 counts in men and any other value in honor/rank, the same split inputLines() makes.
    explicit OutcomeCollector(std::int32_t parameterMode)
        : countedIn_(parameterMode == 0 ? CalculatorText::tr("units") : CalculatorText::tr("honor/rank"))
    {
    }

    // The model asks here for each format and unit name before filling it, which is what puts its
    // texts in the shown language.
    std::string shownText(const char* text) const override { return markedText(text).toStdString(); }
    // Both stats texts are dropped, so the lines begin with the first result written after them.
    void setUnit1StatsLabel(const std::string& /*text*/) override {}
    void setUnit2StatsLabel(const std::string& /*text*/) override {}
    void setWinningUnitLabel(const std::string& text) override { add(CalculatorText::tr("Last men standing"), text); }
    void setWinningUnitNumber(const std::string& text) override { add(CalculatorText::tr("With"), text); }
    void setChance1CGauge(int value) override { add(CalculatorText::tr("Unit 1 chance to kill"), value); }
    void setChance2CGauge(int value) override { add(CalculatorText::tr("Unit 2 chance to kill"), value); }
    void setDamage1CGauge(int value) override { add(CalculatorText::tr("Unit 1 damage per cycle"), value); }
    void setDamage2CGauge(int value) override { add(CalculatorText::tr("Unit 2 damage per cycle"), value); }
    void setNumLabel(const std::string& text) override { need_ = QString::fromStdString(text); }
    void setLoserLabel(const std::string& text) override
    {
        // The figure must already have come through setNumLabel(). It brings its own trailing
        // space, hence no gap in "%2more": "Heavy Cavalry (2) need", "13 " and "units" give "Heavy
        // Cavalry (2) need 13 more units".
        add(CalculatorText::tr("Needs for a draw"),
            CalculatorText::tr("%1 %2more %3", "loser, figure, what it counts")
                .arg(QString::fromStdString(text), need_, countedIn_));
    }

    QList<BattleLine> lines;

private:
    void add(const QString& what, const std::string& text)
    {
        // The model's texts carry spaces for their places in the window, such as the one ending
        // "Yari Ashigaru (1) ", which a line of its own does not want.
        lines.append({what, QString::fromStdString(text).trimmed()});
    }
    void add(const QString& what, int value) { lines.append({what, QString::number(value) + u'%'}); }
    void add(const QString& what, const QString& text) { lines.append({what, text}); }

    QString countedIn_;
    // Held from setNumLabel() until setLoserLabel() joins it to the loser's name.
    QString need_;
};

}  // namespace

QList<BattleLine> inputLines(const TMainForm& form, const BattleInputs& inputs)
{
    QList<BattleLine> lines;
    addSide(lines, 1, inputs.Unit1Count, inputs.Side1,
            {form.Unit1TypeBox, form.Unit1HonorBox, form.Unit1RankBox, form.Unit1FatigueBox, form.Unit1FormationBox,
             form.Unit1AttackRadioGroup});
    addSide(lines, 2, inputs.Unit2Count, inputs.Side2,
            {form.Unit2TypeBox, form.Unit2HonorBox, form.Unit2RankBox, form.Unit2FatigueBox, form.Unit2FormationBox,
             form.Unit2AttackRadioGroup});
    lines.append({CalculatorText::tr("Elevation"), entryOf(form.ElevationRadioGroup, inputs.Elevation)});
    lines.append({CalculatorText::tr("Location"), entryOf(form.LocationRadioGroup, inputs.Location)});
    lines.append({CalculatorText::tr("Counted in"), entryOf(form.ParameterBox, inputs.ParameterMode == 0 ? 0 : 1)});
    return lines;
}

QList<BattleLine> outcomeLines(const BattleInputs& inputs)
{
    OutcomeCollector collector(inputs.ParameterMode);
    // The run gets its own copy, so nothing it writes into the inputs, such as the working stats,
    // reaches the caller's battle.
    BattleInputs run = inputs;
    try {
        ShowUnitStats(run, collector);
    } catch (const BattleArithmeticError& error) {
        // Lines collected before the error are kept, and the error's marked text is translated
        // only here.
        collector.lines.append({CalculatorText::tr("The calculator stops at"), markedText(error.what())});
    }
    return collector.lines;
}

QString battleSummary(const BattleInputs& inputs)
{
    // A type outside the catalogue leaves its name empty instead of being looked up.
    const auto name = [](std::int32_t type) { return isUnitTypeIndex(type) ? unitNameInFull(type) : QString(); };
    // One arg() call fills all four places in a single pass, so a translation may reorder them and
    // a percent sign inside a piece is not taken for a place.
    return CalculatorText::tr("%1 %2 against %3 %4")
        .arg(shownNumber(inputs.Unit1Count), name(inputs.Side1.Type), shownNumber(inputs.Unit2Count),
             name(inputs.Side2.Type));
}

// Dumped without an indent, which keeps the whole scenario on one line.
QString scenarioText(const BattleInputs& inputs) { return QString::fromStdString(battleInputsJson(inputs).dump()); }

}  // namespace mokaru::calculator
