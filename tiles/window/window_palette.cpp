// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/window_palette.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace mokaru::tiles {

// Takes the Fusion style's standard palette and writes each colour back onto itself. The values
// stay the same, but setColor marks each as explicitly set, which is what Qt checks when it merges
// palettes.
QPalette tilesPalette()
{
    // The caller owns the created style, and gets null when there is none of that name.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion != nullptr ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
    // Set, each colour is kept when the desktop's palette changes.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            palette.setColor(colourGroup, colourRole, palette.color(colourGroup, colourRole));
        }
    }
    return palette;
}

}  // namespace mokaru::tiles
