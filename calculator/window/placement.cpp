// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/placement.h"

#include "calculator/window/counters_form.h"

#include <QScreen>
#include <QWidget>

namespace mokaru::calculator {

void placeBesideMainWindow(QWidget& window, const QWidget& mainForm)
{
    if (const QScreen* screen = mainForm.screen()) {
        window.move(placeBeside(mainForm.frameGeometry(), window.frameGeometry().size(), screen->availableGeometry()));
    }
}

}  // namespace mokaru::calculator
