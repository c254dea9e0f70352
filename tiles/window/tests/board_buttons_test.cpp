// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "tiles/rules/layout_catalogue.h"
#include "tiles/window/picture_button.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>

#include <cstdlib>

using namespace mokaru::tiles;

namespace {

// Plays on piles set by hand, moves the test clock itself and then presses a button or closes the
// window, so that the line entered in the best-times file is known in advance.
class BoardButtons : public WindowTest {
protected:
    // Plays one pair on the board in play and lets 75 seconds pass.
    void playOnePair()
    {
        // The two tiles of kind 5 are the pair to remove. The pair of kind 3 stays behind, so the
        // removal does not end the board.
        placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {3}}});
        // Set after the piles are placed, so that removing one pair leaves 98, the number the
        // tests look for in the table.
        form->Game.TilesLeft = 100;
        clickPile(2, 2);
        clickPile(4, 4);
        // Time passes only here, and the timer's handler is called by hand to take it up: 75
        // seconds show as 01:15.
        clock.seconds += 75;
        form->Timer1Timer();
        restoreLayout();
    }
    // Puts the heights of the layout in play back, which the piles above replaced.
    void restoreLayout() { form->Game.LayoutHeights = LayoutCatalogue[form->Game.LayoutNumber]; }
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(BoardButtons, RetryOffersTheResultThenDealsTheSameLayoutAgain)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    playOnePair();
    press(control<PictureButton>("sameboardbutton1024"));

    // A record is five lines ending in CR LF: name, tiles left, time, seconds and "--". The first
    // 25 characters are exactly the new record up to its dashes, so the rest of the table does not
    // matter.
    EXPECT_EQ(bestTimes(layout).substr(0, 25), "Player\r\n98\r\n01:15\r\n75\r\n--");
    EXPECT_EQ(form->Game.LayoutNumber, layout);
    // A full deal has 120 tiles, so the 98 of the board just closed is gone.
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_EQ(control<QLabel>("hiname1")->text(), QStringLiteral("Player")) << "the board start reads the new table";
    EXPECT_EQ(control<QLabel>("hitime1")->text(), QStringLiteral("01:15"));
    EXPECT_EQ(control<EditBox>("timeedit")->text(), QStringLiteral("00:00"));
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(form->Game.SelectionState, 0);
}

TEST_F(BoardButtons, ChosenBoardTakesTheLayoutFromTheSpinBox)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int played = form->Game.LayoutNumber;
    // Picks a layout that differs from the one in play, whichever that is, so the change of layout
    // can be seen.
    const int chosen = played == 5 ? 6 : 5;
    // A recognisable first record in the chosen layout's file shows below that the labels are read
    // from that file and not from the one of the board just closed.
    writeBestTimes(chosen, record("Chosen", 10, "03:00", 180) + defaultTable());
    playOnePair();
    control<QSpinBox>("chooseboardspin")->setValue(chosen);
    press(control<PictureButton>("chooseboard1024"));

    // The result belongs to the layout that was played, although the spin box already shows
    // another when the button is pressed.
    EXPECT_EQ(bestTimes(played).substr(0, 8), "Player\r\n");
    EXPECT_EQ(form->Game.LayoutNumber, chosen);
    EXPECT_EQ(control<EditBox>("layoutnumedit2")->text(), QString::number(chosen));
    EXPECT_EQ(control<QLabel>("hiname1")->text(), QStringLiteral("Chosen"));
    // The heights add up to the number of tiles in a full layout, which shows that a whole layout
    // is in place.
    int tiles = 0;
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            tiles += form->Game.LayoutHeights[row][column];
    EXPECT_EQ(tiles, 120);
}

