// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/tests/calculator_fixture.h"
#include "platform/testing/text_shown.h"

#include <QAbstractItemView>
#include <QStatusBar>

#include <algorithm>
#include <cstdlib>

using namespace mokaru::calculator;

using MainFormTest = CalculatorFixture;

// Both sides start as 120 Yari Ashigaru with equal chances, which is a draw: unit 1 is then named
// the winner with 0 men left and unit 2 the side that needs 0 more. Later tests count on this
// start, so a changed default shifts their figures too.
TEST_F(MainFormTest, StartShowsTheOutcomeOfTheStartValues)
{
    EXPECT_EQ(form.windowTitle(), "Mokaru Battle Calculator");
    EXPECT_EQ(form.size(), QSize(488, 475));
    EXPECT_EQ(form.Unit1TypeBox->currentText(), "Yari Ashigaru");
    EXPECT_EQ(form.Unit2TypeBox->currentText(), "Yari Ashigaru");
    EXPECT_EQ(form.Unit1TypeBox->count(), 9);
    EXPECT_EQ(form.Unit2TypeBox->itemText(8), "Heavy Cavalry");
    EXPECT_EQ(form.Unit1StatsLabel->text(), "Stats: -1/ -1/ -4");
    EXPECT_EQ(form.Unit2StatsLabel->text(), "Stats: -1/ -1/ -4");
    // results() lists winner, survivors, both chances, both damage gauges, the figure needed and
    // the loser, in that order. Spacing counts in the comparison, such as the two blanks in "0
    // men.".
    EXPECT_EQ(results(),
              QStringList({"Yari Ashigaru (1) ", "0  men.", "50", "50", "50", "50", "0 ", "Yari Ashigaru (2) need"}));
    EXPECT_EQ(form.statusText->text(), "ver. 0.5 - July 2000");
    EXPECT_TRUE(errors.errors.isEmpty());
}

TEST_F(MainFormTest, ControlsCarryTheirNamesAndPlaces)
{
    // Each control is looked up by its object name, so a renamed control fails as a missing one.
    // The rectangles are relative to the control's parent.
    const std::pair<const char*, QRect> placed[] = {
        {"Button1", {-1, 0, 75, 41}},
        {"Button4", {412, 0, 75, 41}},
        {"Unit2NumBox", {29, 100, 40, 21}},
        {"Unit1TypeBox", {77, 69, 120, 21}},
        {"Unit2RankBox", {252, 100, 40, 21}},
        {"Unit1FormationBox", {412, 69, 72, 21}},
        {"Unit2AttackRadioGroup", {248, 155, 121, 81}},
        {"Damage2CGauge", {256, 304, 225, 25}},
        {"Panel3", {13, 344, 465, 73}},
        {"ParameterBox", {291, 426, 105, 28}},
        {"StatusBar", {0, 456, 488, 19}},
    };
    for (const auto& [name, geometry] : placed) {
        const QWidget* control = form.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), geometry) << name;
    }
    // The search starts at Panel3, so a label placed directly on the form would not be found, even
    // with the right name.
    for (const char* name : {"Label3", "WinningUnitLabel", "Label4", "WinningUnitNumber"}) {
        EXPECT_NE(form.Panel3->findChild<QLabel*>(name), nullptr) << name;
    }
}

// With both chances at 50 %, the survivors are the difference of the two counts, held
// within the integer range.
TEST_F(MainFormTest, NumberBoxesStoreAndNormaliseWhatIsPasted)
{
    // A number is read up to the first character that cannot belong to it. Leading blanks, zeros
    // and a plus sign go, a text without digits becomes 0, and a number outside the 32-bit range
    // is held at its nearer end.
    const std::pair<const char*, const char*> cases[] = {
        {"12a", "12"},
        {"", "0"},
        {" 7", "7"},
        {"007", "7"},
        {"-5", "-5"},
        {"-", "0"},
        {"abc", "0"},
        {"+30", "30"},
        {"99999999999", "2147483647"},
        {"-99999999999", "-2147483648"},
    };
    for (const auto& [pasted, shown] : cases) {
        paste(form.Unit1NumBox, QString::fromLatin1(pasted));
        EXPECT_EQ(form.Unit1NumBox->text(), shown) << pasted;
        // Unit 2 keeps its 120 men throughout. Pasting -5 gives |-5 - 120| = 125 survivors;
        // -2147483648 gives 2147483768, which no longer fits 32 bits, so the sum is done in 64
        // bits and then held at 2147483647.
        const std::int64_t count = QString::fromLatin1(shown).toLongLong();
        EXPECT_EQ(form.inputs().Unit1Count, count) << pasted;
        const std::int64_t survivors = std::min<std::int64_t>(std::llabs(count - 120), 2147483647);
        EXPECT_EQ(form.WinningUnitNumber->text(), QString::number(survivors) + "  men.") << pasted;
    }
    EXPECT_TRUE(errors.errors.isEmpty());
}

