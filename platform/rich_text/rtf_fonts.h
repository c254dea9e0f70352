#pragma once

#include <QFont>
#include <QString>

namespace mokaru::platform {

// The style hint to give a font of the font table. The name wins whenever the font system knows
// it, as an installed family or through an alias (fontconfig maps "Courier New" to a monospace
// face): the family word of the table (\fswiss, \fmodern ...) is only a guess of the writer's
// and is used for names nothing resolves.
QFont::StyleHint fontStyleHint(const QString& family, QFont::StyleHint familyWordHint);

}  // namespace mokaru::platform
