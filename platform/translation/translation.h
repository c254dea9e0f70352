// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace mokaru::platform {

// The languages the suite carries catalogues and pictures for, besides English.
const QStringList& translatedLanguages();

// The first of the desktop's languages, in its order of preference (as
// QLocale::uiLanguages gives them: "de-DE", "de", ...), that is English or
// one of the carried ones. Empty for English, for the C locale and when none
// is carried, so that every text then stays as written.
QString chosenLanguage(const QStringList& uiLanguages);

// The desktop's languages in its order of preference: LANGUAGE, then the
// language of LC_ALL, LC_MESSAGES or LANG, as Qt reads them. As in gettext,
// LANGUAGE counts only where the messages' locale is not C or POSIX: then
// the list is just "C".
QStringList desktopLanguages();

// Puts the program's catalogue, ":/i18n/<catalogue>_<language>.qm", the one of
// the pieces every program shares, ":/i18n/mokaru_<language>.qm", and Qt's own
// catalogue of its standard buttons, where the system has it, in front of
// every text, for the language the desktop asks for: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG. A text a catalogue lacks stays English; in English the
// catalogues give the plural forms alone. Called once in main(), after the
// application object exists.
void installTranslations(const QString& catalogue);
// The same for a given list of languages.
void installTranslations(const QString& catalogue, const QStringList& uiLanguages);

// The language installTranslations chose ("ja", "de", ...), empty for English:
// the suffix of the pictures with words drawn in that language.
const QString& shownLanguage();

}  // namespace mokaru::platform
