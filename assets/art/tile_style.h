// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How one tile set looks: the tile's colours and strokes, the size and weight
// of the emblems, the colours and corner markers of the three families and
// the selection mark. Every set shares the emblems and the grid; only this
// changes between them.

#include <QColor>
#include <QString>

#include <array>
#include <vector>

namespace mokaru::art {

struct TileStyle {
    // The face of a layer 1 tile and of a layer 4 one; layers between are mixed.
    QColor lowFace;
    QColor highFace;
    // The lacquered back under the face, at layer 1 and at layer 4.
    QColor lowBack;
    QColor highBack;
    // The face's rim: its colour as a share of the face colour (ignored when
    // `rimColour` is valid), its width in pixels at 1x.
    double rimShade = 0.62;
    QColor rimColour;
    double rimWidth = 1.0;
    // The inner line a little inside the rim, as a share of the face colour; 0 draws none.
    double innerLineShade = 1.05;
    // Design units (-50..50) to pixels at 1x, and for each family a stroke
    // round its emblems that thickens them, in design units (0: none). The
    // numerals are drawn as brush strokes; the crests and arms are shapes
    // whose gaps would close under much weight.
    double emblemScale = 0.47;
    std::array<double, 3> emblemWeights{};
    // The face centre the emblem sits on, in pixels at 1x.
    double emblemCentreY = 41.0;
    std::array<QColor, 3> familyColours;
    // The corner marker's size as a share of the usual one, and its place.
    double markerScale = 1.0;
    double markerCentre = 10.0;
    // The selection mark: an outer and an inner bracket stroke.
    QColor markOuter;
    QColor markInner;
    double markOuterWidth = 7.0;
    double markInnerWidth = 4.0;
};

// The ivory set the game has always had.
const TileStyle& ivoryStyle();
// White tiles with large, heavy emblems in black, orange and blue, and large
// corner markers: for low vision, and told apart under the common colour
// vision deficiencies.
const TileStyle& highContrastStyle();
// Black lacquer tiles with emblems in gold, cinnabar and jade.
const TileStyle& lacquerStyle();

// A tile set the generator writes: its file name at 1x and its look.
struct TileSetDesign {
    QString fileName;
    const TileStyle* style;
};

// Every tile set, the game's default first.
const std::vector<TileSetDesign>& tileSetDesigns();

}  // namespace mokaru::art
