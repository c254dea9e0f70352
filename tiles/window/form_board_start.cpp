// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a board: closing the board in play, choosing the layout, dealing.

#include "tiles/window/board_starter.h"

#include "tiles/records/history/board_record.h"
#include "tiles/rules/board_start.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/selection.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_clock.h"
#include "tiles/window/board_history.h"
#include "tiles/window/board_number_spin.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/form_board_start_side.h"
#include "tiles/window/hidden_counts.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/picture_button.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/play_options.h"
#include "tiles/window/tiles_text.h"
#include "tiles/window/window_controls.h"
#include "tiles/window/window_font.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QSpinBox>

namespace mokaru::tiles {

namespace {

// Takes the player from one board to the next. The picture buttons, their hidden counterparts and
// the shortcuts end in the same three handlers, reached through the window's press, which supplies
// the game state. A handler closes the board in play, gives up if that ended the program, settles
// the layout and calls selectboard, which clears the old board's traces and goes on to
// runBoardStart. BoardStarter fixes the order of these steps, while BoardStartSide carries out the
// window's part of them.
PictureButton* pictureButton(QWidget* parent, const char* name, const QString& words, QRect place)
{
    auto* button = new PictureButton(name, words, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

// A letter or a sign typed without Ctrl is no part of a board number.
bool meaninglessInNumberBox(const QKeyEvent& key)
{
    // Shift and the keypad do not count as modifiers here: Shift+P is meaningless in the box,
    // while Ctrl+G, 7, Backspace and the arrow keys are left to it.
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)).toInt() != 0 || key.text().isEmpty())
        return false;
    const QChar typed = key.text().front();
    return typed.isPrint() && !typed.isDigit() && !typed.isSpace();
}

// Return in the board-number box deals that board, as the button beside it
// does, and the keys go back to the board. A key that means nothing in a
// number (H, P, W ...) does what it does on the board, and is never typed.
class NumberBoxKeys final : public QObject {
public:
    // The button and the board are borrowed and must live as long as the filter can receive keys;
    // the parent owns the filter.
    NumberBoxKeys(QAbstractButton* button, QWidget* board, QObject* parent)
        : QObject(parent), button_(button), board_(board)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt asks the focused widget with this event whether it wants a key before shortcuts are
        // tried. Ignoring the event and keeping it from the box leaves the key free for a
        // shortcut.
        if (event->type() == QEvent::ShortcutOverride && meaninglessInNumberBox(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* pressed = static_cast<QKeyEvent*>(event);
            // Key_Return is the main key and Key_Enter the one on the keypad.
            if (pressed->key() == Qt::Key_Return || pressed->key() == Qt::Key_Enter) {
                // The click runs its handler before it returns, so the number is read and the
                // board dealt before the focus moves.
                button_->click();
                board_->setFocus(Qt::OtherFocusReason);
                return true;
            }
            // Reached when no shortcut took the key: it is swallowed so that the box never sees
            // it.
            if (meaninglessInNumberBox(*pressed))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
    QWidget* board_;
};

}  // namespace

void TMainForm::BoardStartSide::closeBoard()
{
    // The clock stops first, because the history record takes its elapsed seconds from Game.
    form_.clock_->stoptimer(form_.Game);
    // The loss is read from the notice, so this must run before clearBoard hides it. isHidden
    // tells whether the notice itself was hidden, even while the whole window is not on screen.
    // Left counts only for a board neither won nor lost.
    form_.history_->recordBoardEnd(BoardResult::Left, !form_.losepanel1024->isHidden(), form_.playAids_->help().aids());
    form_.checkhiscores();
}

int TMainForm::BoardStartSide::drawLayoutNumber() { return tiles::drawLayoutNumber(*form_.random_); }

void TMainForm::BoardStartSide::clearBoard()
{
    for (QFrame* panel : {form_.losepanel1024, form_.winpanel1024})
        panel->hide();
    form_.remainingedit->clear();
}

// Besides giving the number, this blanks the picture of the chosen tile, so it belongs to the
// start of a board and is no plain query.
int TMainForm::BoardStartSide::nextDealNumber()
{
    form_.chosenimage->blank();
    return form_.options_->nextDealNumber(*form_.random_);
}

void TMainForm::BoardStartSide::startHelp(int dealNumber) { form_.playAids_->startBoard(dealNumber); }

void TMainForm::BoardStartSide::showBoardStart(const BoardStart& start, int dealNumber)
{
    form_.DrawBoard();
    form_.counts_->applyEdgeCount(start.edges);
    // Sets the shown time for the new board; a timer that is still active is not restarted.
    form_.clock_->starttimer(form_.Game);
    form_.counts_->showLayoutOfSixteen(QString::fromStdString(start.layoutOfSixteen));
    form_.layoutnumedit2->setText(QString::fromStdString(start.layoutNumber));
    form_.access_->tellBoardStart(start, dealNumber);
}

// The handlers capture this object, but their connections last as long as the window, so it must
// stay alive while clicks can arrive.
BoardStarter::BoardStarter(QWidget* window, BoardStartWindow& side) : side_(side)
{
    sameboardbutton1024
        = pictureButton(window, "sameboardbutton1024", TilesText::tr("Retry this board"), QRect(775, 514, 199, 26));
    randombutton1024
        = pictureButton(window, "randombutton1024", TilesText::tr("Choose random board"), QRect(775, 543, 196, 26));
    chooseboard1024
        = pictureButton(window, "chooseboard1024", TilesText::tr("Choose board number :"), QRect(775, 573, 168, 26));
    QObject::connect(sameboardbutton1024, &QAbstractButton::clicked, window,
                     [this] { side_.press(&BoardStarter::NewBoard_buttonClick); });
    QObject::connect(randombutton1024, &QAbstractButton::clicked, window,
                     [this] { side_.press(&BoardStarter::randomboardbuttonClick); });
    QObject::connect(chooseboard1024, &QAbstractButton::clicked, window,
                     [this] { side_.press(&BoardStarter::chooseboardbuttonClick); });

    chooseboardspin = new BoardNumberSpin(window);
    chooseboardspin->setObjectName(QStringLiteral("chooseboardspin"));
    chooseboardspin->setGeometry(945, 573, 41, 26);
    chooseboardspin->setFont(tilesFont(SideFontPixels));
    // Stands only until the first board puts its own layout number here.
    chooseboardspin->setValue(1);
    QPalette palette = chooseboardspin->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    palette.setColor(QPalette::Text, QColor(64, 0, 64));
    chooseboardspin->setPalette(palette);
}

// Must run before the first selectboard, which hides the two panels made here without checking for
// null.
void BoardStarter::createHiddenControls(QWidget* window)
{
    newboard_speedbutton = hiddenButton(window, "newboard_speedbutton", TilesText::tr("Same board"));
    randomboardbutton = hiddenButton(window, "randomboardbutton", TilesText::tr("Random board"));
    chooseboardbutton = hiddenButton(window, "chooseboardbutton", TilesText::tr("Choose board"));
    QObject::connect(newboard_speedbutton, &QPushButton::clicked, window,
                     [this] { side_.press(&BoardStarter::NewBoard_buttonClick); });
    QObject::connect(randomboardbutton, &QPushButton::clicked, window,
                     [this] { side_.press(&BoardStarter::randomboardbuttonClick); });
    QObject::connect(chooseboardbutton, &QPushButton::clicked, window,
                     [this] { side_.press(&BoardStarter::chooseboardbuttonClick); });

    win_panel = hiddenPanel(window, "win_panel");
    lose_panel = hiddenPanel(window, "lose_panel");
}

void BoardStarter::addKeys(QWidget* window, QWidget* board)
{
    chooseboardspin->installEventFilter(new NumberBoxKeys(chooseboard1024, board, chooseboardspin));
    // The shortcuts click the visible buttons, so keys and mouse take the same path.
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_R), "retryShortcut", [this] { sameboardbutton1024->click(); });
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_N), "randomShortcut", [this] { randombutton1024->click(); });
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_G), "boardNumberShortcut", [this] {
        chooseboardspin->setFocus(Qt::ShortcutFocusReason);
        // With the old number selected, the first digit typed replaces it.
        chooseboardspin->selectAll();
    });
    chooseboardspin->setAccessibleName(TilesText::tr("Board number"));
}

