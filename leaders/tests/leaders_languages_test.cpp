// SPDX-License-Identifier: GPL-3.0-or-later

// The viewer in each of its languages: every text from the catalogue, none cut by its control.

#include "leaders/leaders_form.h"
#include "leaders/tests/shown_language.h"

#include "platform/accessibility/key_help.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/testing/shown_texts.h"
#include "platform/testing/text_shown.h"
#include "platform/text_file/file_text_qt.h"
#include "platform/text_file/testing/temp_folder.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>

using namespace mokaru::leaders;
using namespace mokaru::platform;

namespace {

// Opens the viewer in each of these languages and compares its texts with the English ones, with
// known translations and with the room its controls have. The texts of a window are gathered into
// one map under fixed keys, so that two languages can be compared key by key. The gathering also
// writes best-times files and clicks Update to make the window speak its news, and removes those
// files again. Every opening therefore starts in a folder without a configuration and reports the
// same error.
const char* const Languages[] = {"ja", "de", "fr", "es"};

std::string record(const std::string& name) { return name + "\r\n0\r\n01:15\r\n75\r\n--\r\n"; }

// The viewer opened on a folder without its files, so that it keeps its own captions and
// reports the missing configuration.
class LeadersLanguages : public ::testing::Test {
protected:
    // The language belongs to the whole process, so it is set back for the tests that run after
    // this one.
    void TearDown() override { showLanguage(QStringLiteral("C")); }

    // The language comes before the window, which takes its captions while it is built, and the
    // errors are cleared so that the first one recorded belongs to this start. EXPECT is used
    // because a gtest ASSERT cannot stand in a function that returns a value.
    std::unique_ptr<TForm1> open(const QString& language)
    {
        showLanguage(language);
        errors.errors.clear();
        auto form = std::make_unique<TForm1>(errors, folder.path().string());
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // What the window shows, what a screen reader hears of its table and its key list, what an
    // Update tells (nothing changed, one layout, two layouts), and the error of the start.
    ShownTexts textsOf(TForm1& form)
    {
        const QTableWidget* keys = form.findChild<KeyHelp*>()->dialog()->table();
        ShownTexts texts = shownTexts(form);
        for (int column = 0; column < keys->columnCount(); ++column)
            texts[QStringLiteral("keys header %1").arg(column)] = keys->horizontalHeaderItem(column)->text();
        for (int row = 0; row < keys->rowCount(); ++row)
            for (int column = 0; column < keys->columnCount(); ++column)
                texts[QStringLiteral("keys %1 %2").arg(row).arg(column)] = keys->item(row, column)->text();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form.Panel1);
        texts[QStringLiteral("table name")] = table->text(QAccessible::Name);
        for (int column = 0; column < 4; ++column)
            texts[QStringLiteral("table header %1").arg(column)] = table->tableInterface()->columnDescription(column);
        // Must be read before the clicks below, and value(0) gives an empty text where nothing was
        // reported.
        texts[QStringLiteral("error")] = errors.errors.value(0);

        // The tenth line, the data path, is empty, so the layout files belong in the folder
        // itself.
        folder.write("mt_config.txt", "\r\n\r\n\r\n\r\n\r\n\r\n0\r\n\r\n\r\n\r\n");
        for (int n = 1; n <= TForm1::LayoutRows; ++n)
            folder.write("hi_layout" + std::to_string(n) + ".hi", record("Masamune"));
        QSignalSpy told(form.findChild<SpokenNews*>(), &SpokenNews::told);
        const auto update = [&](const char* key) {
            QTest::mouseClick(form.updatebutton, Qt::LeftButton);
            texts[QString::fromLatin1(key)] = told.isEmpty() ? QString() : told.last().at(0).toString();
        };
        // The order matters, as each news compares with the reading before it: first the names
        // replace the window's own captions, then nothing differs, then layout 3, then 3 and 12.
        // Layout 3 needs a third name for the last step, since Nobunaga again would be no change.
        update("news: first reading");
        update("news: nothing changed");
        folder.write("hi_layout3.hi", record("Nobunaga"));
        update("news: one layout");
        folder.write("hi_layout3.hi", record("Ieyasu"));
        folder.write("hi_layout12.hi", record("Ieyasu"));
        update("news: two layouts");
        // One test calls this for several languages in the same folder; a configuration left
        // behind would keep the next window from reporting it missing.
        for (int n = 1; n <= TForm1::LayoutRows; ++n)
            std::filesystem::remove(folder.path() / ("hi_layout" + std::to_string(n) + ".hi"));
        std::filesystem::remove(folder.path() / "mt_config.txt");
        return texts;
    }

