// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/tests/calculator_fixture.h"
#include "platform/testing/text_shown.h"

#include <QFrame>
#include <QPushButton>
#include <QStatusBar>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>

using namespace mokaru::calculator;

namespace {

using WindowSizeTest = CalculatorFixture;

// The first size, then 150 % and 200 % of it, a wide and low window, a narrow and tall one,
// and a maximised one on a 1920 x 1080 screen.
const QSize Sizes[] = {{488, 475}, {732, 712}, {976, 950}, {1200, 475}, {488, 900}, {1920, 1048}};

std::string sizeText(QSize size) { return std::to_string(size.width()) + " x " + std::to_string(size.height()); }

std::map<QString, QRect> placesOf(const QWidget& window)
{
    std::map<QString, QRect> places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Qt's own parts of the lists' popups come and go as they are opened.
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QStringLiteral("qt_"))) {
            places[control->objectName()] = control->geometry();
        }
    }
    return places;
}

// The controls of one parent that show something of their own: the rules under the bars are
// lines between them and the top bar holds the buttons, so neither counts.
QList<QWidget*> shownControls(QWidget& parent, const QList<QWidget*>& besides)
{
    QList<QWidget*> shown;
    for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && !besides.contains(control)) {
            shown.append(control);
        }
    }
    return shown;
}

// The labels and the boxes' texts.
QList<QWidget*> textControls(QWidget& window)
{
    QList<QWidget*> texts;
    for (QWidget* text : window.findChildren<QWidget*>()) {
        const bool shown = text->isVisible() && !text->size().isEmpty();
        if (shown && (qobject_cast<QLabel*>(text) != nullptr || qobject_cast<QLineEdit*>(text) != nullptr)) {
            texts.append(text);
        }
    }
    return texts;
}

mokaru::platform::Ink inkOf(QWidget& text)
{
    return mokaru::platform::inkOf(mokaru::platform::paintedAtRatio(text, 1.0, Qt::white),
                                   text.palette().color(QPalette::WindowText));
}

// Every control stays inside the window and beside the others, and every text shows whole.
TEST_F(WindowSizeTest, EverySizeKeepsTheControlsInsideApartAndReadable)
{
    choose(form.Unit1FatigueBox, 4);
    // What each text shows at the first size, where the design set its boxes.
    std::map<const QWidget*, mokaru::platform::Ink> firstInk;
    for (QWidget* text : textControls(form)) {
        firstInk[text] = inkOf(*text);
    }
    for (const QSize size : Sizes) {
        SCOPED_TRACE(sizeText(size));
        form.resize(size);
        ASSERT_EQ(form.size(), size);
        for (QWidget* parent :
             {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Panel1), static_cast<QWidget*>(form.Panel3)}) {
            const QList<QWidget*> controls = shownControls(*parent, {form.Panel1, form.Panel2});
            for (qsizetype i = 0; i < controls.size(); ++i) {
                const QRect place = controls[i]->geometry();
                const std::string name = controls[i]->objectName().toStdString();
                // The first button stands a pixel over the bar's left edge, as designed.
                EXPECT_TRUE(parent->rect().adjusted(-1, 0, 0, 0).contains(place)) << name;
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(place.intersects(controls[j]->geometry()))
                        << name << " and " << controls[j]->objectName().toStdString();
                }
            }
        }
        // No text shows less of itself than at the first size, and the longest entries show whole.
        for (QWidget* text : textControls(form)) {
            const mokaru::platform::Ink ink = inkOf(*text);
            EXPECT_GE(ink.width, firstInk.at(text).width) << text->parentWidget()->objectName().toStdString();
            EXPECT_GE(ink.pixels, firstInk.at(text).pixels) << text->parentWidget()->objectName().toStdString();
        }
        for (QLineEdit* box : {form.Unit1FatigueBox->lineEdit(), form.Unit1NumBox}) {
            EXPECT_TRUE(mokaru::platform::showsWholeText(*box, box->text(), box->palette().color(QPalette::Text),
                                                         box->palette().color(QPalette::Base), 1.0));
        }
        EXPECT_EQ(form.StatusBar->geometry(), QRect(0, size.height() - 19, size.width(), 19));
        EXPECT_EQ(form.Button4->geometry().right(), size.width() - 2);
    }
}

// Larger, the boxes and the results take the room; the buttons and the rows of text do not.
TEST_F(WindowSizeTest, ALargerWindowGrowsTheBoxesGaugesGroupsAndWinnerPanel)
{
    form.resize(976, 950);
    EXPECT_EQ(form.Unit1TypeBox->width(), 240);
    EXPECT_EQ(form.Unit1TypeBox->height(), 21);
    EXPECT_EQ(form.Unit2FatigueBox->width(), 212);
    EXPECT_EQ(form.Damage2CGauge->width(), 450);
    EXPECT_GT(form.Chance1CGauge->height(), 50);
    EXPECT_GT(form.LocationRadioGroup->height(), 81);
    EXPECT_GT(form.Panel3->height(), 73);
    EXPECT_EQ(form.Button1->size(), QSize(75, 41));
    // The draw line stays one sentence, in the middle of the window.
    const int lineLeft = form.LoserLabel->geometry().left();
    const int lineRight = form.findChild<QLabel*>("Label7")->geometry().right();
    EXPECT_LE(std::abs((lineLeft + lineRight) / 2 - 976 / 2), 20) << lineLeft << " " << lineRight;
    EXPECT_EQ(form.findChild<QLabel*>("Label6")->x() - form.NumLabel->geometry().right(), 6);
}

// Back at its first size, the window is the one it was before it grew, to the pixel.
TEST_F(WindowSizeTest, BackAtTheFirstSizeEveryControlAndPixelIsAsBefore)
{
    const std::map<QString, QRect> first = placesOf(form);
    const QImage before = form.grab().toImage();
    form.resize(1500, 1000);
    choose(form.Unit2TypeBox, 8);
    choose(form.Unit2TypeBox, 0);
    form.resize(488, 475);
    for (const auto& [name, place] : placesOf(form)) {
        EXPECT_EQ(place, first.at(name)) << name.toStdString();
    }
    EXPECT_EQ(form.grab().toImage(), before);
}

TEST_F(WindowSizeTest, TheWindowNeverShrinksBelowItsFirstSizeAndF11GoesFullScreen)
{
    EXPECT_EQ(form.minimumSize(), QSize(488, 475));
    EXPECT_GT(form.maximumWidth(), 488);
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_F11);
    EXPECT_TRUE(form.windowState().testFlag(Qt::WindowFullScreen));
    QTest::keyClick(&form, Qt::Key_F11);
    EXPECT_FALSE(form.windowState().testFlag(Qt::WindowFullScreen));
}

}  // namespace
