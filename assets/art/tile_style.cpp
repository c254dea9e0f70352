// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/tile_style.h"

namespace mokaru::art {

// Holds the three tile looks and the list that pairs each with a file name. A style is built once,
// on the first call, as a static inside its function and handed out by const reference, so its
// address stays the same and the list can keep plain pointers. Each style sets just what differs
// from the defaults in TileStyle, plus the colours that have none; a rimColour left unset makes
// paintFace shade the rim from the face.
const TileStyle& ivoryStyle()
{
    static const TileStyle style = [] {
        TileStyle s;
        s.lowFace = QColor(203, 189, 156);
        s.highFace = QColor(250, 245, 230);
        s.lowBack = QColor(30, 74, 54);
        s.highBack = QColor(72, 138, 100);
        s.familyColours = {QColor(22, 22, 30), QColor(196, 44, 18), QColor(28, 78, 176)};
        s.markOuter = QColor(120, 40, 0);
        s.markInner = QColor(255, 226, 92);
        return s;
    }();
    return style;
}

// Black, orange and blue stay three colours apart for players without red or
// green cones, as the art tests check by simulation; each family also keeps
// its corner shape, drawn half as large again.
const TileStyle& highContrastStyle()
{
    static const TileStyle style = [] {
        TileStyle s;
        s.lowFace = QColor(206, 206, 196);
        s.highFace = QColor(255, 255, 252);
        s.lowBack = QColor(24, 24, 30);
        s.highBack = QColor(84, 84, 96);
        s.rimColour = QColor(0, 0, 0);
        // Any width other than 1 takes the second branch of paintFace, which draws the rim inside
        // the face.
        s.rimWidth = 2.0;
        s.innerLineShade = 0;
        s.emblemScale = 0.53;
        s.emblemWeights = {4.0, 1.5, 0.0};
        s.emblemCentreY = 43.0;
        s.familyColours = {QColor(0, 0, 0), QColor(210, 88, 0), QColor(0, 104, 190)};
        s.markerScale = 1.4;
        s.markerCentre = 10.5;
        s.markOuter = QColor(0, 0, 0);
        s.markInner = QColor(255, 214, 0);
        s.markOuterWidth = 9.0;
        s.markInnerWidth = 5.0;
        return s;
    }();
    return style;
}

const TileStyle& lacquerStyle()
{
    static const TileStyle style = [] {
        TileStyle s;
        s.lowFace = QColor(30, 24, 26);
        s.highFace = QColor(82, 64, 60);
        s.lowBack = QColor(112, 22, 18);
        s.highBack = QColor(170, 52, 36);
        s.rimColour = QColor(196, 156, 78);
        // A share above 1 makes the inner line lighter than the face, so it stands out on the dark
        // lacquer.
        s.innerLineShade = 1.6;
        s.familyColours = {QColor(234, 196, 100), QColor(240, 102, 70), QColor(112, 204, 164)};
        s.markOuter = QColor(10, 6, 0);
        s.markInner = QColor(255, 250, 232);
        return s;
    }();
    return style;
}

const std::vector<TileSetDesign>& tileSetDesigns()
{
    // Filling the list calls the style functions, so all three styles exist before a caller can
    // follow a pointer.
    static const std::vector<TileSetDesign> designs = {
        {QStringLiteral("tileset1_1024.bmp"), &ivoryStyle()},
        {QStringLiteral("tileset2_1024.bmp"), &highContrastStyle()},
        {QStringLiteral("tileset3_1024.bmp"), &lacquerStyle()},
    };
    return designs;
}

}  // namespace mokaru::art