    TempFolder folder;
    RecordingErrorBox errors;
};

// Only the figures, the key F1 and the words that are the same in a language stay as written.
TEST_F(LeadersLanguages, EveryTextComesFromTheCatalogue)
{
    // The window lives until the end of this statement, which is long enough, as the texts are
    // returned by value.
    ShownTexts english = textsOf(*open(QStringLiteral("C")));
    EXPECT_EQ(english[QStringLiteral("news: two layouts")],
              QStringLiteral("Best times read again: layouts 3, 12 changed."));
    EXPECT_EQ(english[QStringLiteral("news: one layout")], QStringLiteral("Best times read again: layout 3 changed."));
    EXPECT_EQ(english[QStringLiteral("error")], QStringLiteral("File not found."));
    // Guards the comparison below, which would pass without checking anything if few texts had
    // been gathered.
    ASSERT_GT(english.size(), 80U);

    const std::map<QString, std::set<QString>> sameWords = {
        {QStringLiteral("de"), {QStringLiteral("Layout"), QStringLiteral("Name")}},
        {QStringLiteral("fr"), {QStringLiteral("Action")}},
    };
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        const ShownTexts translated = textsOf(*open(QLatin1String(language)));
        // A key lacking in one language would not show up as an unchanged text, so the number is
        // compared as well.
        EXPECT_EQ(translated.size(), english.size());
        const auto words = sameWords.find(QLatin1String(language));
        for (const auto& [key, text] : unchangedTexts(english, translated)) {
            bool figures = false;
            // A plain number such as "120" parses and is excused; "60:00" does not parse and is
            // therefore named in the condition below.
            text.toInt(&figures);
            if (figures || text == QStringLiteral("60:00") || text == QStringLiteral("F1")
                || (words != sameWords.end() && words->second.contains(text)))
                continue;
            ADD_FAILURE() << key.toStdString() << " stays \"" << text.toStdString() << '"';
        }
    }
}

TEST_F(LeadersLanguages, SpeaksTheNewsAndTheErrorsInTheLanguage)
{
    struct Case {
        const char* language;
        const char* twoLayouts;
        const char* error;
        const char* ioError;
    };
    const Case cases[] = {
        {"ja", "ベストタイムを読み直しました。配置 3、12 が変わりました。", "ファイルが見つかりません。",
         "入出力エラー 5"},
        {"de", "Bestzeiten neu gelesen: Layouts 3, 12 haben sich geändert.", "Datei nicht gefunden.", "E/A-Fehler 5"},
        {"fr", "Meilleurs temps relus\u00a0: les dispositions 3, 12 ont changé.", "Fichier introuvable.",
         "Erreur d'E/S 5"},
        {"es", "Mejores tiempos leídos de nuevo: han cambiado las disposiciones 3, 12.", "No se encuentra el archivo.",
         "Error de E/S 5"},
        {"C", "Best times read again: layouts 3, 12 changed.", "File not found.", "I/O error 5"},
    };
    // English comes last, so it is also checked that the source texts return after the
    // translations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto form = open(QLatin1String(c.language));
        const ShownTexts texts = textsOf(*form);
        EXPECT_EQ(texts.at(QStringLiteral("news: two layouts")), QString::fromUtf8(c.twoLayouts));
        EXPECT_EQ(texts.at(QStringLiteral("error")), QString::fromUtf8(c.error));
        // The error is put into words at the call, while the language of this case is still set.
        // EIO is number 5 on Linux, the figure in the expected texts.
        EXPECT_EQ(shownFileError(fileErrorFromCode(EIO)), QString::fromUtf8(c.ioError));
    }
}

// The window keeps its first size in every language: each caption fits its label, and the
// button's its face, on a display of 100 % and of 200 %.
TEST_F(LeadersLanguages, NothingIsCutAtEitherScale)
{
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        const auto form = open(QLatin1String(language));
        EXPECT_EQ(form->size(), QSize(234, 450));
        // No files are present, so the rows show the window's own captions, which are the ones
        // that change with the language.
        for (int row = 1; row <= TForm1::LayoutRows; ++row)
            for (QLabel* label : {form->Label[row], form->name[row], form->tiles[row], form->time[row]})
                for (const qreal ratio : {1.0, 2.0})
                    EXPECT_TRUE(showsWholeText(*label, label->text(), label->palette().color(QPalette::Text),
                                               label->palette().color(QPalette::Base), ratio))
                        << label->objectName().toStdString();
        QStyleOptionButton option;
        option.initFrom(form->updatebutton);
        // The style says how much of the button is left for its text inside the frame; the
        // button's full width would allow too much.
        const QRect face = form->style()->subElementRect(QStyle::SE_PushButtonContents, &option, form->updatebutton);
        EXPECT_LE(form->updatebutton->fontMetrics().horizontalAdvance(form->updatebutton->text()), face.width());
    }
}

}  // namespace
