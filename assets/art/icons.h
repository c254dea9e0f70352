// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainterPath>

class QPainter;

namespace mokaru::art {

// Program icons on one round lacquer badge each. Every size is drawn anew
// from the same shapes, so that small icons stay sharp rather than being
// shrunk from the large bitmap.
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QImage tilesIcon(int size = 256);
QImage leadersIcon(int size = 256);
QImage calculatorIcon(int size = 256);

// The drawings behind the icons, on a 256-pixel square, for any paint
// device: the bitmaps above and their scalable twins.
void paintTilesIcon(QPainter& p);
void paintLeadersIcon(QPainter& p);
void paintCalculatorIcon(QPainter& p);

// The same drawings in one colour, for symbolic icons that the desktop tints:
// the badge's ring and the emblem as one area on the 256-pixel square, with
// holes where the coloured icon shows a different colour.
QPainterPath tilesSymbol();
QPainterPath leadersSymbol();
QPainterPath calculatorSymbol();

}  // namespace mokaru::art
