// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

namespace mokaru::tiles {

// The tile game's texts in the player's language: TilesText::tr("..."). One context for the whole program, so that
// moving a text from one class to another keeps its translations.
class TilesText {
    Q_DECLARE_TR_FUNCTIONS(MokaruTiles)
};

}  // namespace mokaru::tiles
