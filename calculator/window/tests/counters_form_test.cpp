// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/tests/calculator_fixture.h"

#include "calculator/files/battle_json.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/matchup_csv.h"
#include "calculator/model/tests/recording_outputs.h"
#include "calculator/window/changes_panel.h"
#include "calculator/window/counters_form.h"
#include "calculator/window/counters_key.h"
#include "calculator/window/matchup_legend.h"
#include "calculator/window/placement.h"
#include "platform/accessibility/key_help.h"
#include "platform/accessibility/testing/accessible_tree.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace mokaru::calculator;
using namespace mokaru::platform;

namespace {

// Qt's item views make a new interface for each header cell they are asked
// for and leave it to the caller, who can free it only through the cache, as
// the screen reader's bridge does: the names are read and the cells freed.
QStringList headerNames(const QList<QAccessibleInterface*>& cells)
{
    QStringList names;
    for (QAccessibleInterface* cell : cells) {
        names.append(cell->text(QAccessible::Name).simplified());
        // The name has to be read before this call, since the cell is gone after it. uniqueId()
        // enters a cell in the cache if it is not there yet, which gives the delete an id to work
        // with.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }
    return names;
}

// The calculator as the program starts it, with the Counters window opened by its key.
class CountersWindow : public CalculatorFixture {
protected:
    // The shortcut reaches the main window only once that is active, so being exposed is not
    // enough. The results are noted before the key is sent, for comparison with those after it. A
    // constructor cannot use ASSERT macros, so a missing window leaves counters null and each test
    // checks it first.
    CountersWindow()
    {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        before = results();
        QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
        counters = key->form();
        if (counters != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(counters));
        }
    }

    // Lets the Counters window follow the change the main window has just made.
    static void settle() { QCoreApplication::processEvents(); }

    static QStringList column(QTableWidget* table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row) {
            texts.append(table->item(row, column)->text());
        }
        return texts;
    }

    // What the model writes for the main window's inputs now.
    QStringList modelResults() const
    {
        // The model runs on a copy, so the form's own inputs stay as they are whatever the run
        // does to them.
        BattleInputs inputs = form.inputs();
        RecordingOutputs outputs;
        ShowUnitStats(inputs, outputs);
        QStringList texts;
        // The first two writes have no counterpart in results() and are skipped. The rest must
        // come in the same order as results() lists its texts, as the two lists are compared
        // whole.
        for (std::size_t i = 2; i < outputs.written.size(); ++i) {
            const std::string& written = outputs.written[i];
            // Each write is recorded as a name, "=" and the value, and only the value is kept.
            // Without a "=", npos + 1 wraps to 0 and the whole text stays.
            texts.append(QString::fromStdString(written.substr(written.find('=') + 1)));
        }
        return texts;
    }

    // The base fixture is complete when this initialiser runs, so form and errors can be passed
    // on, and the key is installed before the constructor's body presses it.
    CountersKey* key = installCountersKey(form, errors);
    QStringList before;
    TCountersForm* counters = nullptr;
};

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

TEST_F(CountersWindow, CtrlKOpensItBesideTheUnchangedMainWindow)
{
    ASSERT_NE(counters, nullptr);
    EXPECT_TRUE(counters->isVisible());
    EXPECT_EQ(counters->windowTitle(), QStringLiteral("Counters"));
    EXPECT_EQ(results(), before);
    EXPECT_EQ(form.size(), QSize(488, 475));
    EXPECT_EQ(errors.errors, QStringList());
}

TEST_F(CountersWindow, ShowsTheNineTypesByMenNeededWithUnit1Marked)
{
    ASSERT_NE(counters, nullptr);
    choose(form.Unit2TypeBox, 8);
    paste(form.Unit2NumBox, QStringLiteral("80"));
    choose(form.Unit1TypeBox, 3);
    settle();
    // The expected rows come straight from the model for the same inputs, so the test checks what
    // the window shows, not the figures as such. The order is checked apart below, because
    // sortedByMenNeeded also made the expectation.
    const CounterRows expected = sortedByMenNeeded(findCounters(form.inputs()));
    QStringList names;
    QStringList toWin;
    for (const CounterRow& row : expected) {
        const QString name = QString::fromUtf8(UnitCatalogue[std::size_t(row.type)].Name);
        names.append(row.type == 3 ? name + QStringLiteral("  (unit 1 now)") : name);
        toWin.append(QString::number(*row.menToWin));
    }
    EXPECT_EQ(column(counters->countersTable, 0), names);
    EXPECT_EQ(column(counters->countersTable, 1), toWin);
    EXPECT_TRUE(std::is_sorted(expected.begin(), expected.end(),
                               [](const CounterRow& a, const CounterRow& b) { return *a.menToWin < *b.menToWin; }));
    // The first 34 characters are just this beginning of the sentence; what follows the comma is
    // not checked here.
    EXPECT_EQ(counters->enemyLabel->text().left(34), QStringLiteral("Against unit 2: 80 Heavy Cavalry, "));
}