// The text is normalised at each change, so a typed "-" is already "0" before a digit can follow
// it, while "-5" pasted whole is kept. The 8 typed next makes "08", which loses its leading zero.
TEST_F(MainFormTest, TypingALoneMinusTurnsTheTextIntoZeroAtOnce)
{
    form.Unit2NumBox->selectAll();
    QTest::keyClicks(form.Unit2NumBox, "-");
    EXPECT_EQ(form.Unit2NumBox->text(), "0");
    EXPECT_EQ(form.inputs().Unit2Count, 0);
    QTest::keyClicks(form.Unit2NumBox, "8");
    EXPECT_EQ(form.Unit2NumBox->text(), "8");
    EXPECT_EQ(form.inputs().Unit2Count, 8);
}

// The boxes keep their place and size, and the longest entry shows whole at 100, 150 and 200 %,
// where the style's arrow and frame left room for "ally Exhausted" only.
TEST_F(MainFormTest, TheFatigueBoxesShowTotallyExhaustedWholeAtEveryScale)
{
    const std::pair<DropDownList*, QRect> boxes[]
        = {{form.Unit1FatigueBox, QRect(299, 69, 106, 21)}, {form.Unit2FatigueBox, QRect(299, 100, 106, 21)}};
    for (const auto& [box, place] : boxes) {
        EXPECT_EQ(box->geometry(), place);
        choose(box, 4);
        // The line edit inside the box is measured, not the box itself: it is the part that draws
        // the text, with the room for arrow and frame already taken off.
        QLineEdit& text = *box->lineEdit();
        ASSERT_EQ(text.text(), "Totally Exhausted");
        for (const qreal ratio : {1.0, 1.5, 2.0})
            EXPECT_TRUE(mokaru::platform::showsWholeText(text, text.text(), text.palette().color(QPalette::Text),
                                                         text.palette().color(QPalette::Base), ratio))
                << box->objectName().toStdString();
    }
}

// Unit 2 has to flank first, or there would be nothing for unit 1's choice to put back. Chance 1
// then gains 20 points for the flank, 50 to 70, and chance 2 is at 50 again because its own flank
// is gone.
TEST_F(MainFormTest, ChoosingAFlankAttackPutsTheOtherSideBackHeadOn)
{
    click(form.Unit2AttackRadioGroup, 2);
    EXPECT_EQ(form.inputs().Side2.Direction, 2);
    click(form.Unit1AttackRadioGroup, 1);
    EXPECT_EQ(form.Unit2AttackRadioGroup->itemIndex(), 0);
    EXPECT_EQ(form.inputs().Side1.Direction, 1);
    EXPECT_EQ(form.inputs().Side2.Direction, 0);
    EXPECT_EQ(form.Chance1CGauge->value(), 70);
    EXPECT_EQ(form.Chance2CGauge->value(), 50);
}

TEST_F(MainFormTest, ChoosingHeadOnLeavesTheOtherSideAlone)
{
    click(form.Unit1AttackRadioGroup, 2);
    click(form.Unit1AttackRadioGroup, 0);
    click(form.Unit2AttackRadioGroup, 1);
    EXPECT_EQ(form.Unit1AttackRadioGroup->itemIndex(), 0);
    // Unit 1 already stands at head on here. Clicking that same button again must not count as a
    // new choice that resets unit 2's flank.
    click(form.Unit1AttackRadioGroup, 0);
    EXPECT_EQ(form.Unit2AttackRadioGroup->itemIndex(), 1);
    EXPECT_EQ(form.inputs().Side2.Direction, 1);
    EXPECT_EQ(form.Chance2CGauge->value(), 70);
}

