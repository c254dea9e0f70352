// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/tests/calculator_fixture.h"

#include "calculator/files/saved_battles.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/tests/same_inputs.h"
#include "calculator/model/tests/recording_outputs.h"
#include "calculator/window/calculator_extras.h"
#include "calculator/window/compare_form.h"
#include "calculator/window/counters_key.h"
#include "calculator/window/inputs_loader.h"
#include "calculator/window/saved_battles_form.h"
#include "platform/accessibility/key_help.h"
#include "platform/accessibility/testing/accessible_tree.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace mokaru::calculator;

namespace {

// Drives the saved battles window, and the compare window it opens, beside a live calculator form.
// Battles go from the form's inputs into a file under a name and come back through the list; most
// checks read that file anew instead of relying on what the window shows. The window is made when
// a test first asks for it, and its yes-or-no questions are answered by the fixture. The last test
// instead reaches the windows through the main window's own menu and keys.
BattleInputs bridgeBattle()
{
    BattleInputs in;
    in.Unit1Count = 60;
    in.Unit2Count = 150;
    in.Elevation = 2;
    in.Location = 2;
    in.ParameterMode = 1;
    // The two sides differ in every position, so a load that swapped them would be noticed. The
    // leading 8 and 4 are what the list later names Heavy Cavalry and Naginata.
    in.Side1 = {8, 3, 1, 2, 1, 1};
    in.Side2 = {4, 0, 9, 4, 2, 0};
    return in;
}

class SavedBattlesWindow : public CalculatorFixture {
protected:
    // Key clicks and shortcuts need an active window, so no test body starts before the wait for
    // it is over.
    SavedBattlesWindow() { EXPECT_TRUE(QTest::qWaitForWindowActive(&form)); }

    // Makes the window on the first call and returns the same one afterwards, so tests can call it
    // in every line. After saved.reset() the next call builds a new window, which reads the file
    // again.
    TSavedBattlesForm& open()
    {
        if (!saved) {
            saved = std::make_unique<TSavedBattlesForm>(form, errors, path);
            // Stands in for the question box, which would wait for a player. It notes each
            // question and returns the answer as it is at that moment, so a test can change its
            // mind between two saves.
            saved->setConfirm([this](QWidget*, const QString& question) {
                questions.append(question);
                return answer;
            });
            saved->showBeside();
            EXPECT_TRUE(QTest::qWaitForWindowActive(saved.get()));
        }
        return *saved;
    }

    // Saves whatever inputs the calculator holds at this moment, as a player does with a name and
    // the Return key. An empty name is allowed.
    void saveAs(const QString& name)
    {
        open().nameBox->setText(name);
        QTest::keyClick(open().nameBox, Qt::Key_Return);
    }

    // Clears the selection first, so exactly the given rows end up chosen. Each row must exist, as
    // item() returns null for one that does not.
    void chooseRows(std::initializer_list<int> rows)
    {
        open().battleList->clearSelection();
        for (const int row : rows) {
            open().battleList->item(row)->setSelected(true);
        }
    }

    // Reads the file on every call, so a check sees what was really written, not what the window
    // remembers.
    SavedBattlesRead onDisk() const { return readSavedBattles(path); }

