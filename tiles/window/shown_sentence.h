// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tiles/rules/sentence.h"

#include <QString>

#include <string>

namespace mokaru::tiles {

// A sentence of the rules or the records in the player's language, with its
// places filled by its parts in that language; plain words are UTF-8, or
// read by `plainText` (the files' own bytes, say).
QString shownSentence(const Sentence& sentence);
QString shownSentence(const Sentence& sentence, QString (*plainText)(const std::string&));

}  // namespace mokaru::tiles