TEST_F(MainFormTest, EveryInputIsStoredAndRecomputed)
{
    choose(form.Unit2TypeBox, 8);
    paste(form.Unit2NumBox, "80");
    // The first figure of one side less the second figure of the other gives the base values used
    // further down: -1 - 6 = -7 for unit 1 and 2 - (-1) = 3 for unit 2.
    EXPECT_EQ(form.Unit2StatsLabel->text(), "Stats: 2/ 6/ 4");
    // 120 men at 35 make 4200, 80 at 45 make 3600. Unit 1 keeps 600 / 35 = 17.1 men, shown as 17,
    // and unit 2 lacks 600 / 45 = 13.3, shown as 13. The damage gauges are the shares of 7800,
    // 53.8 and 46.2, cut to 53 and 46, so they need not add up to 100.
    EXPECT_EQ(results(),
              QStringList({"Yari Ashigaru (1) ", "17  men.", "35", "45", "53", "46", "13 ", "Heavy Cavalry (2) need"}));

    choose(form.Unit1HonorBox, 2);
    EXPECT_EQ(form.inputs().Side1.Honor, 2);
    choose(form.Unit2RankBox, 3);
    EXPECT_EQ(form.inputs().Side2.Rank, 3);
    choose(form.Unit1FatigueBox, 4);
    EXPECT_EQ(form.inputs().Side1.Fatigue, 4);
    choose(form.Unit2FormationBox, 2);
    EXPECT_EQ(form.inputs().Side2.Formation, 2);
    click(form.ElevationRadioGroup, 0);
    EXPECT_EQ(form.inputs().Elevation, 0);
    click(form.LocationRadioGroup, 2);
    EXPECT_EQ(form.inputs().Location, 2);
    // Ashigaru against heavy cavalry on a bridge from above: base -7 and 3, honour +2,
    // rank -3, high ground +1, fatigue -4, hold +2 to both, spears against cavalry +6,
    // cavalry off the plains -2, advantage -2.
    EXPECT_EQ(form.Chance1CGauge->value(), 35);
    EXPECT_EQ(form.Chance2CGauge->value(), 65);
}

TEST_F(MainFormTest, SwitchingToHonorRankChangesOnlyTheFigure)
{
    choose(form.Unit2TypeBox, 8);
    paste(form.Unit2NumBox, "80");
    // The results before the switch serve as the expectation, with entry 6, the figure needed, as
    // the one replaced. A change in another of the eight texts therefore fails the test.
    QStringList expected = results();
    QTest::keyClick(form.ParameterBox, Qt::Key_Down);
    EXPECT_EQ(form.ParameterBox->currentText(), "honor/rank");
    expected[6] = "0 ";
    EXPECT_EQ(form.inputs().ParameterMode, 1);
    EXPECT_EQ(results(), expected);
}

TEST_F(MainFormTest, TypedListTextStoresMinusOne)
{
    form.Unit1HonorBox->lineEdit()->selectAll();
    QTest::keyClicks(form.Unit1HonorBox->lineEdit(), "x");
    // A stored -1 counts as one level below entry 0, which costs unit 1 five points of chance and
    // gives unit 2 five. The type boxes are not editable, so no typed text can put -1 in place of
    // a type.
    EXPECT_EQ(form.inputs().Side1.Honor, -1);
    EXPECT_EQ(form.Chance1CGauge->value(), 45);
    EXPECT_EQ(form.Chance2CGauge->value(), 55);
    EXPECT_FALSE(form.Unit1TypeBox->isEditable());
    EXPECT_FALSE(form.Unit2TypeBox->isEditable());
}

