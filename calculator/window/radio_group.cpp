#include "radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& entries, QWidget* parent)
    : QGroupBox(caption, parent)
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
            emit selectionChanged();
        }
    });
}

void RadioGroup::setItemIndex(int index)
{
    buttons_.button(index)->setChecked(true);
}
