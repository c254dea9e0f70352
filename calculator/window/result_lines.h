// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QLabel;
class QRect;

namespace mokaru::calculator {

class KnownTextSizes;

// The draw line is set smaller than the 16 pixels it was drawn for: at 16 pixels the
// longest loser text no longer fits its right-aligned box.
inline constexpr int DrawLineFontSize = 14;

// The result sentences hold figures of up to eleven characters, far more than the boxes of
// the window's design were drawn for. A line whose texts fit those boxes keeps them; a
// longer one is laid out from its texts.

// "<loser> need <figure> more <units> for a draw.": the loser text and the figure sit
// before "more" at its designed place. When they outgrow their boxes both are sized to
// their text and moved left as far as the window's margin; past that their font shrinks
// until they fit. Either way they share the baseline of the designed line.
// The loser text is one of the unit lines, measured through loserSizes. In a larger window
// the whole line stands `shift` away from its designed place.
void layOutDrawLine(QLabel* loserLabel, QLabel* numLabel, KnownTextSizes& loserSizes, QPoint shift = {});

// "with <survivors>  men.": when the survivors text would run past the right edge of the
// panel's inside, it and "with " move left together as far as needed. In a larger panel the
// line starts `shift` away from its designed place.
void layOutSurvivorsLine(QLabel* withLabel, QLabel* survivorsLabel, const QRect& panelInside, QPoint shift = {});

}  // namespace mokaru::calculator