TEST_F(CountersWindow, ChoosingARowSetsUnit1AsAnOrdinaryInputChange)
{
    ASSERT_NE(counters, nullptr);
    choose(form.Unit2TypeBox, 8);
    settle();
    const int row = 4;
    // The row is copied before Return is pressed, because choosing it changes unit 1 and the
    // window then works out its rows again.
    const CounterRow chosen = counters->rows()[row];
    counters->countersTable->setFocus();
    counters->countersTable->setCurrentCell(row, 0);
    QTest::keyClick(counters->countersTable, Qt::Key_Return);
    settle();
    EXPECT_EQ(form.inputs().Side1.Type, chosen.type);
    // Unit 1 gets the row's menToStand, not the menToWin that the table's column 1 lists and sorts
    // by. The standing figure checked below belongs to this count.
    EXPECT_EQ(form.inputs().Unit1Count, *chosen.menToStand);
    EXPECT_EQ(form.Unit1TypeBox->currentIndex(), chosen.type);
    EXPECT_EQ(form.Unit1NumBox->text(), QString::number(*chosen.menToStand));
    EXPECT_EQ(results(), modelResults());
    EXPECT_EQ(form.WinningUnitLabel->text().right(4), QStringLiteral("(1) "));
    EXPECT_EQ(form.WinningUnitNumber->text(), QStringLiteral("%1  men.").arg(chosen.standing));
    // Unit 1's type and count do not affect the order, so the chosen type is still in row 4 and
    // the mark has moved to it.
    EXPECT_TRUE(counters->countersTable->item(row, 0)->text().endsWith(QStringLiteral("(unit 1 now)")));
}

TEST_F(CountersWindow, TheMapFollowsUnit1sMenAndShowsTheModelsFigures)
{
    ASSERT_NE(counters, nullptr);
    // Unit 2 still has its 120 men, so a map made for 75 can only have taken the number from unit
    // 1.
    paste(form.Unit1NumBox, QStringLiteral("75"));
    settle();
    EXPECT_EQ(counters->map().men, 75);
    const MatchupMap expected = mapMatchups(form.inputs());
    for (int row = 0; row < UnitTypeCount; ++row) {
        for (int column = 0; column < UnitTypeCount; ++column) {
            const MatchupCell& cell = expected.cells[std::size_t(row)][std::size_t(column)];
            EXPECT_EQ(counters->mapTable->item(row, column)->text(), QString::number(cell.survivors));
        }
    }
}

// The main window reports the division of its own run once; the Counters window says in
// its rows where the model stops, and shows no box of its own.
TEST_F(CountersWindow, ADivisionByZeroIsARowNoteNotASecondErrorBox)
{
    ASSERT_NE(counters, nullptr);
    // Unit 2 is emptied first, while unit 1 still has its 120 men, which raises no error. The next
    // paste makes both counts 0 and so causes the single division error expected below.
    paste(form.Unit2NumBox, QStringLiteral("0"));
    paste(form.Unit1NumBox, QStringLiteral("0"));
    settle();
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("Invalid floating point operation.")});
    // Against no men, 0 men are enough to win. The count is still shown, and the note in column 4
    // tells that the calculator itself cannot work out that battle.
    EXPECT_EQ(counters->rows()[0].menToWin, 0);
    EXPECT_EQ(counters->countersTable->item(0, 4)->text(),
              QStringLiteral("The calculator stops at \"Invalid floating point operation\" there."));
    EXPECT_EQ(counters->mapTable->item(0, 0)->text(), QStringLiteral("0*"));

    // The second number is held at 2147483647, so the counts add up to -1 and not to 0: with equal
    // chances the division still works, and the number of recorded errors stays at 1. Against so
    // many men the weakest type's need passes the 32-bit limit, hence "none".
    paste(form.Unit1NumBox, QStringLiteral("-2147483648"));
    paste(form.Unit2NumBox, QStringLiteral("99999999999"));
    settle();
    EXPECT_EQ(counters->countersTable->item(8, 1)->text(), QStringLiteral("none")) << "the weakest type is last";
    EXPECT_EQ(counters->countersTable->item(8, 4)->text(), QStringLiteral("It needs more men than a count box holds."));
    EXPECT_EQ(errors.errors.size(), 1);
}

