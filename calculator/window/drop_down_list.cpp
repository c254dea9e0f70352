// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/drop_down_list.h"

#include <QLineEdit>

namespace mokaru::calculator {

DropDownList::DropDownList(bool editable, QWidget* parent) : QComboBox(parent)
{
    setEditable(editable);
    // Typed texts are values of their own, never new entries of the list.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int index) {
        itemIndex_ = index;
        emit changed();
    });
    if (editable) {
        // An editable QComboBox matches the typed text against its entries when editing
        // finishes (tab, Return, a click elsewhere) and activates the match, and its inline
        // completer fills in an entry's name while the user types. Either would turn a typed
        // value into a chosen entry behind the user's back.
        setCompleter(nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            itemIndex_ = -1;
            emit changed();
        });
    }
}

void DropDownList::setItemIndex(int index)
{
    itemIndex_ = index;
    setCurrentIndex(index);
}

}  // namespace mokaru::calculator
