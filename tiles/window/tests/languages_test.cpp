// SPDX-License-Identifier: GPL-3.0-or-later

// The game in each language it carries: every text a player sees or hears
// comes from the catalogue, the news is spoken in whole sentences of that
// language, and no text is cut by its control.

#include "tiles/window/tests/window_fixture.h"

#include "platform/accessibility/key_help.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/testing/shown_texts.h"
#include "platform/testing/text_shown.h"
#include "platform/translation/translation.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/tile_kind_names.h"
#include "tiles/window/board_access.h"
#include "tiles/window/deal_number_dialog.h"
#include "tiles/window/hint_mark.h"
#include "tiles/window/preferences_dialog.h"
#include "tiles/window/window_font.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTranslator>

#include <map>
#include <set>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

const char* const Languages[] = {"ja", "de", "fr", "es"};

// The game's catalogues of one language in front of every text, in place of
// those installed before; "C" gives the texts as written.
void showLanguage(const QString& language)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installTranslations(QStringLiteral("tiles"), {language});
}

class TileLanguages : public WindowTest {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        showLanguage(QStringLiteral("C"));
    }

    void openIn(const QString& language)
    {
        showLanguage(language);
        ASSERT_NO_FATAL_FAILURE(open());
    }

    PreferencesDialog* openPreferences()
    {
        emit form->findChild<QShortcut*>(QStringLiteral("preferencesShortcut"))->activated();
        return form->findChild<PreferencesDialog*>();
    }

    // The window, its list of keys, Preferences and the deal-number dialog.
    ShownTexts everyText()
    {
        ShownTexts texts = shownTexts(*form);
        const QTableWidget* keys = form->findChild<KeyHelp*>()->dialog()->table();
        for (int row = 0; row < keys->rowCount(); ++row)
            for (int column = 0; column < keys->columnCount(); ++column)
                texts[QStringLiteral("keys %1 %2").arg(row).arg(column)] = keys->item(row, column)->text();
        PreferencesDialog* preferences = openPreferences();
        texts.merge(shownTexts(*preferences));
        // Controls of one class without names share a key there: each by its place too.
        const QList<QLabel*> labels = preferences->findChildren<QLabel*>();
        for (qsizetype i = 0; i < labels.size(); ++i)
            texts[QStringLiteral("preferences label %1").arg(i)] = labels[i]->text();
        const QList<QAbstractButton*> buttons = preferences->findChildren<QAbstractButton*>();
        for (qsizetype i = 0; i < buttons.size(); ++i)
            texts[QStringLiteral("preferences button %1").arg(i)] = buttons[i]->text();
        preferences->reject();
        emit form->findChild<QShortcut*>(QStringLiteral("dealNumberShortcut"))->activated();
        auto* dealNumber = form->findChild<DealNumberDialog*>();
        texts.merge(shownTexts(*dealNumber));
        dealNumber->reject();
        return texts;
    }
};

// What stays as written in every language: figures and times, the keys'
// own names, the player's name and the program's name with its version.
bool staysAsWritten(const QString& text)
{
    static const QRegularExpression figures(QStringLiteral(R"(^[0-9:., %–-]*$)"));
    static const QRegularExpression keys(QStringLiteral(R"(^((Ctrl\+)?(Shift\+)?([A-Z,]|F1|F11|Tab)(, )?)+$)"));
    static const std::set<QString> names{QStringLiteral("Player"), QStringLiteral("no name"),
                                         QStringLiteral("MokaruTiles v2.09")};
    return figures.match(text).hasMatch() || keys.match(text).hasMatch() || names.contains(text);
}