// The window goes 8 pixels right of the main one, 246 + 496 + 8 = 750, or else left of it, 246 - 8
// - 740 = -502. With room on neither side it is pushed back to the screen's right edge, 1280 - 740
// = 540. Its top is level with the main window's at 52, unless 52 + 720 = 772 passes the bottom,
// as on a screen 600 high; then it starts at 0.
struct PlaceCase {
    const char* name;
    QRect room;
    QPoint expected;
};

// A main window at 246, 52 of 496 x 500 with its frame, and a Counters window of 740 x 720.
const PlaceCase PlaceCases[] = {
    {"room to the right", {0, 0, 1920, 1080}, {750, 52}},
    {"room only to the left", {-800, 0, 1800, 1080}, {-502, 52}},
    {"no room either side", {0, 0, 1280, 800}, {540, 52}},
    {"a screen too short", {0, 0, 1920, 600}, {750, 0}},
};

// The window opens at the size its texts ask for; made larger, the map's cells share the room,
// and its scale stays below it, whole.
TEST_F(CountersWindow, ALargerWindowGrowsTheMapCellsAndKeepsTheScaleBelowIt)
{
    ASSERT_NE(counters, nullptr);
    const QSize first = counters->size();
    EXPECT_EQ(first, counters->sizeHint());
    EXPECT_EQ(counters->mapTable->columnWidth(0), 66);
    EXPECT_EQ(counters->mapTable->rowHeight(8), 26);
    const QImage firstMap = counters->mapPicture();
    // The three sizes grow both ways, only in height and only in width, so that a width wrongly
    // tied to the height, or the reverse, shows up.
    for (const QSize larger : {first + QSize(300, 200), first + QSize(0, 90), first + QSize(500, 0)}) {
        counters->resize(larger);
        settle();
        EXPECT_EQ(counters->size(), larger);
        const QTableWidget* map = counters->mapTable;
        // Two truth values are compared: the columns must grow when the window is wider and must
        // stay at 66 when it is only taller.
        EXPECT_EQ(map->columnWidth(0) > 66, larger.width() > first.width());
        // A wider window wraps the texts above the map onto fewer lines, which leaves the map more.
        EXPECT_GE(map->rowHeight(8), larger.height() > first.height() ? 27 : 26);
        // Every row and column shows whole: none is pushed past the edge of the view.
        EXPECT_LE(map->rowViewportPosition(8) + map->rowHeight(8), map->viewport()->height());
        EXPECT_LE(map->columnViewportPosition(8) + map->columnWidth(8), map->viewport()->width());
        EXPECT_GE(counters->legend->y(), map->geometry().bottom());
        // The scale keeps the height it asks for, so the added height goes to the map's rows and
        // not to the scale.
        EXPECT_EQ(counters->legend->height(), counters->legend->sizeHint().height());
        EXPECT_GE(counters->exportButton->y(), counters->mapTable->parentWidget()->geometry().bottom());
    }
    counters->resize(first);
    settle();
    // Back at the first size the map must be the same picture, pixel for pixel, so no cell size
    // from the larger windows is kept.
    EXPECT_EQ(counters->mapPicture(), firstMap);
}

TEST(CountersPlace, BesideTheMainWindowWhereTheScreenHasRoom)
{
    // placeBeside works on plain rectangles, so screens of other sizes can be tried without one
    // and without the fixture.
    for (const PlaceCase& c : PlaceCases) {
        EXPECT_EQ(placeBeside({246, 52, 496, 500}, {740, 720}, c.room), c.expected) << c.name;
    }
}

