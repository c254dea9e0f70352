// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

namespace mokaru::platform {

// The texts of the pieces every program shares, in the player's language: PlatformText::tr("..."). One context for the
// whole program, so that moving a text from one class to another keeps its translations.
class PlatformText {
    Q_DECLARE_TR_FUNCTIONS(Mokaru)
};

}  // namespace mokaru::platform
