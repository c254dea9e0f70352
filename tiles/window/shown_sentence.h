// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tiles/rules/sentence.h"

#include <QString>

namespace mokaru::tiles {

// A sentence of the rules or the records in the player's language, with its
// places filled by its parts in that language.
QString shownSentence(const Sentence& sentence);

}  // namespace mokaru::tiles
