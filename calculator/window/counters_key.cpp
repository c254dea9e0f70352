// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/counters_key.h"

#include "calculator/window/calculator_form.h"
#include "calculator/window/counters_form.h"

#include <QShortcut>

namespace mokaru::calculator {

// Ties Ctrl+K in the main window to a Counters window that is built on the first press and reused
// on later ones.
CountersKey::CountersKey(TMainForm& mainForm, platform::ErrorBox& errorBox)
    : QObject(&mainForm), mainForm_(mainForm), errorBox_(errorBox)
{
}

TCountersForm* CountersKey::open()
{
    if (form_ == nullptr) {
        form_ = new TCountersForm(mainForm_, errorBox_);
    }
    form_->showBeside();
    return form_;
}

CountersKey* installCountersKey(TMainForm& mainForm, platform::ErrorBox& errorBox)
{
    // Both objects are children of the main window, which deletes them along with itself, so
    // neither pointer needs a delete here.
    auto* key = new CountersKey(mainForm, errorBox);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &mainForm);
    shortcut->setObjectName(QStringLiteral("CountersShortcut"));
    QObject::connect(shortcut, &QShortcut::activated, key, &CountersKey::open);
    return key;
}

}  // namespace mokaru::calculator
