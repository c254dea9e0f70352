// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/art/tile_style.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace mokaru::art {

inline constexpr int Kinds = 30;
inline constexpr int KindsPerFamily = 10;

// Emblems are designed in a box from -50 to 50 on both axes, y downwards.
// Each family of ten has its own colour and its own corner marker shape.
// Each emblem carries the name the game speaks for its kind: a face is drawn
// only when its emblem's name is the game's name of that kind.
struct NamedEmblem {
    std::string_view name;
    std::function<QPainterPath()> draw;
};
using EmblemFamily = std::array<NamedEmblem, KindsPerFamily>;

const EmblemFamily& numeralEmblems();  // kanji numerals one to ten
const EmblemFamily& crestEmblems();    // clan crests
const EmblemFamily& armsEmblems();     // arms, castles and landscape

// The names of the emblems of kinds 1..30, in kind order.
std::vector<std::string_view> emblemNames();

QColor familyColour(int family);

// Face of kind 1..30: the key everywhere except the emblem and its family marker.
QImage faceCell(int kind, int scale = 1, const TileStyle& style = ivoryStyle());

}  // namespace mokaru::art
