// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace mokaru::calculator {

RadioGroup::RadioGroup(const QString& caption, const QStringList& entries, QWidget* parent) : QGroupBox(caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 2, 2);
    layout->setSpacing(0);
    for (int i = 0; i < entries.size(); ++i) {
        auto* button = new QRadioButton(entries[i], this);
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            keepTabStopOnCheckedButton();
            emit selectionChanged();
        }
    });
    keepTabStopOnCheckedButton();
}

// Tab enters a group on its checked button, and the arrows move within it; Qt
// alone would keep every button a tab stop until one of them had the focus.
void RadioGroup::keepTabStopOnCheckedButton()
{
    QAbstractButton* stop = buttons_.checkedButton() ? buttons_.checkedButton() : buttons_.button(0);
    for (QAbstractButton* button : buttons_.buttons())
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setItemIndex(int index) { buttons_.button(index)->setChecked(true); }

}  // namespace mokaru::calculator
