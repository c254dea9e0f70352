// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/matchup_legend.h"

#include "calculator/window/calculator_text.h"

#include "calculator/window/matchup_colors.h"

#include <QPainter>

namespace mokaru::calculator {

namespace {

// Paints the key to the matchup map as two rows, one scale for each winner, with the marks for no
// winner and for a stop at a division to their right. The shades come from winnerShade() and
// NoWinnerColor, the same sources matchupCellColor() uses, so a change of colours there reaches
// the map and its key together. Everything is drawn directly in paintEvent(), with positions
// worked out from the font's text widths at each paint.
constexpr int ScaleWidth = 150;
constexpr int SwatchHeight = 16;
constexpr int LineHeight = 24;
constexpr int Steps = 10;

QString legendText()
{
    return CalculatorText::tr("Purple: unit 1 (the row) wins. Teal: unit 2 (the column) wins. The figure is the "
                              "winner's men left standing; the darker the cell, the more of its men stand. Grey: no "
                              "winner, the calculator stops at a division. A star: the calculator names the winner, "
                              "then stops at a division.");
}

}  // namespace

MatchupLegend::MatchupLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MatchupLegend"));
    setAccessibleName(CalculatorText::tr("Legend"));
    // The key is painted, not made of labels, so assistive tools can't read it from the window;
    // this gives them the explanation in words.
    setAccessibleDescription(legendText());
    setToolTip(legendText());
}

// 600 by 52 pixels: four scale widths across, and two lines of 24 with 4 to spare down.
QSize MatchupLegend::sizeHint() const { return {ScaleWidth * 4, LineHeight * 2 + 4}; }

void MatchupLegend::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    // Both rows use this one width, taken from the second row's caption plus 10 pixels, so that
    // their scales start at the same x.
    const int labelWidth = fontMetrics().horizontalAdvance(CalculatorText::tr("Unit 2 (column) wins")) + 10;
    const auto drawScale = [&](int top, int winner, const QString& caption) {
        painter.setPen(text);
        painter.drawText(QRect(0, top, labelWidth, SwatchHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
        const int left = labelWidth;
        for (int step = 0; step < Steps; ++step) {
            // Ten swatches of 15 pixels fill the 150 of the scale; step 3, for instance, starts 45
            // pixels from its left end.
            const QRect swatch(left + step * ScaleWidth / Steps, top, ScaleWidth / Steps, SwatchHeight);
            // Dividing by Steps - 1 makes the last swatch a share of exactly 1: the shares run 0,
            // 1/9, 2/9 up to 9/9. Without the conversion to double, integer division would give 0
            // for every swatch but the last.
            painter.fillRect(swatch, winnerShade(winner, double(step) / (Steps - 1)));
        }
        painter.setPen(text);
        // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle given,
        // so it is shrunk by one to keep the frame on the swatches.
        painter.drawRect(QRect(left, top, ScaleWidth, SwatchHeight).adjusted(0, 0, -1, -1));
        painter.drawText(QRect(left + ScaleWidth + 6, top, ScaleWidth * 2, SwatchHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, CalculatorText::tr("none to all of its men standing"));
    };
    drawScale(0, 1, CalculatorText::tr("Unit 1 (row) wins"));
    drawScale(LineHeight, 2, CalculatorText::tr("Unit 2 (column) wins"));

    // Repeats the offsets drawScale() uses (the caption, the scale, 6 pixels, the text after it)
    // and adds a gap of 24. A change to the layout there has to be made here too, or the two parts
    // overlap.
    const int left = labelWidth + ScaleWidth + 6
        + fontMetrics().horizontalAdvance(CalculatorText::tr("none to all of its men standing")) + 24;
    const QRect grey(left, 0, SwatchHeight * 2, SwatchHeight);
    painter.fillRect(grey, NoWinnerColor);
    painter.drawRect(grey.adjusted(0, 0, -1, -1));
    painter.setPen(text);
    painter.drawText(grey.adjusted(0, 0, 0, 0), Qt::AlignCenter, QStringLiteral("-"));
    painter.drawText(QRect(grey.right() + 6, 0, width(), SwatchHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     CalculatorText::tr("no winner"));
    painter.drawText(QRect(left, LineHeight, width(), SwatchHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     CalculatorText::tr("12*  stops at a division"));
}

}  // namespace mokaru::calculator
