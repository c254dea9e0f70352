// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace mokaru::calculator {

// A framed group of option buttons, one per entry. Its position is that of the selected
// button; selectionChanged() comes whenever the selection changes, whether the user or
// the program changed it.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& entries, QWidget* parent);

    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* button(int index) const { return buttons_.button(index); }

signals:
    void selectionChanged();

private:
    void keepTabStopOnCheckedButton();

    QButtonGroup buttons_;
};

}  // namespace mokaru::calculator