    QTemporaryDir folder;
    std::string path = folder.filePath(QStringLiteral("saved_battles.jsonl")).toStdString();
    // Declared after the folder and the path, so the window is destroyed before its folder is
    // removed. The form and the error box it was given live in the base class and go later still.
    std::unique_ptr<TSavedBattlesForm> saved;
    QStringList questions;
    bool answer = true;
};

TEST_F(SavedBattlesWindow, SavesTheInputsUnderANameAndLoadsThemBack)
{
    loadIntoCalculator(form, bridgeBattle());
    EXPECT_TRUE(sameInputs(form.inputs(), bridgeBattle())) << "every input set at once";
    EXPECT_EQ(form.Unit1NumBox->text(), QStringLiteral("60"));
    EXPECT_EQ(form.Unit2FatigueBox->currentText(), QStringLiteral("Totally Exhausted"));
    RecordingOutputs expected;
    BattleInputs loaded = bridgeBattle();
    ShowUnitStats(loaded, expected);
    // Each recorded output is a text of the form name=value, and entry 8 has to be the one for
    // NumLabel. A change in the order in which ShowUnitStats writes its outputs moves this index.
    EXPECT_EQ(QStringLiteral("NumLabel=") + form.NumLabel->text(), QString::fromStdString(expected.written[8]))
        << "the results are those of the loaded battle";
    saveAs(QStringLiteral("  Bridge   at dawn "));
    ASSERT_EQ(onDisk().saved.battles.size(), 1U);
    // Spaces at the ends are dropped and runs of them inside become one.
    EXPECT_EQ(onDisk().saved.battles[0].name, "Bridge at dawn");
    EXPECT_TRUE(sameInputs(onDisk().saved.battles[0].inputs, bridgeBattle()));
    EXPECT_EQ(open().battleList->item(0)->text(),
              QStringLiteral("Bridge at dawn  —  60 Heavy Cavalry against 150 Naginata"));
    EXPECT_TRUE(open().nameBox->text().isEmpty());

    // Overwrites the form with the default inputs, so the load further down has to bring back
    // every value itself.
    loadIntoCalculator(form, BattleInputs{});
    saveAs(QString());  // an unnamed battle gets a name of its own
    EXPECT_EQ(onDisk().saved.battles[1].name, "Battle 2");
    chooseRows({0});
    QTest::mouseClick(open().loadButton, Qt::LeftButton);
    EXPECT_TRUE(sameInputs(form.inputs(), bridgeBattle()));
    EXPECT_EQ(form.Unit1AttackRadioGroup->itemIndex(), 1);
    EXPECT_EQ(errors.errors, QStringList());
}

TEST_F(SavedBattlesWindow, RenamesReplacesAndDeletesAfterAsking)
{
    saveAs(QStringLiteral("first"));
    loadIntoCalculator(form, bridgeBattle());
    saveAs(QStringLiteral("second"));

    // The same name again replaces that battle, once the player agrees.
    answer = false;
    paste(form.Unit1NumBox, QStringLiteral("999"));
    saveAs(QStringLiteral("first"));
    // The refused replacement leaves the 120 men stored by the first save, although the form
    // already holds 999.
    EXPECT_EQ(onDisk().saved.battles[0].inputs.Unit1Count, 120);
    answer = true;
    saveAs(QStringLiteral("first"));
    EXPECT_EQ(onDisk().saved.battles[0].inputs.Unit1Count, 999);
    // Only the two saves under a name already taken asked anything; the first saves of "first" and
    // "second" did not.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0], QStringLiteral("Replace the saved battle \"first\" by the calculator's inputs?"));

    chooseRows({1});
    open().nameBox->setText(QStringLiteral("the bridge"));
    QTest::mouseClick(open().renameButton, Qt::LeftButton);
    EXPECT_EQ(onDisk().saved.battles[1].name, "the bridge");

    chooseRows({0, 1});
    // Both chosen battles go with one question, which gives their number.
    QTest::keyClick(open().battleList, Qt::Key_Delete);
    EXPECT_EQ(questions.back(), QStringLiteral("Delete the 2 chosen battles?"));
    EXPECT_TRUE(onDisk().saved.battles.empty());
    EXPECT_EQ(open().battleList->count(), 0);
}

TEST_F(SavedBattlesWindow, ComparesBattlesSideBySideWithTheDifferencesMarked)
{
    saveAs(QStringLiteral("start"));
    // Each battle differs from the one before by a single input: 120 against 120, then 121 men in
    // unit 2, then a level of honour for unit 1. Any other row marked as different must therefore
    // be a result.
    paste(form.Unit2NumBox, QStringLiteral("121"));
    saveAs(QStringLiteral("one more"));
    choose(form.Unit1HonorBox, 1);
    saveAs(QStringLiteral("honour"));

    chooseRows({0});
    EXPECT_FALSE(open().compareButton->isEnabled()) << "one battle is no comparison";
    chooseRows({0, 1, 2});
    QTest::mouseClick(open().compareButton, Qt::LeftButton);
    TCompareForm* compare = open().compareForm();
    ASSERT_NE(compare, nullptr);
    QTableWidget* table = compare->table;
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("honour"));
    QStringList differing;
    for (const int row : compare->differingRows()) {
        differing.append(table->verticalHeaderItem(row)->text());
    }
    // 120 against 121 changes the winner; one level of honour changes it back.
    EXPECT_EQ(differing,
              (QStringList{"≠ Unit 1 honour", "≠ Unit 2 men", "≠ Last men standing", "≠ With",
                           "≠ Unit 1 chance to kill", "≠ Unit 2 chance to kill", "≠ Unit 1 damage per cycle",
                           "≠ Unit 2 damage per cycle", "≠ Needs for a draw"}));
    // The differing rows come in table order, as the list above shows: entry 1 is the men of unit
    // 2, entry 2 the last men standing and entry 8 the needs for a draw. A new differing row in
    // between would shift these.
    const int men = int(compare->differingRows()[1]);
    EXPECT_EQ(table->item(men, 1)->text(), QStringLiteral("121"));
    // The sign in the row header is for the eye; a screen reader gets the difference from the
    // cell's own text.
    EXPECT_EQ(table->item(men, 1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("121, differs"));
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("120"));
    EXPECT_EQ(table->verticalHeaderItem(0)->text(), QStringLiteral("Unit 1 men"));
    EXPECT_EQ(table->item(compare->differingRows()[2], 1)->text(), QStringLiteral("Yari Ashigaru (2)"));
    // Column 0 is the even battle of 120 against 120, where 0 more units are needed.
    EXPECT_EQ(table->item(compare->differingRows()[8], 0)->text(),
              QStringLiteral("Yari Ashigaru (2) need 0 more units"));
}

