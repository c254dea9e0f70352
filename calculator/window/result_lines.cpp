// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/result_lines.h"

#include "calculator/window/calculator_font.h"
#include "calculator/window/label_size.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

#include <algorithm>

namespace mokaru::calculator {

namespace {

// The line as designed: the loser text and the figure right-aligned in fixed boxes.
const QRect LoserLabelBox{20, 430, 181, 20};
// Its right edge, 203 + 42 = 245, is where the figure ends at every font size.
const QRect NumLabelBox{203, 430, 42, 20};
// The line may reach left to this x, which leaves 245 - 6 = 239 pixels for both texts and the
// space between them.
constexpr int DrawLineLeftMargin = 6;
constexpr int SmallestDrawLineFontSize = 7;

const QPoint WithLabelPlace{248, 36};
const QPoint SurvivorsLabelPlace{304, 36};
constexpr int PanelRightMargin = 4;

// Where a text of this font stands so that its baseline is that of the designed line.
QRect onDesignedBaseline(int left, int width, const QFont& font)
{
    // The baseline is that of full-size text centred in the box. With a height of 16 and an ascent
    // of 13 it lies at 430 + 2 + 13 = 445; a smaller font with an ascent of 10 then gets its top
    // at 435.
    const QFontMetrics designed(calculatorFont(DrawLineFontSize));
    const int baseline = NumLabelBox.top() + (NumLabelBox.height() - designed.height()) / 2 + designed.ascent();
    const QFontMetrics metrics(font);
    return {left, baseline - metrics.ascent(), width, metrics.height()};
}

}  // namespace

// Tries the fonts from the designed size downwards and stops at the first in which the line fits.
// The fixed boxes serve only at full size; otherwise the texts are packed against the right edge,
// one space apart.
void layOutDrawLine(QLabel* loserLabel, QLabel* numLabel, KnownTextSizes& loserSizes, QPoint shift)
{
    const int right = NumLabelBox.left() + NumLabelBox.width();
    for (int size = DrawLineFontSize; size >= SmallestDrawLineFontSize; --size) {
        const QFont loserFont = calculatorFont(size);
        const QFont numFont = calculatorFont(size, true);
        // The fonts are set before measuring, because both sizes are taken from the labels
        // themselves.
        loserLabel->setFont(loserFont);
        numLabel->setFont(numFont);
        const int loserWidth = loserSizes.of(*loserLabel).width();
        const int numWidth = labelSize(*numLabel).width();
        if (size == DrawLineFontSize && loserWidth <= LoserLabelBox.width() && numWidth <= NumLabelBox.width()) {
            loserLabel->setGeometry(LoserLabelBox.translated(shift));
            numLabel->setGeometry(NumLabelBox.translated(shift));
            return;
        }
        const int gap = QFontMetrics(loserFont).horizontalAdvance(QLatin1Char(' '));
        // A loser text of 190 pixels is too wide for its box of 181, yet with a space of 4 and a
        // figure of 30 it makes 224, within 239, so the font stays at full size. The smallest size
        // is accepted even when the line is still too wide; it then runs past the left margin.
        if (loserWidth + gap + numWidth <= right - DrawLineLeftMargin || size == SmallestDrawLineFontSize) {
            numLabel->setGeometry(onDesignedBaseline(right - numWidth, numWidth, numFont).translated(shift));
            loserLabel->setGeometry(
                onDesignedBaseline(right - numWidth - gap - loserWidth, loserWidth, loserFont).translated(shift));
            return;
        }
    }
}

// Moves both labels left by the same amount when the survivors text would pass the panel's right
// margin, so the distance between them stays 56 pixels.
void layOutSurvivorsLine(QLabel* withLabel, QLabel* survivorsLabel, const QRect& panelInside, QPoint shift)
{
    // Comes first, since the overflow depends on the label's new width.
    fitLabel(*survivorsLabel);
    const QPoint withPlace = WithLabelPlace + shift;
    const QPoint survivorsPlace = SurvivorsLabelPlace + shift;
    // With no shift, a text 90 wide and a panel whose right is 380, this is 304 + 90 - 376 = 18,
    // so the labels go to 230 and 286.
    const int overflow = survivorsPlace.x() + survivorsLabel->width() - (panelInside.right() - PanelRightMargin);
    // No overflow means no move, and the upper bound stops the first label at the panel's left
    // edge, even if the text then still passes the right margin.
    const int back = std::clamp(overflow, 0, withPlace.x() - panelInside.left());
    withLabel->move(withPlace - QPoint(back, 0));
    survivorsLabel->move(survivorsPlace - QPoint(back, 0));
}

}  // namespace mokaru::calculator