TEST_F(TileLanguages, EveryTextComesFromTheCatalogue)
{
    ASSERT_NO_FATAL_FAILURE(openIn(QStringLiteral("C")));
    const ShownTexts english = everyText();
    EXPECT_EQ(english.at(QStringLiteral("mokaru::tiles::TMainForm/PaintBox name")), QStringLiteral("Board"));
    ASSERT_GT(english.size(), 100U);
    // Words a language writes as English does.
    const std::map<QString, std::set<QString>> sameWords = {
        {QStringLiteral("de"), {QStringLiteral("Layout"), QStringLiteral("Name"), QStringLiteral("Indigo")}},
        {QStringLiteral("fr"), {QStringLiteral("indigo")}},
        {QStringLiteral("ja"), {QStringLiteral("Home")}},
    };
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(openIn(QLatin1String(language)));
        const ShownTexts translated = everyText();
        EXPECT_EQ(translated.size(), english.size());
        const auto same = sameWords.find(QLatin1String(language));
        for (const auto& [key, text] : unchangedTexts(english, translated)) {
            const bool sameWord = same != sameWords.end() && same->second.contains(text);
            EXPECT_TRUE(staysAsWritten(text) || sameWord) << key.toStdString() << ": " << text.toStdString();
        }
    }
}

// Each piece of board news, as a screen reader hears it in each language:
// one sentence in that language's own order, with the places filled.
TEST_F(TileLanguages, BoardNewsIsSpokenInThePlayersLanguage)
{
    const struct {
        const char* language;
        const char* status;   // "01:01" with 118 tiles left
        const char* nothing;  // Ctrl+Z with nothing to put back
        const char* removed;  // the first pair of the hint taken
        // Ctrl+Z then: the kind (%1) and both places (%2 to %7) in the language's order
        const char* putBack;
        const char* assisted;  // the time box's tooltip after the undo
        const char* paused;
    } cases[] = {
        {"C", "1 minute 1 second, 118 tiles left", "There is no pair to put back.", "Pair removed, 118 tiles left.",
         "Pair put back, 120 tiles left: %1 at row %2, column %3, layer %4 and at row %5, column %6, layer %7.",
         "An undo was used on this board, so its time is not ranked.", "Paused. Press any key to play on."},
        {"ja", "1分1秒、残り118牌", "戻せるペアはありません。", "ペアを取りました。残り118牌。",
         "ペアを戻しました。残り120牌：%2行目・%3列目・%4段目と%5行目・%6列目・%7段目の%1。",
         "元に戻すを使ったため、この盤面のタイムは記録されません。", "一時停止中。何かキーを押すと再開します。"},
        {"de", "1 Minute 1 Sekunde, noch 118 Steine", "Es gibt kein Paar zum Zurücklegen.",
         "Paar genommen, noch 118 Steine.",
         "Paar zurückgelegt, noch 120 Steine: %1 bei Reihe %2, Spalte %3, Ebene %4 und bei Reihe %5, Spalte %6, "
         "Ebene %7.",
         "Eine Rücknahme wurde in diesem Spiel genutzt, daher zählt die Zeit nicht für die Bestenliste.",
         "Pause. Eine beliebige Taste spielt weiter."},
        {"fr", "1 minute 1 seconde, 118 tuiles restantes", "Il n’y a aucune paire à remettre.",
         "Paire retirée, il reste 118 tuiles.",
         "Paire remise, il reste 120 tuiles : %1 en ligne %2, colonne %3, étage %4 et en ligne %5, colonne %6, "
         "étage %7.",
         "Une annulation a servi dans cette partie : son temps n’est pas classé.",
         "En pause. Appuyez sur une touche pour reprendre."},
        {"es", "1 minuto y 1 segundo, quedan 118 fichas", "No hay ninguna pareja que devolver.",
         "Pareja quitada, quedan 118 fichas.",
         "Pareja devuelta, quedan 120 fichas: %1 en fila %2, columna %3, capa %4 y en fila %5, columna %6, capa %7.",
         "Un deshacer se usó en esta partida, así que su tiempo no entra en la clasificación.",
         "En pausa. Pulsa cualquier tecla para seguir."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_NO_FATAL_FAILURE(openIn(QLatin1String(c.language)));
        EXPECT_EQ(spokenStatus(QStringLiteral("01:01"), 118), QString::fromUtf8(c.status));
        QSignalSpy told(form->findChild<SpokenNews*>(), &SpokenNews::told);
        auto* board = control<BoardPaintBox>("PaintBox");
        board->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.takeLast().at(0).toString(), QString::fromUtf8(c.nothing));
        const auto pair = findHint(form->Game);
        ASSERT_TRUE(pair);
        clickPile(pair->first.row, pair->first.column);
        clickPile(pair->second.row, pair->second.column);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_TRUE(told.takeLast().at(0).toString().startsWith(QString::fromUtf8(c.removed)));
        board->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_FALSE(told.isEmpty());
        const auto number = [](int n) { return QString::number(n); };
        EXPECT_EQ(told.takeLast().at(0).toString(),
                  QString::fromUtf8(c.putBack).arg(
                      QCoreApplication::translate("MokaruTiles", tileKindName(pair->kind).data()),
                      number(pair->first.row), number(pair->first.column), number(pair->first.layer),
                      number(pair->second.row), number(pair->second.column), number(pair->second.layer)));
        EXPECT_EQ(control<EditBox>("timeedit")->toolTip(), QString::fromUtf8(c.assisted));
        board->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(board, Qt::Key_P);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.takeLast().at(0).toString(), QString::fromUtf8(c.paused));
    }
}

