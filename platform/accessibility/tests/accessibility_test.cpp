// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/joined_text_accessibility.h"
#include "platform/accessibility/key_help.h"
#include "platform/accessibility/label_table_accessibility.h"
#include "platform/accessibility/line_edit_accessibility.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/status_bar_accessibility.h"
#include "platform/accessibility/testing/accessibility_events.h"
#include "platform/accessibility/window_accessibility.h"

#include <QAccessible>
#include <QDialog>
#include <QFrame>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace mokaru::platform;

namespace {

// Checks what a screen reader would get from the widgets, by asking Qt for their interfaces and
// comparing role, name, state and children. Qt keeps one interface per object, so the tests that
// call an install function do so before their first query. Others query a widget first on purpose,
// to show that describing it replaces the interface already made. Tests that depend on keys or
// focus wait until the window is exposed or active, because the window system reports that later
// than the call that asks for it.
TEST(WindowAccessibility, PlainTopLevelWidgetIsAWindowAndItsChildrenKeepTheirRoles)
{
    installWindowAccessibility();
    QWidget window;
    auto* inner = new QWidget(&window);
    auto* label = new QLabel(QStringLiteral("Caption"), &window);
    // A dialog is a top-level widget too, so it shows that the window role does not spread to
    // widgets that have a role of their own.
    QDialog dialog;

    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    EXPECT_NE(QAccessible::queryAccessibleInterface(inner)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
}

// The screen reader reads a line as far as its last run of attributes
// reaches; a run that ends early cuts the value short.
TEST(LineEditAccessibility, EveryOffsetLiesInOneRunOverTheWholeText)
{
    installLineEditAccessibility();
    QLineEdit edit(QStringLiteral("120"));
    QSpinBox spin;
    spin.setRange(1, 999999);
    spin.setValue(96);
    struct Case {
        const char* what;
        QAccessibleInterface* read;
        QString value;
    };
    // The second case asks the spin box itself, not the line edit inside it, so the text must also
    // come out right when reached through the outer control.
    const Case cases[] = {
        {"a line edit", QAccessible::queryAccessibleInterface(&edit), QStringLiteral("120")},
        {"a spin box's line edit", QAccessible::queryAccessibleInterface(&spin), QStringLiteral("96")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QAccessibleTextInterface* text = c.read->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->characterCount(), c.value.size());
        EXPECT_EQ(text->text(0, text->characterCount()), c.value);
        // The end position counts as an offset too: for "120" the loop asks at 0, 1, 2 and 3, and
        // each must answer with the run from 0 to 3.
        for (int offset = 0; offset <= c.value.size(); ++offset) {
            // Starts at -2, which is neither a real offset nor the -1 that stands for no run, so a
            // call that leaves the results untouched fails the checks.
            int start = -2;
            int end = -2;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << "at " << offset;
            EXPECT_EQ(end, c.value.size()) << "at " << offset;
        }
    }
}

TEST(LineEditAccessibility, ABoxThePlayerCannotTypeIntoIsReadOnlyNotEditable)
{
    installLineEditAccessibility();
    QLineEdit typed(QStringLiteral("no name"));
    QLineEdit readOnly(QStringLiteral("03:39"));
    readOnly.setReadOnly(true);
    // A disabled box is not set read only, yet nobody can type into it, so it is expected to
    // report the same state as the read-only one.
    QLineEdit disabled(QStringLiteral("116"));
    disabled.setEnabled(false);
    struct Case {
        const char* what;
        QLineEdit* edit;
        bool editable;
    };
    for (const Case& c :
         {Case{"typed into", &typed, true}, Case{"read only", &readOnly, false}, Case{"disabled", &disabled, false}}) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(c.edit);
        EXPECT_EQ(read->state().editable, c.editable);
        EXPECT_EQ(read->state().readOnly, !c.editable);
        // Compared before the insertion below, which changes the text of the box that can be typed
        // into.
        EXPECT_EQ(read->text(QAccessible::Value), c.edit->text());
        // Changes through the screen reader obey the box as typing does.
        read->editableTextInterface()->insertText(0, QStringLiteral("x"));
        // "no name" becomes "xno name", while "03:39" and "116" must stay as they were.
        EXPECT_EQ(c.edit->text().startsWith(u'x'), c.editable);
    }
    // The text fills the limit of 8 exactly, so inserting "9" at its end would make nine
    // characters and has to be refused.
    typed.setMaxLength(8);
    typed.setText(QStringLiteral("12345678"));
    QAccessible::queryAccessibleInterface(&typed)->editableTextInterface()->insertText(8, QStringLiteral("9"));
    EXPECT_EQ(typed.text(), QStringLiteral("12345678")) << "the length limit holds";
}

TEST(SpokenStatusBar, IsAStatusBarSaysTheStatusOfTheMomentAndLetsClicksThrough)
{
    QWidget window;
    window.resize(200, 100);
    auto* box = new QPushButton(QStringLiteral("03:39"), &window);
    box->setGeometry(10, 10, 80, 30);
    int seconds = 219;
    // The bar is created after the button with the same geometry, so it lies on top and a click at
    // the button's centre has to pass through it. The function captures the counter by reference,
    // so the later change to 220 is seen without telling the bar.
    auto* bar = new SpokenStatusBar(&window, box->geometry(),
                                    [&seconds] { return QStringLiteral("%1 seconds").arg(seconds); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(bar);
    EXPECT_EQ(read->role(), QAccessible::StatusBar);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("219 seconds"));
    seconds = 220;
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("220 seconds")) << "asked anew each time";
    EXPECT_FALSE(read->state().invisible) << "a screen reader passes over what is not showing";

    QSignalSpy clicked(box, &QPushButton::clicked);
    // Through the window, as a real click comes, so that the widget under the pointer takes it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, box->geometry().center());
    EXPECT_EQ(clicked.count(), 1) << "the click reaches the box under it";
    EXPECT_EQ(window.grab().toImage(), [&] {
        bar->hide();
        return window.grab().toImage();
    }()) << "it draws nothing";
}

// A panel of two rows of three labels, as the best-times tables are made.
class LabelTableTest : public ::testing::Test {
protected:
    // Each label's text gives its place, so rows[1][2] starts as "r1c2". The labels are children
    // of the panel, which deletes them; the lists hold plain pointers.
    LabelTableTest()
    {
        for (int row = 0; row < 2; ++row) {
            QList<QLabel*> labels;
            for (int column = 0; column < 3; ++column)
                labels.append(new QLabel(QStringLiteral("r%1c%2").arg(row).arg(column), &panel));
            rows.append(labels);
        }
    }

