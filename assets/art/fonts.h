// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace mokaru::art {

// Loads the fonts from their Debian paths, so generation never depends on what
// fontconfig would substitute. Throws when a font file is missing.
void loadFonts();

QFont vollkorn(int pixelSize, int weight = QFont::Bold, bool italic = false);
QFont mincho(int pixelSize);
// The Japanese words, in a serif that stands beside Vollkorn.
QFont notoSerifJapanese(int pixelSize, int weight = QFont::Bold);

}  // namespace mokaru::art
