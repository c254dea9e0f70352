// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/inputs_loader.h"

#include "calculator/window/calculator_form.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/radio_group.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace mokaru::calculator {

namespace {

void setCount(QLineEdit* box, std::int32_t count)
{
    const QSignalBlocker blocker(box);
    box->setText(QString::number(count));
}

void choose(DropDownList* list, std::int32_t index)
{
    const QSignalBlocker blocker(list);
    if (index >= 0 && index < list->count()) {
        list->setItemIndex(index);
    } else if (list->isEditable()) {
        list->setItemIndex(-1);
        list->lineEdit()->setText(QString::number(index));
    }
}

void select(RadioGroup* group, std::int32_t index)
{
    const QSignalBlocker blocker(group);
    if (group->button(index) != nullptr) {
        group->setItemIndex(index);
    }
}

}  // namespace

// Each control is set silently and the calculator reads them all once: one change by one,
// the calculator would compute, and might stop at a division, for mixtures of the old battle
// and the new that the player never chose.
void loadIntoCalculator(TMainForm& form, const BattleInputs& inputs)
{
    choose(form.Unit1TypeBox, inputs.Side1.Type);
    choose(form.Unit2TypeBox, inputs.Side2.Type);
    setCount(form.Unit1NumBox, inputs.Unit1Count);
    setCount(form.Unit2NumBox, inputs.Unit2Count);
    choose(form.Unit1HonorBox, inputs.Side1.Honor);
    choose(form.Unit2HonorBox, inputs.Side2.Honor);
    choose(form.Unit1RankBox, inputs.Side1.Rank);
    choose(form.Unit2RankBox, inputs.Side2.Rank);
    choose(form.Unit1FatigueBox, inputs.Side1.Fatigue);
    choose(form.Unit2FatigueBox, inputs.Side2.Fatigue);
    choose(form.Unit1FormationBox, inputs.Side1.Formation);
    choose(form.Unit2FormationBox, inputs.Side2.Formation);
    select(form.ElevationRadioGroup, inputs.Elevation);
    select(form.LocationRadioGroup, inputs.Location);
    select(form.Unit1AttackRadioGroup, inputs.Side1.Direction);
    select(form.Unit2AttackRadioGroup, inputs.Side2.Direction);
    choose(form.ParameterBox, inputs.ParameterMode == 0 ? 0 : 1);
    form.storeAllInputs();
}

}  // namespace mokaru::calculator