    QWidget panel;
    QList<QList<QLabel*>> rows;
};

TEST_F(LabelTableTest, PanelIsATableWithHeadersAndItsLabelsAreItsCells)
{
    // An interface made before the panel was described must not stay.
    ASSERT_EQ(QAccessible::queryAccessibleInterface(rows[1][2])->role(), QAccessible::StaticText);
    // The title becomes the table's name, the three headings its column headers, and the labels
    // its cells in the order of the lists.
    describeAsTable(&panel,
                    {QStringLiteral("Best times"),
                     {QStringLiteral("Name"), QStringLiteral("Tiles left"), QStringLiteral("Time")},
                     rows});

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Best times"));
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->columnDescription(1), QStringLiteral("Tiles left"));

    QAccessibleInterface* cell = grid->cellAt(1, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    // The cell stands for the label itself, not for a copy of its text, which is why the change of
    // text below shows in an interface fetched earlier.
    EXPECT_EQ(cell->object(), rows[1][2]);
    rows[1][2]->setText(QStringLiteral("03:25"));
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("03:25")) << "cells read the label as it is now";
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 1);
    EXPECT_EQ(place->columnIndex(), 2);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells().first()->text(QAccessible::Name), QStringLiteral("Time"));
    // Asking for the label directly must give the same object as asking the table, or a screen
    // reader would meet one label as two things.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rows[1][2]), cell);

    // The headers, then the cells row by row.
    ASSERT_EQ(table->childCount(), 9);
    EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QStringLiteral("Name"));
    // The three headers take indexes 0 to 2, so a cell is at 3 + row * 3 + column: row 0, column 1
    // is child 4, and row 1, column 2 is child 8, the last of the nine.
    EXPECT_EQ(table->child(4), grid->cellAt(0, 1));
    EXPECT_EQ(table->indexOfChild(cell), 8);
    EXPECT_EQ(cell->parent(), table);
}

TEST(KeyHelp, F1OpensTheListOfKeysAndF1OrEscapeClosesIt)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    KeyHelp* keys = installKeyHelp(
        &window, QStringLiteral("Keys"),
        {{QStringLiteral("Ctrl+R"), QStringLiteral("Retry")}, {QStringLiteral("F1"), QStringLiteral("This list")}});
    // Set while no dialog exists yet, so the note has to be kept until the list is built and then
    // shown in it.
    keys->setNote(QStringLiteral("Board 3"));
    EXPECT_EQ(window.findChild<KeyHelpDialog*>(), nullptr) << "the list is built when it is first asked for";

    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = window.findChild<KeyHelpDialog*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(keys->dialog(), help) << "and only once";
    QTableWidget* table = help->table();
    // One row for each pair given to the installer: the key in column 0, what it does in column 1.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Ctrl+R"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("This list"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Action"));
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("KeyHelpNote"))->text(), QStringLiteral("Board 3"))
        << "a note given before the list was built";
    // Activation arrives through the event loop after the dialog is shown; without the wait the
    // focus widget could still be the window's, or null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
    EXPECT_EQ(QApplication::focusWidget(), table) << "the list takes the focus, so arrows read it";
    // The key goes to the table inside the dialog, so F1 has to close the list even while the
    // table holds the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_FALSE(help->isVisible());

    window.activateWindow();  // the offscreen platform leaves no window active when a dialog closes
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    QTest::keyClick(&window, Qt::Key_F1);
    // The pointer from the first opening is used again, so closing must hide the dialog and not
    // delete it.
    ASSERT_TRUE(help->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

}  // namespace

