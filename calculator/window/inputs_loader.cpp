// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/inputs_loader.h"

#include "calculator/window/calculator_form.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/radio_group.h"

#include <QLineEdit>

namespace mokaru::calculator {

namespace {

void setCount(QLineEdit* box, std::int32_t count)
{
    const QString text = QString::number(count);
    if (box->text() != text) {
        box->setText(text);
    }
}

void choose(DropDownList* list, std::int32_t index)
{
    if (index >= 0 && index < list->count()) {
        if (list->itemIndex() != index || list->currentIndex() != index) {
            list->setCurrentIndex(index);
            emit list->activated(index);
        }
    } else if (list->isEditable()) {
        list->lineEdit()->setText(QString::number(index));
        emit list->lineEdit()->textEdited(list->lineEdit()->text());
    }
}

void select(RadioGroup* group, std::int32_t index)
{
    if (group->button(index) != nullptr) {
        group->setItemIndex(index);
    }
}

}  // namespace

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
    // An attack on a flank or the rear puts the other side back to head on, so the side
    // that attacks one is set last.
    if (inputs.Side1.Direction != 0) {
        select(form.Unit2AttackRadioGroup, inputs.Side2.Direction);
        select(form.Unit1AttackRadioGroup, inputs.Side1.Direction);
    } else {
        select(form.Unit1AttackRadioGroup, inputs.Side1.Direction);
        select(form.Unit2AttackRadioGroup, inputs.Side2.Direction);
    }
    choose(form.ParameterBox, inputs.ParameterMode == 0 ? 0 : 1);
}

}  // namespace mokaru::calculator
