// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/changes_panel.h"

#include "calculator/model/input_changes.h"
#include "calculator/model/unit_catalogue.h"
#include "calculator/window/box_entries.h"

#include <QLabel>
#include <QVBoxLayout>

namespace mokaru::calculator {

namespace {

constexpr std::int32_t HighestLevel = 9;

QString entryName(ChangedInput input, std::int32_t value)
{
    const QStringList* names = input == ChangedInput::Fatigue ? &FatigueEntries
        : input == ChangedInput::Formation                    ? &FormationEntries
                                                              : nullptr;
    if (names != nullptr && value >= 0 && value < names->size()) {
        return names->at(value);
    }
    return QString::number(value);
}

QString inputName(ChangedInput input)
{
    switch (input) {
    case ChangedInput::Honor: return QStringLiteral("honour");
    case ChangedInput::Rank: return QStringLiteral("rank");
    case ChangedInput::Fatigue: return QStringLiteral("fatigue");
    case ChangedInput::Formation: break;
    }
    return QStringLiteral("formation");
}

QString changeText(const WinningChange& change)
{
    QString text
        = QStringLiteral("%1 %2 to %3, %4 men standing")
              .arg(inputName(change.input), entryName(change.input, change.from), entryName(change.input, change.to))
              .arg(change.standing);
    if (!change.error.empty()) {
        text += QStringLiteral(" (the calculator stops at \"%1\" there)").arg(QString::fromStdString(change.error));
    }
    return text;
}

QString levelsText(const char* what, std::int32_t now, const std::optional<std::int32_t>& levels)
{
    if (!levels) {
        return QStringLiteral("no number of levels of %1 alone").arg(QString::fromLatin1(what));
    }
    const std::int32_t to = now + *levels;
    return QStringLiteral("%1 more of %2 alone (%3 to %4%5)")
        .arg(*levels)
        .arg(QString::fromLatin1(what))
        .arg(now)
        .arg(to)
        .arg(to > HighestLevel ? QStringLiteral(", beyond the box's 9") : QString());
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
        text = QStringLiteral("Unit 1 as set wins.");
    } else if (!changes.cheapest) {
        text = QStringLiteral("Unit 1 as set loses, and no change of its honour, rank, fatigue or formation alone "
                              "wins.");
    } else {
        text = QStringLiteral("Unit 1 as set loses. The cheapest change that wins: %1.")
                   .arg(changeText(*changes.cheapest));
        QStringList each;
        for (std::size_t i = 0; i < ChangedInputs.size(); ++i) {
            each.append(changes.byInput[i] ? changeText(*changes.byInput[i])
                                           : QStringLiteral("no %1 wins").arg(inputName(ChangedInputs[i])));
        }
        text += QStringLiteral(" Each alone: ") + each.join(QStringLiteral("; ")) + u'.';
    }
    changesLabel->setText(text);

    const LevelsForDraw levels = levelsForDraw(inputs);
    if (levels.honour == 0 && levels.rank == 0) {
        levelsLabel->setText(QStringLiteral("The two strengths are equal: a draw needs no more levels."));
        return;
    }
    const SideInputs& loser = levels.loser == 1 ? inputs.Side1 : inputs.Side2;
    const QString name
        = isUnitTypeIndex(loser.Type) ? QString::fromUtf8(UnitCatalogue[std::size_t(loser.Type)].Name) : QString();
    levelsLabel->setText(QStringLiteral("For a draw, %1 (%2) needs %3, or %4.")
                             .arg(name)
                             .arg(levels.loser)
                             .arg(levelsText("honour", levels.honourNow, levels.honour),
                                  levelsText("rank", levels.rankNow, levels.rank)));
}

}  // namespace mokaru::calculator
