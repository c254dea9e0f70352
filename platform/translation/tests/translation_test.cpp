// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translation/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace mokaru::platform;

namespace {

// Each test starts and ends with no catalogue installed.
class Translations : public testing::Test {
protected:
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        installTranslations(QStringLiteral("fixture"), {QStringLiteral("C")});
    }
};

QString tilesLeft() { return QCoreApplication::translate("Fixture", "Tiles left"); }

TEST(ChosenLanguage, TakesTheFirstCarriedLanguageUnlessEnglishComesFirst)
{
    struct Case {
        QStringList uiLanguages;
        QString language;
    };
    const Case cases[] = {
        {{"C"}, ""},
        {{"C.UTF-8", "de"}, ""},
        {{"de@euro"}, "de"},
        {{}, ""},
        {{"en-US", "en", "de-DE"}, ""},
        {{"de-DE", "de"}, "de"},
        {{"ja_JP.UTF-8"}, "ja"},
        {{"pt-BR", "pt", "fr-CA", "fr"}, "fr"},
        {{"es-419", "en-GB"}, "es"},
        {{"pt-BR", "pt"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosenLanguage(c.uiLanguages), c.language) << c.uiLanguages.join(',').toStdString();
}

// QLocale reads the system's locale once, so only the C cases, decided before
// it is asked, can be tried by changing the environment here.
TEST(DesktopLanguages, LanguageCountsOnlyOutsideTheCLocale)
{
    // The variables as they were, put back at the end.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        saved.emplace_back(variable,
                           qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
    qputenv("LANGUAGE", "de:fr");
    for (const char* locale : {"C", "C.UTF-8", "POSIX"}) {
        qputenv("LC_ALL", locale);
        EXPECT_EQ(desktopLanguages(), QStringList{"C"}) << locale;
    }
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANG");
    EXPECT_EQ(desktopLanguages(), QStringList{"C"}) << "no locale at all";
    for (const auto& [variable, value] : saved) {
        if (value)
            qputenv(variable, *value);
        else
            qunsetenv(variable);
    }
}

TEST_F(Translations, EnglishAndTheCLocaleLeaveEveryTextAsWritten)
{
    for (const QStringList& languages : {QStringList{"C"}, QStringList{"en-GB", "de-DE"}}) {
        installTranslations(QStringLiteral("fixture"), languages);
        EXPECT_EQ(tilesLeft(), QStringLiteral("Tiles left"));
        EXPECT_TRUE(shownLanguage().isEmpty());
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    }
}

TEST_F(Translations, ACarriedLanguageTranslatesAndFallsBackToEnglish)
{
    installTranslations(QStringLiteral("fixture"), {QStringLiteral("de-AT"), QStringLiteral("de")});
    EXPECT_EQ(shownLanguage(), QStringLiteral("de"));
    EXPECT_EQ(tilesLeft(), QStringLiteral("Verbleibende Steine"));
    // Not yet translated: the English text stays.
    EXPECT_EQ(QCoreApplication::translate("Fixture", "Time taken"), QStringLiteral("Time taken"));
}

TEST_F(Translations, QtsOwnButtonsComeFromItsCatalogue)
{
    const QString qtCatalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    if (!QFile::exists(qtCatalogue))
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    installTranslations(QStringLiteral("fixture"), {QStringLiteral("de")});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST_F(Translations, AMissingCatalogueLeavesTheTextsEnglish)
{
    installTranslations(QStringLiteral("absent"), {QStringLiteral("de")});
    EXPECT_EQ(tilesLeft(), QStringLiteral("Tiles left"));
}

}  // namespace
