// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace mokaru::platform {

// The style hint to give a font of the font table. The name wins whenever the font system knows
// it, as an installed family or through an alias (fontconfig maps "Courier New" to a monospace
// face): the family word of the table (\fswiss, \fmodern ...) is only a guess of the writer's
// and is used for names nothing resolves.
QFont::StyleHint fontStyleHint(const QString& family, QFont::StyleHint familyWordHint);

// The families to give a font of the font table: its name and, for a name nothing resolves, the
// font system's own choice for the family word: fontconfig's monospace, serif, sans-serif,
// cursive or fantasy face. A style hint alone does not reach that choice on every desktop: with
// many fonts installed, an unknown \fmodern name would be drawn in a proportional face.
QStringList fontFamilies(const QString& family, QFont::StyleHint familyWordHint);

}  // namespace mokaru::platform