// The first board has no predecessor, so nothing is closed, recorded or cleared. The layout must
// be in the game before runBoardStart, which reads that layout's best times.
void BoardStarter::chooseboardfirsttime(GameState& game)
{
    const int layout = side_.drawLayoutNumber();
    putlayout(game, layout);
    chooseboardspin->setValue(layout);
    runBoardStart(game);
}

void BoardStarter::selectboard(GameState& game)
{
    side_.clearBoard();
    for (QFrame* panel : {lose_panel, win_panel})
        panel->hide();
    dropselection(game);
    runBoardStart(game);
}

// Both ways into a board go on alike from reading the layout's table: the
// rules deal and count, and the window shows the board, the count and the
// layout and starts the clock.
void BoardStarter::runBoardStart(GameState& game)
{
    // The player may choose Abort while the table is read, which ends the program; the check below
    // then keeps a board from being dealt.
    side_.readBestTimes();
    if (side_.programEnded())
        return;
    const int dealNumber = side_.nextDealNumber();
    // One number serves the deal, the help and the announcement of the board, so all three speak
    // of the same deal.
    DealRandom dealRandom(dealNumber);
    const BoardStart start = tiles::startBoard(game, dealRandom);
    side_.startHelp(dealNumber);
    // The box follows the layout really in play, whatever was typed in it before.
    chooseboardspin->setValue(game.LayoutNumber);
    side_.showBoardStart(start, dealNumber);
}

// Ranking the closed board can end the program, so each caller asks programEnded before it goes
// on.
void BoardStarter::finishlastboard() { side_.closeBoard(); }

// The layout stays as it is, but the deal number is asked for anew in runBoardStart.
void BoardStarter::NewBoard_buttonClick(GameState& game)
{
    finishlastboard();
    if (side_.programEnded())
        return;
    selectboard(game);
}

void BoardStarter::randomboardbuttonClick(GameState& game)
{
    finishlastboard();
    if (side_.programEnded())
        return;
    // The new layout is put in only after the old board is closed, since the history and the
    // ranking read the game as it stands. Leaving layout 12 for 40 must still record 12.
    putlayout(game, side_.drawLayoutNumber());
    selectboard(game);
}

void BoardStarter::chooseboardbuttonClick(GameState& game)
{
    finishlastboard();
    if (side_.programEnded())
        return;
    // The box's text is read, not its value, so layoutFromText decides which layout the typed
    // characters give.
    putlayout(game, layoutFromText(chooseboardspin->cleanText().toStdString()));
    selectboard(game);
}

}  // namespace mokaru::tiles
