// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/cli_help/help_text.h"

#include "platform/translation/translation.h"

#include <QString>
#include <QTranslator>

namespace mokaru::tiles {

std::string helpText(const char* written)
{
    const QString language = platform::chosenLanguage(platform::desktopLanguages());
    QTranslator catalogue;
    if (language.isEmpty() || !catalogue.load(QStringLiteral("tiles_") + language, QStringLiteral(":/i18n")))
        return written;
    const QString translated = catalogue.translate("MokaruTiles", written);
    return translated.isEmpty() ? std::string(written) : translated.toStdString();
}

}  // namespace mokaru::tiles