TEST_F(BoardButtons, TypedBoardNumberStaysAsTypedAndIsHeldWithin1To16)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* spin = control<QSpinBox>("chooseboardspin");
    auto* typing = spin->findChild<QLineEdit*>();
    ASSERT_NE(typing, nullptr);
    // Numbers above the range end at 16, even one too large for a 32-bit int; zero, negative
    // numbers, letters and an empty box end at 1.
    const struct {
        const char* typed;
        int layout;
    } cases[] = {{"17", 16}, {"20", 16}, {"99999999999", 16}, {"0", 1}, {"-1", 1}, {"abc", 1}, {"", 1}, {"9", 9}};
    for (const auto& c : cases) {
        spin->setFocus();
        // Clears what the case before left in the box, so that each text is typed into an empty
        // one.
        typing->selectAll();
        QTest::keyClick(typing, Qt::Key_Delete);
        QTest::keyClicks(typing, QString::fromLatin1(c.typed));
        // Checked before the button is pressed: the range is applied when the board is chosen, not
        // while typing.
        EXPECT_EQ(typing->text(), QString::fromLatin1(c.typed)) << "every keystroke is taken";
        press(control<PictureButton>("chooseboard1024"));
        EXPECT_EQ(form->Game.LayoutNumber, c.layout) << "typed \"" << c.typed << '"';
        EXPECT_EQ(spin->value(), c.layout);
    }
}

// Pixels of the text's colour, or near it, in a picture of the box's text.
int inkPixels(const QImage& picture, QColor ink)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The differences of the three channels are added up, and a sum below 160 counts as
            // ink, which lets in the darker part of smoothed edges. For black ink a grey of 50
            // counts (150), a grey of 60 does not (180).
            count += std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green())
                        + std::abs(pixel.blue() - ink.blue())
                    < 160
                ? 1
                : 0;
        }
    return count;
}

// The widget as a display of that ratio shows it: painted at the ratio's pixels in the same
// place and size, as QT_SCALE_FACTOR does for the whole window.
QImage shownAtRatio(QWidget& widget, qreal ratio, QColor background)
{
    // The picture has the display's pixels while its device pixel ratio keeps the widget's own
    // coordinates: 80 by 40 at 1.5 becomes 120 by 60.
    QImage shown((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(background);
    widget.render(&shown);
    return shown;
}

// The box keeps its size and place, and the two digits of layouts 10 to 16
// show whole in it at 100, 150 and 200 %: as many pixels of ink as the number
// drawn in the open at the same ratio.
TEST_F(BoardButtons, TheBoardNumberBoxShowsTwoDigitsWhole)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* spin = control<QSpinBox>("chooseboardspin");
    EXPECT_EQ(spin->geometry(), QRect(945, 573, 41, 26));
    auto* typing = spin->findChild<QLineEdit*>();
    const QColor ink = typing->palette().color(QPalette::Text);
    const QColor paper = typing->palette().color(QPalette::Base);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (int layout = 10; layout <= 16; ++layout) {
            spin->setValue(layout);
            // The reference has far more room than the number needs, so nothing of it is cut off;
            // font, ink and paper are those of the box.
            QImage open((QSizeF(80, 40) * ratio).toSize(), QImage::Format_RGB32);
            open.setDevicePixelRatio(ratio);
            open.fill(paper);
            QPainter painter(&open);
            painter.setFont(typing->font());
            painter.setPen(ink);
            painter.drawText(QRect(0, 0, 80, 40), Qt::AlignCenter, QString::number(layout));
            painter.end();
            const int shown = inkPixels(shownAtRatio(*typing, ratio, paper), ink);
            // At least nine tenths of the reference's ink must show, compared in whole numbers:
            // against 200 pixels, 180 are enough (1800 on both sides) and 179 are not. The margin
            // allows for digits that fall differently on the pixels.
            EXPECT_GE(shown * 10, inkPixels(open, ink) * 9) << "layout " << layout << " at " << ratio * 100 << " %";
        }
    }
}

TEST_F(BoardButtons, RandomBoardOffersTheResultAndDealsALayoutDrawnAtRandom)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int played = form->Game.LayoutNumber;
    playOnePair();
    press(control<PictureButton>("randombutton1024"));
    EXPECT_EQ(bestTimes(played).substr(0, 8), "Player\r\n");
    // The drawn layout may be any, so the test asks only that the spin box agrees with the game.
    EXPECT_EQ(control<QSpinBox>("chooseboardspin")->value(), form->Game.LayoutNumber);
    EXPECT_EQ(form->Game.TilesLeft, 120);
}

