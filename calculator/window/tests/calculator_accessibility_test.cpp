// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/tests/calculator_fixture.h"

#include "platform/accessibility/testing/accessible_tree.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/key_help.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

using namespace mokaru::calculator;
using namespace mokaru::platform;

namespace {

using CalculatorAccessibility = CalculatorFixture;

// Checks what a screen reader and a keyboard user get from the calculator: names, roles, values,
// focus moves and spoken news. The tests drive the fixture's real windows with choices, clicks and
// keys, then compare Qt's accessible interfaces, or the news caught by a signal spy, with what the
// widgets show at that moment. resultSentence() builds the expected sentence from the labels, and
// toldNews() turns the spy's records into plain strings. Tests that need shortcuts or focus wait
// for the window to become active first.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

TEST_F(CalculatorAccessibility, EveryShownInputAndOutputHasAName)
{
    EXPECT_EQ(accessible(&form)->role(), QAccessible::Window);
    // Compared with an empty list, so a failure prints the entries that lack a name.
    EXPECT_EQ(unnamedAccessibles(accessible(&form)), QStringList());

    // Honour and rank boxes show the same digits; their names tell them apart.
    const std::vector<std::pair<QWidget*, QString>> inputs = {
        {form.Unit1NumBox, "Unit 1 men"},
        {form.Unit2NumBox, "Unit 2 men"},
        {form.Unit1TypeBox, "Unit 1 type"},
        {form.Unit2HonorBox, "Unit 2 honour"},
        {form.Unit2RankBox, "Unit 2 rank"},
        {form.Unit1FatigueBox, "Unit 1 fatigue"},
        {form.Unit1FormationBox, "Unit 1 formation"},
    };
    for (const auto& [input, name] : inputs)
        EXPECT_EQ(accessible(input)->text(QAccessible::Name), name) << input->objectName().toStdString();
}

TEST_F(CalculatorAccessibility, GaugesReportTheirValuesUnderTheirNames)
{
    // Moves the gauges off their starting values, so that a reading stuck at the start would not
    // match.
    choose(form.Unit2TypeBox, 8);
    const std::vector<std::pair<Gauge*, QString>> gauges = {
        {form.Chance1CGauge, "Unit 1 chance to kill"},
        {form.Chance2CGauge, "Unit 2 chance to kill"},
        {form.Damage1CGauge, "Unit 1 damage per cycle"},
        {form.Damage2CGauge, "Unit 2 damage per cycle"},
    };
    for (const auto& [gauge, name] : gauges) {
        QAccessibleInterface* read = accessible(gauge);
        EXPECT_EQ(read->text(QAccessible::Name), name);
        // Fatal, because the next lines use the pointer.
        ASSERT_NE(read->valueInterface(), nullptr) << name.toStdString();
        EXPECT_EQ(read->valueInterface()->currentValue().toInt(), gauge->value()) << name.toStdString();
        EXPECT_EQ(read->valueInterface()->maximumValue().toInt(), 100);
        ASSERT_NE(read->textInterface(), nullptr) << name.toStdString();
        QAccessibleTextInterface* text = read->textInterface();
        // Name and value together: a gauge at 37 has to read "Unit 1 chance to kill 37%".
        EXPECT_EQ(text->text(0, text->characterCount()), name + u' ' + QString::number(gauge->value()) + u'%')
            << "reviewed, a gauge says which it is";
    }
    EXPECT_NE(form.Damage1CGauge->value(), 50) << "the gauges moved with the input";
}

TEST_F(CalculatorAccessibility, WinnerLineIsOneSentence)
{
    QAccessibleInterface* line = accessible(form.Panel3);
    EXPECT_EQ(line->text(QAccessible::Name),
              QStringLiteral("Last men standing: %1 with %2")
                  .arg(form.WinningUnitLabel->text().trimmed(), form.WinningUnitNumber->text().simplified()));
    // The panel speaks for its labels; were they offered as children too, the same words would be
    // met twice.
    EXPECT_EQ(line->childCount(), 0);
}

// The tab order walked here is unit 1's attack group, unit 2's attack group, then location. In
// each the focus has to land on the checked button, whether a click or the program checked it.
TEST_F(CalculatorAccessibility, TabIntoARadioGroupLandsOnItsCheckedButton)
{
    click(form.LocationRadioGroup, 2);
    // Moving the check away and back changes it twice without any focus event, which is the case
    // the last expectation is about.
    form.Unit1AttackRadioGroup->setItemIndex(1);
    form.Unit1AttackRadioGroup->setItemIndex(0);  // set by the program, never focused
    form.Unit2AttackRadioGroup->button(0)->setFocus(Qt::TabFocusReason);
    // The key is sent to whichever widget has the focus, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.LocationRadioGroup->button(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form.Unit2AttackRadioGroup->button(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form.Unit1AttackRadioGroup->button(0)) << "Head on is checked";
}

TEST_F(CalculatorAccessibility, EscapeClosesTheViewerAndTheAboutBox)
{
    units.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&units));
    QTest::keyClick(&units, Qt::Key_Escape);
    EXPECT_FALSE(units.isVisible());

    bool closedByEscape = false;
    // Queued before the click below, because the click does not return while the box is open: the
    // timer runs in the box's own event loop.
    QTimer::singleShot(0, &about, [&] {
        QTest::keyClick(&about, Qt::Key_Escape);
        // Noted before about.close(), which hides the box in either case. That call lets the click
        // return even when Escape did nothing, so the test fails and does not hang.
        closedByEscape = !about.isVisible();
        about.close();
    });
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    EXPECT_TRUE(closedByEscape);
}

