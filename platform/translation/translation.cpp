// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translation/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mokaru::platform {

namespace {

QString& languageShown()
{
    static QString language;
    return language;
}

// A catalogue that stays installed for the rest of the program, or nothing when
// the file is absent.
void installCatalogue(const QString& fileName, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(fileName, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

const QStringList& translatedLanguages()
{
    static const QStringList languages = QStringLiteral(MOKARU_LANGUAGES).split(QLatin1Char(','));
    return languages;
}

QString chosenLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // "de-DE", "de_DE.UTF-8", "de@euro" and "de" all name German.
        qsizetype letters = 0;
        while (letters < name.size() && name[letters].isLetter())
            ++letters;
        QString language = name.left(letters).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        if (translatedLanguages().contains(language))
            return language;
    }
    return {};
}

QStringList desktopLanguages()
{
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    const QString locale = messages.section(QLatin1Char('.'), 0, 0);
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {QStringLiteral("C")};
    return QLocale::system().uiLanguages();
}

void installTranslations(const QString& catalogue) { installTranslations(catalogue, desktopLanguages()); }

void installTranslations(const QString& catalogue, const QStringList& uiLanguages)
{
    languageShown() = chosenLanguage(uiLanguages);
    // English carries only its plural forms ("1 tile", "2 tiles"): every other
    // text is written in English.
    const QString language = languageShown().isEmpty() ? QStringLiteral("en") : languageShown();
    if (!languageShown().isEmpty())
        installCatalogue(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installCatalogue(QStringLiteral("mokaru_") + language, QStringLiteral(":/i18n"));
    installCatalogue(catalogue + QLatin1Char('_') + language, QStringLiteral(":/i18n"));
}

const QString& shownLanguage() { return languageShown(); }

}  // namespace mokaru::platform