// A file damaged by hand or by a crash is said in the window, once, and what it holds that
// cannot be read stays in it.
TEST_F(SavedBattlesWindow, ADamagedFileIsSaidInTheWindowAndKept)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is a whole object; the second breaks off inside a key and has no line end.
    file.write("{\"Name\":\"kept\",\"Unit2Count\":80}\n{\"Name\":\"cut\",\"Un");
    file.close();
    open();
    EXPECT_TRUE(open().problemLabel->isVisible());
    EXPECT_EQ(open().problemLabel->text(),
              QStringLiteral("1 line of saved_battles.jsonl could not be read (the first: not a whole JSON object) "
                             "and is kept in the file as written."));
    EXPECT_EQ(open().battleList->count(), 1);
    EXPECT_EQ(errors.errors, QStringList());
    saveAs(QStringLiteral("new"));
    EXPECT_EQ(onDisk().saved.battles.size(), 2U);
    // Saving rewrites nothing in the cut line: it comes back byte for byte beside the two battles.
    EXPECT_EQ(onDisk().saved.unreadLines, std::vector<std::string>{"{\"Name\":\"cut\",\"Un"});

    // Read anew, with one more line that cannot be read.
    saved.reset();
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Valid JSON, but an array and not an object, so it counts as unread too. The reason shown
    // stays that of the first such line.
    file.write("[1, 2]\n");
    file.close();
    EXPECT_EQ(open().problemLabel->text(),
              QStringLiteral("2 lines of saved_battles.jsonl could not be read (the first: not a whole JSON object) "
                             "and are kept in the file as written."));
}

TEST_F(SavedBattlesWindow, AScreenReaderFindsANameForEveryControl)
{
    saveAs(QStringLiteral("one"));
    saveAs(QStringLiteral("two"));
    chooseRows({0, 1});
    // Two chosen battles are needed for a compare window to exist, so both windows can be searched
    // for unnamed controls.
    open().compareChosen();
    ASSERT_NE(open().compareForm(), nullptr);
    EXPECT_EQ(mokaru::platform::unnamedAccessibles(QAccessible::queryAccessibleInterface(&open())), QStringList());
    EXPECT_EQ(mokaru::platform::unnamedAccessibles(QAccessible::queryAccessibleInterface(open().compareForm())),
              QStringList());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(open().battleList)->text(QAccessible::Name),
              QStringLiteral("Saved battles"));
}

TEST_F(SavedBattlesWindow, TheMainWindowsMenuAndKeysOpenTheWindows)
{
    CountersKey* counters = installCountersKey(form, errors);
    // The counters key goes in first because the extras are built with it, and the menu below
    // shows the entries in that order.
    CalculatorExtras* extras = installCalculatorExtras(form, errors, *counters, {path, QString()});
    QStringList menu;
    for (const QAction* action : form.actions()) {
        menu.append(action->text());
    }
    EXPECT_EQ(menu, (QStringList{"Counters...\tCtrl+K", "Curves...\tCtrl+G", "Saved battles...\tCtrl+B"}));
    // With this policy Qt builds the right-click menu from the form's actions, so the list just
    // checked is what the player sees.
    EXPECT_EQ(form.contextMenuPolicy(), Qt::ActionsContextMenu);
    form.findChild<QAction*>(QStringLiteral("CountersAction"))->trigger();
    EXPECT_NE(counters->form(), nullptr);
    QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier);
    ASSERT_NE(extras->savedBattlesForm(), nullptr);
    EXPECT_TRUE(extras->savedBattlesForm()->isVisible());

    QStringList keys;
    auto* help = form.findChild<mokaru::platform::KeyHelp*>();
    ASSERT_NE(help, nullptr);
    QTableWidget* table = help->dialog()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        keys.append(table->item(row, 0)->text());
    }
    const qsizetype counter = keys.indexOf(QStringLiteral("Ctrl+K"));
    ASSERT_GE(counter, 0);
    // Only the run of four keys from Ctrl+K on is fixed; other keys may stand before or after it.
    // The assertion above stops the test if Ctrl+K is missing, as indexOf then gives -1.
    EXPECT_EQ(keys.mid(counter, 4), (QStringList{"Ctrl+K", "Ctrl+G", "Ctrl+B", "Right-click"}));
}

}  // namespace
