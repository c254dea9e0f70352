// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/deal_number_dialog.h"

#include "tiles/rules/deal_number.h"

namespace mokaru::tiles {

namespace {

QString askingText()
{
    return QStringLiteral("Deal number (%1 to %2), dealt on this layout:").arg(FirstDealNumber).arg(LastDealNumber);
}

}  // namespace

DealNumberDialog::DealNumberDialog(QWidget* parent) : QInputDialog(parent)
{
    setObjectName(QStringLiteral("dealNumberDialog"));
    setWindowTitle(QStringLiteral("Deal by number"));
    setLabelText(askingText());
    setInputMode(QInputDialog::IntInput);
    // 0 can be typed, so that it can be answered: a spin box drops a key
    // that leaves its range without a sign.
    setIntRange(0, LastDealNumber);
}

void DealNumberDialog::done(int result)
{
    if (result == QDialog::Accepted && intValue() < FirstDealNumber) {
        setLabelText(QStringLiteral("There is no deal %1: deals are numbered %2 to %3.\n")
                         .arg(intValue())
                         .arg(FirstDealNumber)
                         .arg(LastDealNumber)
                     + askingText());
        return;
    }
    setLabelText(askingText());
    QInputDialog::done(result);
}

}  // namespace mokaru::tiles
