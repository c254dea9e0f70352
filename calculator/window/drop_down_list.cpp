#include "drop_down_list.h"

#include <QLineEdit>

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
