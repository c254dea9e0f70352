// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

namespace mokaru::calculator {

// A drop-down list whose text may also be typed (when editable). Its position is that of
// the chosen entry, or -1 once the user has typed a text. Only the user's choices and
// typing raise changed(); setting the position from the program is silent.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    DropDownList(bool editable, QWidget* parent);

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

signals:
    void changed();

private:
    int itemIndex_ = -1;
};

}  // namespace mokaru::calculator