TEST_F(CountersWindow, ShowsTheCheapestOtherChangeAndTheLevelsForADraw)
{
    ASSERT_NE(counters, nullptr);
    // At the start the battle is a draw, 120 men against 120. The panel says that unit 1 wins, in
    // line with the main window, which names unit 1 as the winner of a draw.
    EXPECT_EQ(counters->changesPanel->changesLabel->text(), QStringLiteral("Unit 1 as set wins."));
    EXPECT_EQ(counters->changesPanel->levelsLabel->text(),
              QStringLiteral("The two strengths are equal: a draw needs no more levels."));
    paste(form.Unit2NumBox, QStringLiteral("121"));
    settle();
    // 120 × 55 against 121 × 45 leaves 20.99 men, shown as 20.
    EXPECT_EQ(counters->changesPanel->changesLabel->text(),
              QStringLiteral("Unit 1 as set loses. The cheapest change that wins: honour 0 to 1, 20 men standing. "
                             "Each alone: honour 0 to 1, 20 men standing; rank 0 to 1, 20 men standing; no fatigue "
                             "wins; no formation wins."));
    EXPECT_EQ(counters->changesPanel->levelsLabel->text(),
              QStringLiteral("For a draw, Yari Ashigaru (1) needs 1 more of honour alone (0 to 1), or 1 more of rank "
                             "alone (0 to 1)."));
    // Rank already stands at the last value of its box. The search for a draw is not limited to
    // what the box offers: it still names level 10 and says that this lies beyond 9.
    choose(form.Unit1RankBox, 9);
    paste(form.Unit2NumBox, QStringLiteral("9000"));
    settle();
    EXPECT_TRUE(counters->changesPanel->levelsLabel->text().endsWith(
        QStringLiteral("or 1 more of rank alone (9 to 10, beyond the box's 9).")))
        << counters->changesPanel->levelsLabel->text().toStdString();
}

TEST_F(CountersWindow, EscapeClosesIt)
{
    ASSERT_NE(counters, nullptr);
    counters->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(counters));
    // The key goes to the table inside the window, so Escape must work while a child has the focus
    // and not be used up by the table.
    QTest::keyClick(counters->countersTable, Qt::Key_Escape);
    EXPECT_FALSE(counters->isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(CountersWindow, AScreenReaderFindsTwoTablesWithHeaders)
{
    ASSERT_NE(counters, nullptr);
    EXPECT_EQ(unnamedAccessibles(accessible(counters)), QStringList());

    QAccessibleInterface* table = accessible(counters->countersTable);
    ASSERT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Counters to unit 2"));
    QAccessibleTableInterface* rows = table->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 9);
    QAccessibleTableCellInterface* cell = rows->cellAt(0, 1)->tableCellInterface();
    EXPECT_EQ(headerNames(cell->columnHeaderCells()), QStringList{QStringLiteral("Men to win")});

    QAccessibleInterface* map = accessible(counters->mapTable);
    ASSERT_EQ(map->role(), QAccessible::Table);
    EXPECT_EQ(map->text(QAccessible::Name), QStringLiteral("Matchup map"));
    // Row 8 and column 0 have different types, so swapped row and column headers would be noticed;
    // a cell on the diagonal would have the same name on both sides.
    QAccessibleTableCellInterface* pair = map->tableInterface()->cellAt(8, 0)->tableCellInterface();
    EXPECT_EQ(headerNames(pair->rowHeaderCells()), QStringList{QStringLiteral("Heavy Cavalry")});
    EXPECT_EQ(headerNames(pair->columnHeaderCells()), QStringList{QStringLiteral("Yari Ashigaru")});
    const MatchupCell& shown = counters->map().cells[8][0];
    EXPECT_EQ(map->tableInterface()->cellAt(8, 0)->text(QAccessible::Name),
              QStringLiteral("Heavy Cavalry against Yari Ashigaru: unit %1 wins with %2 men standing")
                  .arg(shown.winner)
                  .arg(shown.survivors))
        << "read along a row, each cell says which two types meet";
}

TEST_F(CountersWindow, F1ListsItsKeysAndTheMainWindowsListHasCtrlK)
{
    ASSERT_NE(counters, nullptr);
    auto* mainHelp = form.findChild<KeyHelp*>();
    ASSERT_NE(mainHelp, nullptr);
    QTableWidget* mainKeys = mainHelp->dialog()->table();
    EXPECT_FALSE(mainKeys->findItems(QStringLiteral("Ctrl+K"), Qt::MatchExactly).isEmpty());

    // F1 is answered by the window that is active, so the Counters window must be brought to the
    // front first, or the key list checked could be the main window's.
    counters->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(counters));
    QTest::keyClick(counters, Qt::Key_F1);
    auto* help = counters->findChild<KeyHelpDialog*>(QStringLiteral("KeyHelpDialog"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->table()->findItems(QStringLiteral("Ctrl+S"), Qt::MatchExactly).isEmpty());
    help->close();
}