namespace {

TEST(JoinedText, LabelsOfOneSentenceAreHeardAsOneTextInTheirOrder)
{
    QWidget panel;
    auto* caption = new QLabel(QStringLiteral("Last men standing:"), &panel);
    auto* with = new QLabel(QStringLiteral("with "), &panel);
    auto* number = new QLabel(QStringLiteral("0  men."), &panel);
    auto* winner = new QLabel(QStringLiteral("Yari Ashigaru (1) "), &panel);
    // The order given here, not the order in which the labels were created, decides the sentence:
    // the winner was made last but is heard second.
    describeAsOneText(&panel, {caption, winner, with, number});

    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(&panel);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    // Runs of spaces shrink to one and the ends are trimmed: "with " and "0  men." are heard as
    // "with 0 men."
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Last men standing: Yari Ashigaru (1) with 0 men."));
    EXPECT_EQ(line->childCount(), 0) << "the loose words are not heard a second time";
    number->setText(QStringLiteral("37  men."));
    // The sentence is put together from the labels when it is asked for, so the interface fetched
    // before the change reads the new number.
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Last men standing: Yari Ashigaru (1) with 37 men."));
}

TEST(WindowAccessibility, AGroupingFrameIsAPanel)
{
    QWidget window;
    auto* group = new QFrame(&window);
    QAccessible::queryAccessibleInterface(group);  // made before it is described
    describeAsPanel(group);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(group)->role(), QAccessible::Pane);
}

TEST(SpokenNews, EachNewsIsToldAsANotificationThatIsNeverDrawn)
{
    QWidget window;
    auto* news = new SpokenNews(&window);
    window.show();
    QSignalSpy told(news, &SpokenNews::told);
    news->tell(QStringLiteral("Pair removed, 104 tiles left."));
    news->tell(QStringLiteral("Pair removed, 104 tiles left."));
    news->tell(QString());
    ASSERT_EQ(told.size(), 2) << "the same news twice is told twice; no news is not told";
    // The second signal's first argument: a repeat carries the full text again.
    EXPECT_EQ(told.at(1).at(0).toString(), QStringLiteral("Pair removed, 104 tiles left."));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(news);
    EXPECT_EQ(read->role(), QAccessible::Notification);
    // The empty news returned before it could set a name, so the last real news is still the name.
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Pair removed, 104 tiles left."));
    // The widget hid itself when it was built, so showing its window afterwards does not show it.
    EXPECT_FALSE(news->isVisible());
}

TEST(SpokenNews, ANoticeIsANotification)
{
    QWidget window;
    auto* notice = new QWidget(&window);
    QAccessible::queryAccessibleInterface(notice);  // made before it is described
    describeAsNotice(notice);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
}

// A screen reader speaks a notification as it appears, and whatever takes
// the focus: a notice that takes the focus as it appears is spoken once.
TEST(SpokenNews, ANoticeIsSpokenOnceWhetherOrNotItTakesTheFocus)
{
    for (const bool takesFocus : {false, true}) {
        QWidget window;
        auto* notice = new QWidget(&window);
        notice->setFocusPolicy(Qt::StrongFocus);
        notice->setAccessibleName(QStringLiteral("You win"));
        describeAsNotice(notice, [takesFocus] { return takesFocus; });
        // Hidden explicitly so that showing the window does not show the notice with it; its
        // appearance has to come later, while events are being recorded.
        notice->hide();
        window.show();
        // Only an active window gives its widgets the real focus, which the second pass needs for
        // the focus event.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Created after the window is up, so the events of its own appearance are not in the
        // record.
        AccessibilityEvents events;
        notice->show();
        if (takesFocus)
            notice->setFocus();
        const std::vector<HeardEvent> heard = events.take();
        // Two things make the notice heard: appearing with the notification role, or taking the
        // focus. Without focus, the show event counts and gives 1. With focus, the notice appears
        // as a pane, which does not count, and the focus event gives the 1.
        const auto spoken = [](const HeardEvent& e) {
            return e.name == "You win"
                && ((e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
                    || e.type == QAccessible::Focus);
        };
        EXPECT_EQ(std::ranges::count_if(heard, spoken), 1) << "taking the focus: " << takesFocus;
        // On the pass that takes the focus, the role was a pane during the show and must be back
        // to a notification once the focus has arrived.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification)
            << "taking the focus: " << takesFocus;
    }
}

}  // namespace
