// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace mokaru::platform {

// Installs the interface factory at the first call, so that every control or
// window that needs it may ask, as often as it is made.
template <QAccessible::InterfaceFactory Factory>
void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace mokaru::platform