// Every figure a 32-bit result can take is shown whole, and the result sentences still read
// as lines: each text is as wide as it needs, in order from left to right without overlap,
// inside the window (the survivors inside their panel) and on one row.
TEST_F(MainFormTest, ResultFiguresOfAnyLengthShowWholeOnTheirLines)
{
    // In the first case the chances stand 20 to 1: the 120 men cost unit 1 only 6 of its 2000,
    // leaving 1994, and unit 2 would need 2000 * 20 - 120 = 39880 more. In the last case the
    // figure is held at the 32-bit maximum.
    const struct {
        const char* count1;
        const char* count2;
        int type1;
        int honor1;
        int type2;
        const char* figure;
        const char* survivors;
    } cases[] = {
        {"2000", "120", 3, 3, 0, "39880 ", "1994  men."},
        {"1999999999", "0", 0, 0, 0, "1999999999 ", "1999999999  men."},
        // The longest loser text with the widest figure.
        {"2147483647", "1", 7, 0, 5, "2147483647 ", "2147483646  men."},
    };
    const auto* label6 = form.findChild<QLabel*>("Label6");
    const auto* label7 = form.findChild<QLabel*>("Label7");
    const auto* label4 = form.Panel3->findChild<QLabel*>("Label4");
    ASSERT_TRUE(label6 && label7 && label4);
    for (const auto& battle : cases) {
        SCOPED_TRACE(battle.figure);
        paste(form.Unit1NumBox, battle.count1);
        paste(form.Unit2NumBox, battle.count2);
        choose(form.Unit1TypeBox, battle.type1);
        choose(form.Unit1HonorBox, battle.honor1);
        choose(form.Unit2TypeBox, battle.type2);
        ASSERT_EQ(form.NumLabel->text(), battle.figure);
        ASSERT_EQ(form.WinningUnitNumber->text(), battle.survivors);

        // The array is in reading order from left to right, and each neighbouring pair is compared
        // below. A control added to the sentence belongs at its place in this order.
        const QWidget* drawLine[] = {form.LoserLabel, form.NumLabel, label6, form.ParameterBox, label7};
        EXPECT_GE(form.LoserLabel->x(), 0);
        for (std::size_t i = 0; i + 1 < std::size(drawLine); ++i) {
            EXPECT_LE(drawLine[i]->geometry().right(), drawLine[i + 1]->x()) << drawLine[i]->objectName().toStdString();
        }
        EXPECT_LE(label7->geometry().right(), form.width());
        const QLabel* const labels[] = {form.LoserLabel, form.NumLabel, label6, label7};
        for (const QLabel* label : labels) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
            // Labels and box differ in height, so their centres are compared, not their tops. As
            // designed, a label at y 430, 20 high, and the box at y 426, 28 high, both have their
            // centre at 439.
            EXPECT_NEAR(label->geometry().center().y(), form.ParameterBox->geometry().center().y(), 2)
                << label->objectName().toStdString();
        }

        EXPECT_LE(label4->geometry().right(), form.WinningUnitNumber->x());
        EXPECT_LE(form.WinningUnitNumber->geometry().right(), form.Panel3->contentsRect().right());
        EXPECT_GE(form.WinningUnitNumber->width(), form.WinningUnitNumber->sizeHint().width());
        EXPECT_EQ(form.WinningUnitNumber->y(), label4->y());
    }
}

// Figures that fit the boxes of the window's design keep its look, also after wider ones.
TEST_F(MainFormTest, ShortFiguresKeepTheDesignedPlaces)
{
    // Run once on the fresh window and once after wide figures, this shows that the layout returns
    // to its places and does not just start there. Equal pixel sizes of NumLabel and Label6 show
    // that the figure's font is not left smaller.
    const auto designed = [this] {
        EXPECT_EQ(form.LoserLabel->geometry(), QRect(20, 430, 181, 20));
        EXPECT_EQ(form.NumLabel->geometry(), QRect(203, 430, 42, 20));
        EXPECT_EQ(form.NumLabel->font().pixelSize(), form.findChild<QLabel*>("Label6")->font().pixelSize());
        EXPECT_EQ(form.WinningUnitNumber->pos(), QPoint(304, 36));
        EXPECT_EQ(form.Panel3->findChild<QLabel*>("Label4")->pos(), QPoint(248, 36));
    };
    designed();
    paste(form.Unit1NumBox, "1999999999");
    paste(form.Unit2NumBox, "0");
    // Unit 1 gets its men before unit 2 leaves 0, and at no step are both counts 0, which would
    // raise the division error. At equal chances 300 against 20 leaves the short figure 280.
    paste(form.Unit1NumBox, "300");
    paste(form.Unit2NumBox, "20");
    ASSERT_EQ(form.NumLabel->text(), "280 ");
    designed();
}

