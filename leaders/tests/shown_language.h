// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/translation/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace mokaru::leaders {

// Puts the viewer's catalogues of one language in front of every text, in place of those
// installed before; "C" gives the texts as written, with the English plural forms.
inline void showLanguage(const QString& language)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    platform::installTranslations(QStringLiteral("leaders"), {language});
}

}  // namespace mokaru::leaders
