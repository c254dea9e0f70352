// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/faces.h"

#include "assets/art/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace mokaru::art {

namespace {

// Builds the outlines of the arms and landscape emblems as filled paths. Each drawing function
// joins and cuts simple shapes in design units around the origin, with y running down and most of
// the drawing within about 50 units of it. Lines are turned into thick shapes, because faceCell
// fills the path without a pen. armsEmblems pairs the functions with their names, and faceCell
// scales the chosen path onto the tile.
QPainterPath ellipseAt(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath lozengeCut(double x) { return polygon({{x, -4}, {x + 3.5, 0}, {x, 4}, {x - 3.5, 0}}); }

// A drawn sword at a slant: wrapped grip, oval guard, curved blade.
QPainterPath katana()
{
    QPainterPath blade;
    blade.moveTo(-20, -5.5);
    blade.lineTo(34, -5.5);
    blade.quadTo(56, -8, 70, -18);
    blade.quadTo(56, 3, 34, 5.5);
    blade.lineTo(-20, 5.5);
    blade.closeSubpath();
    // Four lozenges centred at -59, -50, -41 and -32 are cut out of the grip before the guard is
    // joined on, so they cannot bite into the guard.
    QPainterPath grip = box(-66, -7, -28, 7);
    for (int i = 0; i < 4; ++i)
        grip = grip.subtracted(lozengeCut(-59 + 9 * i));
    // The grip ends at -28 and the blade starts at -20; the guard, reaching from -30 to -18,
    // bridges the gap.
    const QPainterPath sword = blade.united(grip).united(ellipseAt({-24, 0}, 6, 16));
    return rotated(sword, -45).translated(-2, 4);
}

// Bow at full draw with its arrow.
QPainterPath yumi()
{
    QPainterPath stave;
    stave.moveTo(14, -50);
    stave.quadTo(-44, -8, 14, 50);
    QPainterPath string;
    string.moveTo(14, -50);
    string.lineTo(30, 0);
    string.lineTo(14, 50);
    QPainterPath shaft;
    shaft.moveTo(30, 0);
    // Ends two units inside the arrowhead, whose back edge is at -38, so that shaft and head join
    // without a seam.
    shaft.lineTo(-40, 0);
    const QPainterPath head = polygon({{-54, 0}, {-38, -8}, {-38, 8}});
    const QPainterPath fletching
        = polygon({{20, -1}, {38, -11}, {44, -11}, {30, -1}}).united(polygon({{20, 1}, {38, 11}, {44, 11}, {30, 1}}));
    return thickLine(stave, 8)
        .united(thickLine(string, 3))
        .united(thickLine(shaft, 4.5, Qt::FlatCap))
        .united(head)
        .united(fletching);
}

// Helmet with its neck guard and the two horns of its crest.
QPainterPath kabuto()
{
    // The box keeps just the upper half of the ellipse, which makes the dome.
    const QPainterPath bowl = ellipseAt({0, 6}, 30, 32).intersected(box(-40, -30, 40, 6));
    QPainterPath guard = polygon({{-31, 4}, {31, 4}, {48, 26}, {38, 32}, {-38, 32}, {-48, 26}});
    // The slits that divide the guard into plates are cut before the bowl and visor are joined, so
    // those stay whole.
    guard = guard.subtracted(box(-50, 13, 50, 16)).subtracted(box(-50, 22, 50, 24.5));
    QPainterPath horns;
    horns.moveTo(-4, -16);
    horns.quadTo(-30, -22, -32, -42);
    horns.moveTo(4, -16);
    horns.quadTo(30, -22, 32, -42);
    const QPainterPath visor = polygon({{-34, 2}, {34, 2}, {26, 10}, {-26, 10}});
    return bowl.united(guard).united(thickLine(horns, 8)).united(visor).united(disc({0, -20}, 8));
}

// Keep with three roofs on a stone base; the windows are cut out.
QPainterPath castle()
{
    // Storeys and roofs overlap by a unit or more where they meet, so the union leaves no hairline
    // gaps between them. The last cut draws a seam across the stone base.
    QPainterPath keep = polygon({{-42, 48}, {42, 48}, {33, 28}, {-33, 28}});
    keep = keep.united(box(-26, 10, 26, 28)).united(polygon({{-46, 13}, {46, 13}, {30, 2}, {-30, 2}}));
    keep = keep.united(box(-18, -12, 18, 3)).united(polygon({{-34, -8}, {34, -8}, {20, -19}, {-20, -19}}));
    keep = keep.united(box(-11, -30, 11, -18)).united(polygon({{-24, -27}, {24, -27}, {0, -48}}));
    for (int i = 0; i < 3; ++i)
        keep = keep.subtracted(box(-17 + 13 * i, 16, -12 + 13 * i, 24));
    keep = keep.subtracted(box(-9, -7, -3, 0)).subtracted(box(3, -7, 9, 0));
    return keep.subtracted(box(-50, 33, 50, 35.5));
}

// The posts lean inwards, from 34 units out at the foot to 31 at the top, where they meet the
// underside of the lintel. The strut fills the space between lintel and tie beam.
QPainterPath torii()
{
    const QPainterPath lintel = polygon({{-54, -50}, {-40, -42}, {40, -42}, {54, -50}, {48, -34}, {-48, -34}});
    const QPainterPath tie = box(-44, -20, 44, -11);
    const QPainterPath strut = box(-4, -34, 4, -20);
    const QPainterPath left = polygon({{-34, 48}, {-22, 48}, {-24, -34}, {-31, -34}});
    const QPainterPath right = polygon({{34, 48}, {22, 48}, {24, -34}, {31, -34}});
    return lintel.united(tie).united(strut).united(left).united(right);
}

// Mountain with its snow cap left in the colour of the tile.
QPainterPath fuji()
{
    // The snow starts 6 units below the summit and stays inside the slopes, so a rim of mountain
    // still outlines it against the tile.
    const QPainterPath mountain = polygon({{-52, 40}, {-15, -34}, {15, -34}, {52, 40}});
    const QPainterPath snow
        = polygon({{-11, -28}, {11, -28}, {25, -6}, {14, -11}, {6, 0}, {-1, -12}, {-10, -2}, {-16, -12}, {-25, -6}});
    return mountain.subtracted(snow);
}

// The cutting disc sits up and to the right, about 23 units off centre. It reaches 38 + 23 = 61
// there, past the rim at 46, and so opens the moon on that side.
QPainterPath crescent() { return disc({0, 0}, 46).subtracted(disc({20, -12}, 38)); }

// Maple leaf of autumn: seven pointed lobes on a short stem.
QPainterPath momiji()
{
    struct Lobe {
        double angle;
        double length;
    };
    static const Lobe lobes[] = {{-90, 50}, {-42, 47}, {-138, 47}, {4, 40}, {176, 40}, {44, 24}, {136, 24}};
    QPolygonF outline;
    // One outline point per degree, starting at the top since y runs down. The radius is that of
    // the longest lobe in this direction, but at least 18, which forms the body of the leaf.
    for (int degree = -90; degree < 270; ++degree) {
        const double angle = degree;
        double radius = 18;
        for (const Lobe& lobe : lobes) {
            // Angular distance the short way round. The lobe at -138 lies before the start of the
            // loop and is met at degree 222, where the difference of 360 must count as 0.
            double d = std::fmod(std::abs(angle - lobe.angle) + 360, 360);
            d = std::min(d, 360 - d);
            // A lobe falls in a straight line from its length to 16 at 26 degrees off its axis.
            // The one of length 50 is 50 - 13 * 34 / 26 = 33 at 13 degrees.
            radius = std::max(radius, lobe.length - d * (lobe.length - 16) / 26);
        }
        outline << QPointF(radius * std::cos(angle * 3.14159265 / 180), radius * std::sin(angle * 3.14159265 / 180));
    }
    QPainterPath leaf;
    leaf.addPolygon(outline);
    leaf.closeSubpath();
    QPainterPath stem;
    stem.moveTo(0, 6);
    stem.quadTo(2, 30, 10, 46);
    return leaf.translated(0, -4).united(thickLine(stem, 6));
}

// War banner on its pole, the clan circle left open.
QPainterPath nobori()
{
    const QPainterPath pole = box(-32, -46, -24, 52).united(box(-32, -46, 38, -39));
    QPainterPath flag = box(-20, -35, 38, 44);
    // Cut first, then filled again with a smaller disc, which leaves an open ring 8 units wide.
    flag = flag.subtracted(disc({9, 0}, 17)).united(disc({9, 0}, 9));
    return pole.united(flag);
}

// Temple bell on its hanging loop, with raised bands and the striking boss.
QPainterPath bonsho()
{
    // The upper half of an ellipse forms the shoulder; the body below starts one unit higher than
    // the cut, so the two overlap.
    QPainterPath bell = ellipseAt({0, -16}, 27, 28).intersected(box(-40, -50, 40, -16));
    bell = bell.united(polygon({{-27, -17}, {27, -17}, {31, 38}, {-31, 38}})).united(box(-35, 36, 35, 46));
    bell = bell.subtracted(box(-40, 2, 40, 6)).subtracted(box(-40, 28, 40, 31.5));
    bell = bell.subtracted(ring({0, 17}, 8, 3.5));
    return bell.united(ring({0, -48}, 8, 4.5));
}

}  // namespace

const EmblemFamily& armsEmblems()
{
    // The order counts: emblem() finds an entry by its position within the family and throws if
    // its name differs from the game's name for that kind.
    static const EmblemFamily emblems = {{
        {"sword", katana},
        {"bow", yumi},
        {"helmet", kabuto},
        {"castle", castle},
        {"torii gate", torii},
        {"mountain", fuji},
        {"crescent moon", crescent},
        {"maple leaf", momiji},
        {"war banner", nobori},
        {"temple bell", bonsho},
    }};
    return emblems;
}

}  // namespace mokaru::art