TEST_F(CalculatorAccessibility, F1ListsTheKeys)
{
    // Qt answers a window's shortcuts only while that window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    auto* help = form.findChild<KeyHelpDialog*>(QStringLiteral("KeyHelpDialog"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Counted from the end, so entries added before it do not disturb the check.
    EXPECT_EQ(help->table()->item(help->table()->rowCount() - 1, 0)->text(), QStringLiteral("F1"));
    help->close();
}

TEST_F(CalculatorAccessibility, ATypeListReadsItsEntryAsItsText)
{
    choose(form.Unit1TypeBox, 3);
    QAccessibleInterface* box = accessible(form.Unit1TypeBox);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Unit 1 type"));
    ASSERT_NE(box->textInterface(), nullptr);
    QAccessibleTextInterface* text = box->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), form.Unit1TypeBox->currentText());
    EXPECT_FALSE(form.Unit1TypeBox->currentText().isEmpty());
    // The opposite case: an editable box leaves its text to the line edit inside it and offers
    // none of its own.
    EXPECT_EQ(accessible(form.Unit1HonorBox)->textInterface(), nullptr) << "its line edit is its text";
}

// Only the windows themselves carry a window's role: flat review stays inside a window.
TEST_F(CalculatorAccessibility, NoFrameInsideAWindowIsTakenForAWindow)
{
    // The casts give both windows one type, which the list in braces needs.
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about)}) {
        for (QFrame* frame : window->findChildren<QFrame*>()) {
            // findChildren() also returns subclasses of QFrame, such as labels; comparing the
            // meta-object keeps the check to plain frames.
            if (frame->metaObject() == &QFrame::staticMetaObject) {
                EXPECT_NE(accessible(frame)->role(), QAccessible::Border) << frame->objectName().toStdString();
            }
        }
    }
    // The loop only rules one role out; this names the role a panel has to have.
    EXPECT_EQ(accessible(form.Panel1)->role(), QAccessible::Pane);
}

// The sentence the player hears: the winner line, then the draw line, with
// one full stop between them.
QString resultSentence(const TMainForm& form)
{
    // simplified() also closes the wide gap inside the label's text: "45  men." becomes "45 men.",
    // and the stop is then cut because the sentence below sets its own.
    QString survivors = form.WinningUnitNumber->text().simplified();
    if (survivors.endsWith(u'.'))
        survivors.chop(1);
    return QStringLiteral("Last men standing: %1 with %2. %3 %4 more %5 for a draw.")
        .arg(form.WinningUnitLabel->text().trimmed(), survivors, form.LoserLabel->text().simplified(),
             form.NumLabel->text().simplified(), form.ParameterBox->currentText());
}