// A text cut by its control is mended by a shorter translation: the
// controls keep their places in every language. The dialogs are laid out
// from their controls' sizes, so each control given at least the room its
// text asks for shows it whole; the strip of keys under the lose notice has
// the notice's width, at 100 % and at 200 %.
TEST_F(TileLanguages, NoTextIsCut)
{
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(openIn(QLatin1String(language)));
        PreferencesDialog* preferences = openPreferences();
        emit form->findChild<QShortcut*>(QStringLiteral("dealNumberShortcut"))->activated();
        auto* dealNumber = form->findChild<DealNumberDialog*>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dealNumber));
        for (QWidget* dialog : {static_cast<QWidget*>(preferences), static_cast<QWidget*>(dealNumber)}) {
            QList<QWidget*> controls;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                controls.append(label);
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                controls.append(button);
            for (QComboBox* list : dialog->findChildren<QComboBox*>())
                controls.append(list);
            for (QWidget* control : controls) {
                if (!control->isVisible())
                    continue;
                EXPECT_GE(control->width(), control->sizeHint().width()) << pathOf(*control).toStdString();
                EXPECT_GE(control->height(), control->sizeHint().height()) << pathOf(*control).toStdString();
            }
        }
        preferences->reject();
        dealNumber->reject();

        control<QFrame>("losepanel1024")->show();
        auto* keys = control<QLabel>("losekeys");
        EXPECT_GE(QFontInfo(keys->font()).pixelSize(), 11) << "no smaller than a reader can take in";
        QLabel line(keys->parentWidget());
        line.setFont(keys->font());
        line.setAlignment(Qt::AlignCenter);
        line.resize(keys->width() - 12, keys->height());
        for (const QString& words : keys->text().split(u'\n')) {
            line.setText(words);
            for (const qreal ratio : {1.0, 2.0})
                EXPECT_TRUE(showsWholeText(line, words, line.palette().color(QPalette::WindowText),
                                           line.palette().color(QPalette::Window), ratio));
        }
    }
}

