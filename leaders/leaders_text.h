// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

namespace mokaru::leaders {

// The viewer's texts in the player's language: LeadersText::tr("..."). One context for the whole program, so that
// moving a text from one class to another keeps its translations.
class LeadersText {
    Q_DECLARE_TR_FUNCTIONS(LayoutLeaders)
};

}  // namespace mokaru::leaders