// The news the player hears, in order.
QStringList toldNews(const QSignalSpy& told)
{
    QStringList news;
    // Each record holds the arguments of one signal; the first is the text told.
    for (const QList<QVariant>& telling : told)
        news.append(telling.at(0).toString());
    return news;
}

TEST_F(CalculatorAccessibility, ANewResultIsToldOnceAsOneSentence)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Unit2TypeBox->setFocus(Qt::TabFocusReason);
    const QString before = resultSentence(form);
    // The spy starts after the focus has moved, so that only news caused by the keys below is
    // counted.
    QSignalSpy told(form.findChild<SpokenNews*>(), &SpokenNews::told);

    QTest::keyClick(form.Unit2TypeBox, Qt::Key_Down);
    const QString after = resultSentence(form);
    // Without a changed result there would be no news to expect, and the checks that follow would
    // mean nothing.
    ASSERT_NE(after, before) << "another unit type changes the result";
    EXPECT_EQ(toldNews(told), QStringList{after}) << "once, as one sentence";
    EXPECT_EQ(QApplication::focusWidget(), form.Unit2TypeBox) << "the focus stays on the input";

    // Cleared so that the way back is counted on its own.
    told.clear();
    QTest::keyClick(form.Unit2TypeBox, Qt::Key_Up);
    EXPECT_EQ(toldNews(told), QStringList{before}) << "back to the first result";

    // Typing a count: each figure typed is an input with its own result.
    form.Unit1NumBox->setFocus(Qt::TabFocusReason);
    // With the old count selected, the first figure replaces it: the box holds "3" and then "30".
    form.Unit1NumBox->selectAll();
    told.clear();
    QTest::keyClicks(form.Unit1NumBox, QStringLiteral("30"));
    QStringList toldWhileTyping = toldNews(told);
    ASSERT_FALSE(toldWhileTyping.isEmpty());
    EXPECT_EQ(toldWhileTyping.last(), resultSentence(form));
    // removeDuplicates() returns how many entries it took out, so 0 means no sentence was told
    // twice. It alters the list, which is why last() is read before it.
    EXPECT_EQ(toldWhileTyping.removeDuplicates(), 0) << "a result is told when it changes, not again";
}

TEST_F(CalculatorAccessibility, CtrlRReadsEveryFigureUnderItsNameThenTheResult)
{
    // Done before the spy is made, so the news of this change is not mixed with the answer to
    // Ctrl+R.
    choose(form.Unit2TypeBox, 8);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Unit1NumBox->setFocus(Qt::TabFocusReason);
    QSignalSpy told(form.findChild<SpokenNews*>(), &SpokenNews::told);
    QTest::keyClick(form.Unit1NumBox, Qt::Key_R, Qt::ControlModifier);
    // Each arg() fills the lowest marker left. The result sentence goes in last, so nothing in it
    // can be taken for a marker; the % after each marker is the sign that is spoken.
    const QString expected = QStringLiteral("Unit 1 chance to kill %1%, Unit 2 chance to kill %2%, "
                                            "Unit 1 damage per cycle %3%, Unit 2 damage per cycle %4%. %5")
                                 .arg(form.Chance1CGauge->value())
                                 .arg(form.Chance2CGauge->value())
                                 .arg(form.Damage1CGauge->value())
                                 .arg(form.Damage2CGauge->value())
                                 .arg(resultSentence(form));
    EXPECT_EQ(toldNews(told), QStringList{expected});
    // The box had the focus when the key was pressed, so an unhandled key would have reached it;
    // the starting count must still stand.
    EXPECT_EQ(form.Unit1NumBox->text(), QStringLiteral("120")) << "the key types nothing";
}

TEST_F(CalculatorAccessibility, ANumberBoxIsReadWhole)
{
    form.Unit1NumBox->setText(QStringLiteral("300"));
    QAccessibleTextInterface* text = accessible(form.Unit1NumBox)->textInterface();
    ASSERT_NE(text, nullptr);
    // Set to -1 so that a call that fills in nothing fails the comparison.
    int start = -1;
    int end = -1;
    // Offset 2 is the last figure of "300". The end of a run is one past its last character, so
    // the whole number is 0 to 3.
    text->attributes(2, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 3)) << "the last figure lies inside the run";
}

}  // namespace