// Every notice and caption the help puts in the band across the board fits
// the band in each language (the band scales with the board, so 100 % is
// the measure at every scale).
TEST_F(TileLanguages, EveryNoticeFitsTheBandAcrossTheBoard)
{
    const char* const notices[] = {
        "This pair would lose the board: choose it again to remove it anyway.",
        "No pair of free tiles is left.",
        "There is no pair to put back.",
        "There is no pair to take again.",
        "This board is over: its clock has stopped already.",
        "Looking for a deal that can be won...",
        "Warning before a losing move: on.",
        "Warning before a losing move: off.",
        "The board is clear: there is nothing to reshuffle.",
        "Reshuffling is for a lost board: this one still has a free pair.",
        "The winning way is shown after a loss: this board still has a free pair.",
        "No deal that can be won was found this time.",
        "No arrangement of the tiles left can be won.",
        "This deal could not be won.",
        "This deal is too hard to solve in time.",
        "This board can still be won.",
        "This deal could not be won from the start.",
        "This board is too hard to judge in time: it may or may not still be won.",
        "Showing how the deal could have been won — any key stops",
        "Winnable deals only: on, from the next board",
        "Winnable deals only: off, from the next board",
        "Tint of the selected tile: on",
        "Tint of the selected tile: off",
    };
    const QFontMetrics metrics(tilesFont(SideFontPixels));
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(openIn(QLatin1String(language)));
        const int band = control<BoardPaintBox>("PaintBox")->width() - 16;
        QStringList shown;
        for (const char* notice : notices)
            shown.append(QCoreApplication::translate("MokaruTiles", notice));
        shown.append(QCoreApplication::translate(
            "MokaruTiles", "This board can no longer be won: it was lost %n pairs ago.", nullptr, 99));
        for (const QString& text : shown)
            EXPECT_LE(metrics.horizontalAdvance(text), band) << text.toStdString();
    }
}

// The Statistics window lives in a library loaded when it first opens; it
// speaks the player's language as the window that opens it does, charts
// included, and its buttons show whole.
TEST_F(TileLanguages, TheStatisticsWindowSpeaksThePlayersLanguage)
{
    statisticsLibrary = MOKARU_STATISTICS_LIBRARY;
    const struct {
        const char* language;
        const char* title;
        const char* firstColumn;
        const char* noWins;
    } cases[] = {
        {"ja", "統計", "配置", "まだ勝ちはありません（配置1）"},
        {"de", "Statistik", "Layout", "Noch keine Siege, Layout 1"},
        {"fr", "Statistiques", "Plan", "Pas encore de victoire, plan 1"},
        {"es", "Estadísticas", "Diseño", "Aún no hay victorias, diseño 1"},
    };
    const auto openStatistics = [this](const QString& language) -> QDialog* {
        openIn(language);
        form->Game.LayoutNumber = 1;
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
        auto* statistics = form->findChild<QDialog*>(QStringLiteral("statisticsWindow"));
        return statistics != nullptr && QTest::qWaitForWindowExposed(statistics) ? statistics : nullptr;
    };
    QDialog* inEnglish = openStatistics(QStringLiteral("C"));
    ASSERT_NE(inEnglish, nullptr) << errors.errors.join(u'\n').toStdString();
    const ShownTexts english = shownTexts(*inEnglish);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QDialog* statistics = openStatistics(QLatin1String(c.language));
        ASSERT_NE(statistics, nullptr) << errors.errors.join(u'\n').toStdString();
        for (const auto& [key, text] : unchangedTexts(english, shownTexts(*statistics)))
            EXPECT_TRUE(staysAsWritten(text)) << key.toStdString() << ": " << text.toStdString();
        EXPECT_EQ(statistics->windowTitle(), QString::fromUtf8(c.title));
        const auto* figures = statistics->findChild<QTableWidget*>();
        EXPECT_EQ(figures->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.firstColumn));
        // The charts' words, read from their scenes: this program does not link Qt Charts.
        QStringList titles;
        for (const QGraphicsView* view : statistics->findChildren<QGraphicsView*>())
            for (const QGraphicsItem* item : view->scene()->items())
                if (const auto* words = dynamic_cast<const QGraphicsTextItem*>(item))
                    titles.append(words->toPlainText());
        EXPECT_TRUE(titles.contains(QString::fromUtf8(c.noWins))) << titles.join(u'|').toStdString();
        for (QPushButton* button : statistics->findChildren<QPushButton*>())
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        statistics->close();
    }
}

}  // namespace