TEST_F(BoardButtons, NewBoardHidesTheNoticesAndDropsTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The tile of kind 7 has no partner; clicking it leaves a selection open for the new board to
    // drop.
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 1, {7}}});
    clickPile(1, 1);
    // The notices are shown by hand, which spares playing one board to a win and another to a
    // loss.
    control<QFrame>("winpanel1024")->show();
    control<QFrame>("losepanel1024")->show();
    restoreLayout();
    press(control<PictureButton>("sameboardbutton1024"));
    EXPECT_FALSE(control<QFrame>("winpanel1024")->isVisible());
    EXPECT_FALSE(control<QFrame>("losepanel1024")->isVisible());
    EXPECT_EQ(form->Game.SelectionState, 0);
    EXPECT_EQ(control<EditBox>("remainingedit")->text(), QString());
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), QColor(192, 192, 192));
}

TEST_F(BoardButtons, UntouchedBoardIsNeverEntered)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    // No pair was removed, so neither the retry nor the close after it may write; the one
    // comparison at the end covers both.
    press(control<PictureButton>("sameboardbutton1024"));
    form->close();
    EXPECT_EQ(bestTimes(layout), defaultTable());
}

TEST_F(BoardButtons, WonBoardIsRecordedWithTheTimeItEndedAt)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    clock.seconds += 30;
    form->Timer1Timer();
    // The only pair on the board: removing it wins with 0 tiles left, 30 seconds after the start.
    placePiles({{2, 2, {5}}, {4, 4, {5}}});
    clickPile(2, 2);
    clickPile(4, 4);
    restoreLayout();
    // Time that passes after the win must not count: the record says 30 seconds, not 530.
    clock.seconds += 500;
    press(control<PictureButton>("sameboardbutton1024"));
    EXPECT_EQ(bestTimes(layout).substr(0, 22), "Player\r\n0\r\n00:30\r\n30\r\n");
}

TEST_F(BoardButtons, ClosingTheWindowOffersTheResultAndEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    playOnePair();
    // The name is read from the box when the result is entered, so a name set just before closing
    // is the one recorded.
    control<EditBox>("nameedit")->setText(QStringLiteral("Kenshin"));
    form->close();
    EXPECT_EQ(bestTimes(layout).substr(0, 9), "Kenshin\r\n");
    EXPECT_TRUE(form->programEnded());
    EXPECT_FALSE(form->endedByError()) << "a normal close ends with status 0";
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(BoardButtons, BestTimesFileThatCannotBeRankedIsReportedAndTheNextBoardStillStarts)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    // The table ends after one record, so ranking finds an empty text where it expects a number;
    // that is the '' in the message.
    writeBestTimes(layout, record("Short file", 0, "00:01", 1));
    playOnePair();
    press(control<PictureButton>("sameboardbutton1024"));
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("'' is not a valid integer value.")});
    EXPECT_EQ(bestTimes(layout), record("Short file", 0, "00:01", 1));
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
}

TEST_F(BoardButtons, BestTimesFileWithATextForANumberIsReportedAndLeftAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    // The first record is sound and the second has "12a" as its tiles left, so the error comes
    // partway through the table. The file must still be left unchanged to the byte.
    const std::string damaged = record("Broken", 0, "00:01", 1) + "Odd\r\n12a\r\n00:02\r\n2\r\n--\r\n";
    writeBestTimes(layout, damaged);
    playOnePair();
    form->close();
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("'12a' is not a valid integer value.")});
    EXPECT_EQ(bestTimes(layout), damaged);
    EXPECT_TRUE(form->programEnded());
}

TEST_F(BoardButtons, MissingBestTimesFileAtTheNextBoardAbortsWithoutDealing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    playOnePair();
    // Deleted only once the board has been played, so that the file is missing when the result is
    // to be entered.
    std::filesystem::remove(folder.file("hi_layout" + std::to_string(layout) + ".hi"));
    press(control<PictureButton>("sameboardbutton1024"));
    EXPECT_EQ(errors.abortCaptions.size(), 1);
    EXPECT_TRUE(form->programEnded());
    EXPECT_EQ(quitCalls, 1);
    // The count stays at what the removed pair left; a new deal would have made it 120.
    EXPECT_EQ(form->Game.TilesLeft, 98) << "nothing more is dealt";
    EXPECT_FALSE(std::filesystem::exists(folder.file("hi_layout" + std::to_string(layout) + ".hi")));
}

}  // namespace