// An extension in the name decides the format even against the chosen filter: "map.csv" with the
// PNG filter is written as CSV. Only a name without one takes its extension from the filter, as
// "map" becomes "map.csv" or "map.png".
struct ExportCase {
    const char* name;
    const char* fileName;
    const char* filter;
    const char* written;
};

const ExportCase ExportCases[] = {
    {"a CSV name", "map.csv", "PNG picture (*.png)", "map.csv"},
    {"a PNG name", "map.png", "PNG picture (*.png)", "map.png"},
    {"no extension with the CSV filter", "map", "CSV table (*.csv)", "map.csv"},
    {"no extension with the PNG filter", "map", "PNG picture (*.png)", "map.png"},
};

TEST_F(CountersWindow, ExportsTheMapAsCsvOrPngThroughTheSaveDialog)
{
    ASSERT_NE(counters, nullptr);
    QTemporaryDir folder;
    for (const ExportCase& c : ExportCases) {
        SCOPED_TRACE(c.name);
        // This function takes the place of the save dialog and reports the filter through its last
        // argument. It holds references to this pass's case and to the folder, so it must not be
        // called after the pass ends; the next pass replaces it.
        counters->setAskSavePath([&](QWidget*, const QString& suggested, const QString&, QString* filter) {
            EXPECT_EQ(suggested, QStringLiteral("matchups.png"));
            *filter = QString::fromLatin1(c.filter);
            return folder.filePath(QString::fromLatin1(c.fileName));
        });
        counters->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(counters));
        QTest::keyClick(counters, Qt::Key_S, Qt::ControlModifier);
        const QString written = folder.filePath(QString::fromLatin1(c.written));
        if (written.endsWith(QStringLiteral(".csv"))) {
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The inputs stand as a comment line ahead of the table, so the exported file tells
            // which battle it was made for. The PNG carries the same JSON as a text entry.
            EXPECT_EQ(file.readAll().toStdString(),
                      "# Inputs: " + battleInputsJson(form.inputs()).dump() + "\n" + matchupMapCsv(counters->map()));
        } else {
            const QImage picture(written);
            EXPECT_EQ(picture.size(), counters->mapPicture().size());
            EXPECT_EQ(picture.text(QStringLiteral("Mokaru battle")).toStdString(),
                      battleInputsJson(form.inputs()).dump());
        }
        // Two cases write map.csv and two write map.png. Were the file left there, a later case
        // that wrote nothing would read the earlier one's file and pass.
        QFile::remove(written);
    }
    EXPECT_EQ(errors.errors, QStringList());
}

// The folder chosen in Preferences is where the save dialog starts, as soon as it is chosen.
TEST_F(CountersWindow, TheSaveDialogStartsInTheChosenExportFolder)
{
    ASSERT_NE(counters, nullptr);
    QString suggested;
    // Returning no path is what a cancelled dialog does, so only the suggestion is noted and no
    // file is written.
    counters->setAskSavePath([&](QWidget*, const QString& name, const QString&, QString*) {
        suggested = name;
        return QString();
    });
    counters->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(counters));
    // The folder is set while the Counters window is already open, so the suggestion must be put
    // together at each export and not once when the window is made. With the folder cleared again,
    // the bare file name is left.
    form.setExportFolder(QStringLiteral("/home/ann/Kämpfe"));
    QTest::keyClick(counters, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(suggested, QStringLiteral("/home/ann/Kämpfe/matchups.png"));
    form.setExportFolder(QString());
    QTest::keyClick(counters, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(suggested, QStringLiteral("matchups.png"));
}

TEST_F(CountersWindow, AFailedExportIsReportedAndACancelWritesNothing)
{
    ASSERT_NE(counters, nullptr);
    QTemporaryDir folder;
    counters->setAskSavePath([](QWidget*, const QString&, const QString&, QString*) { return QString(); });
    QTest::mouseClick(counters->exportButton, Qt::LeftButton);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(errors.errors, QStringList());

    // The folder "missing" is never created, so opening a file in it fails, whatever rights the
    // test runs with.
    QString blocked = folder.filePath(QStringLiteral("missing/map.csv"));
    counters->setAskSavePath([&](QWidget*, const QString&, const QString&, QString*) { return blocked; });
    QTest::mouseClick(counters->exportButton, Qt::LeftButton);
    ASSERT_EQ(errors.errors.size(), 1);
    // Only the beginning with the path is compared; the text after it is left open and is printed
    // if the check fails.
    EXPECT_TRUE(errors.errors[0].startsWith(QStringLiteral("Cannot write ") + blocked))
        << errors.errors[0].toStdString();
}

}  // namespace
