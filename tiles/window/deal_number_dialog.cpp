// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/deal_number_dialog.h"

#include "tiles/rules/deal_number.h"

#include "platform/accessibility/full_box_news.h"
#include "platform/accessibility/spoken_news.h"
#include "tiles/window/tiles_text.h"

#include <QLineEdit>
#include <QSpinBox>

namespace mokaru::tiles {

namespace {

// Asks for a deal number in a spin box that accepts 0 as well as the valid numbers, so that a
// number too low can be answered in words. Closing passes through done(), which either refuses,
// changing the label and speaking, or restores the question and lets the dialog end.
QString askingText()
{
    return TilesText::tr("Deal number (%1 to %2), dealt on this layout:").arg(FirstDealNumber).arg(LastDealNumber);
}

}  // namespace

DealNumberDialog::DealNumberDialog(QWidget* parent) : QInputDialog(parent)
{
    setObjectName(QStringLiteral("dealNumberDialog"));
    setWindowTitle(TilesText::tr("Deal by number"));
    setLabelText(askingText());
    setInputMode(QInputDialog::IntInput);
    // 0 can be typed, so that it can be answered: a spin box drops a key
    // that leaves its range without a sign.
    setIntRange(0, LastDealNumber);
    news_ = new platform::SpokenNews(this);
    // The lookup comes after setInputMode, which puts the spin box into the dialog.
    if (auto* box = findChild<QSpinBox*>()) {
        if (auto* edit = box->findChild<QLineEdit*>()) {
            const int digits = static_cast<int>(QString::number(LastDealNumber).size());
            platform::tellWhenFull(edit, digits, [this, digits] {
                news_->tell(TilesText::tr("A deal number has at most %1 digits.").arg(digits));
            });
        }
    }
}

void DealNumberDialog::done(int result)
{
    // Only the lower end needs a test, as the spin box's range holds the upper one. Cancelling
    // passes whatever the number.
    if (result == QDialog::Accepted && intValue() < FirstDealNumber) {
        const QString refusal = TilesText::tr("There is no deal %1: deals are numbered %2 to %3.")
                                    .arg(intValue())
                                    .arg(FirstDealNumber)
                                    .arg(LastDealNumber);
        // Built afresh from the question, so repeated refusals do not pile up.
        setLabelText(refusal + u'\n' + askingText());
        // The changed label is not spoken.
        news_->tell(refusal);
        return;
    }
    setLabelText(askingText());
    QInputDialog::done(result);
}

}  // namespace mokaru::tiles
