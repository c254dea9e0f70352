// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translation/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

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
