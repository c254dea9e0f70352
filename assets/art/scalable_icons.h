// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPainterPath>

class QDir;
class QPainter;

namespace mokaru::art {

// A program icon as an SVG document of 256 × 256, painted by the same
// drawing as its bitmaps.
QByteArray scalableIcon(void (*paint)(QPainter&));

// A symbolic icon: the one-colour area as an SVG document of 16 × 16 pixels
// (the drawing's 256-pixel square as its view box), in the grey that desktops
// replace by the theme's text colour.
QByteArray symbolicIcon(const QPainterPath& symbol);

// Writes icon_<program>.svg and icon_<program>-symbolic.svg of the three
// programs into the folder, each through a temporary file and a rename.
void writeScalableIcons(const QDir& out);

}  // namespace mokaru::art
