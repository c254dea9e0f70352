// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/matchup_colors.h"

#include "calculator/window/side_colors.h"

#include <QtMath>

namespace mokaru::calculator {

namespace {

// Relative luminance of an sRGB colour, as contrast checks measure it.
double luminance(const QColor& color)
{
    const auto channel
        = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace

// Even a winner left with no one keeps a tint of its colour, so the winner shows in every cell.
QColor winnerShade(int winner, double share)
{
    const QColor& side = winner == 1 ? Side1Color : Side2Color;
    const double strength = 0.18 + 0.82 * std::clamp(share, 0.0, 1.0);
    const auto mix = [&](int channel) { return static_cast<int>(std::lround(255 - (255 - channel) * strength)); };
    return {mix(side.red()), mix(side.green()), mix(side.blue())};
}

QColor matchupCellColor(const MatchupCell& cell, std::int32_t men)
{
    if (cell.winner == 0) {
        return NoWinnerColor;
    }
    return winnerShade(cell.winner, survivorShare(cell, men));
}

QColor textColorOn(const QColor& background)
{
    const double ground = luminance(background);
    return contrast(ground, 0.0) >= contrast(ground, 1.0) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace mokaru::calculator