// A typed text is a value of its own, whatever it spells: leaving the box, by the tab key
// or by Return, must not turn it into the entry of the same name.
TEST_F(MainFormTest, TypedListTextStaysMinusOneWhenTheBoxIsLeft)
{
    // The cases cover an entry's exact name, the same name in other case, the entry chosen before
    // typing, and a mere beginning. Qt's own completer for editable lists ignores case and fills
    // in beginnings, so each could slip back to an entry.
    const struct {
        const char* typed;
        Qt::Key leavingKey;
    } cases[] = {{"Exhausted", Qt::Key_Tab},
                 {"Exhausted", Qt::Key_Return},
                 {"exhausted", Qt::Key_Tab},
                 {"Fresh", Qt::Key_Tab},
                 {"Exh", Qt::Key_Tab}};
    for (const auto& typing : cases) {
        SCOPED_TRACE(typing.typed);
        choose(form.Unit1FatigueBox, 0);
        QLineEdit* edit = form.Unit1FatigueBox->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typing.typed);
        EXPECT_EQ(form.inputs().Side1.Fatigue, -1);
        QTest::keyClick(edit, typing.leavingKey);
        EXPECT_EQ(form.inputs().Side1.Fatigue, -1);
        EXPECT_EQ(form.Unit1FatigueBox->currentText(), typing.typed);
        // One level fresher than "Fresh" against a fresh unit: unit 1 gains 5 points.
        EXPECT_EQ(form.Chance1CGauge->value(), 55);
    }
}

TEST_F(MainFormTest, ArrowKeysAndTheListChooseAnEntryAfterTyping)
{
    QLineEdit* edit = form.Unit1FatigueBox->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Exhausted");
    // Typing leaves the list's own position at entry 0, so Down goes on to entry 1, not to the
    // first entry nor to the one after the typed "Exhausted".
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(form.inputs().Side1.Fatigue, 1);
    EXPECT_EQ(form.Unit1FatigueBox->currentText(), "Quite Tired");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(form.inputs().Side1.Fatigue, 0);

    QTest::keyClicks(edit, "x");
    ASSERT_EQ(form.inputs().Side1.Fatigue, -1);
    form.Unit1FatigueBox->showPopup();
    QAbstractItemView* list = form.Unit1FatigueBox->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex exhausted = list->model()->index(3, 0);
    list->setCurrentIndex(exhausted);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(form.inputs().Side1.Fatigue, 3);
    // Entry 3 is three levels of fatigue at five points each: 50 - 15 = 35.
    EXPECT_EQ(form.Chance1CGauge->value(), 35);
}

// The second paste is normalised, so the error arises in the nested run of the handler
// and must still be shown only once.
TEST_F(MainFormTest, DivisionErrorShowsTheBoxOnceAndKeepsLaterResults)
{
    paste(form.Unit1NumBox, "0");
    EXPECT_EQ(
        results(),
        QStringList({"Yari Ashigaru (2) ", "120  men.", "50", "50", "0", "100", "120 ", "Yari Ashigaru (1) need"}));
    // "0a" is rewritten to "0", and that rewrite runs the handler again inside the first run. With
    // no men on either side the damage shares would be 0 / 0, which is the error recorded.
    paste(form.Unit2NumBox, "0a");
    EXPECT_EQ(errors.errors, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(form.Unit2NumBox->text(), "0");
    EXPECT_EQ(form.inputs().Unit2Count, 0);
    // The winner and survivors are written before the division, so they are new: unit 1 with 0
    // men. The damage gauges, the figure and the loser come after it and still show the battle of
    // 0 against 120.
    EXPECT_EQ(results(),
              QStringList({"Yari Ashigaru (1) ", "0  men.", "50", "50", "0", "100", "120 ", "Yari Ashigaru (1) need"}));

    paste(form.Unit1NumBox, "5");
    EXPECT_EQ(errors.errors.size(), 1);
    EXPECT_EQ(results(),
              QStringList({"Yari Ashigaru (1) ", "5  men.", "50", "50", "100", "0", "5 ", "Yari Ashigaru (2) need"}));
}
