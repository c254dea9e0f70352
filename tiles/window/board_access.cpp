// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/board_access.h"

#include "platform/accessibility/key_help.h"
#include "platform/accessibility/spoken_news.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/board_start.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/keyboard_cursor.h"
#include "tiles/rules/tile_click.h"
#include "tiles/rules/tile_kind_names.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/tiles_text.h"

#include <QCoreApplication>
#include <QFrame>
#include <QShortcut>
#include <QWidget>

namespace mokaru::tiles {

namespace {

// Looks the name up on each call, in the "MokaruTiles" context, so the text follows the
// translation in force at that moment. `translate` reads a C string, so the names it is given have
// to end in a zero.
QString kindName(int kind) { return QCoreApplication::translate("MokaruTiles", tileKindName(kind).data()); }

// Each row is a pair of texts, the keys and what they do. The handling of a key lives elsewhere,
// as that of Ctrl+B does in the constructor below, so a changed key means a change in both places.
QList<platform::KeyHelpEntry> tilesKeys()
{
    return {
        {TilesText::tr("Tab, Shift+Tab"), TilesText::tr("Move between the board, the name box and the buttons")},
        {TilesText::tr("Ctrl+B"), TilesText::tr("Go to the board")},
        {TilesText::tr("Arrow keys"), TilesText::tr("On the board: move to the nearest pile in that direction")},
        {TilesText::tr("Up, Down"),
         TilesText::tr("On the board: move to the nearest pile in the next row that has piles")},
        {TilesText::tr("N, Shift+N"), TilesText::tr("On the board: move to the next (previous) free tile")},
        {TilesText::tr("F, Shift+F"),
         TilesText::tr("On the board: move to the next (previous) free tile of the selected kind")},
        {TilesText::tr("Home"), TilesText::tr("On the board: move to the first pile")},
        {TilesText::tr("Space, Return"), TilesText::tr("On the board: click the top tile of the pile")},
        {TilesText::tr("Space, Return"), TilesText::tr("On a button: press it")},
        {TilesText::tr("Ctrl+R"), TilesText::tr("Retry this board")},
        {TilesText::tr("Ctrl+N"), TilesText::tr("Choose random board")},
        {TilesText::tr("Ctrl+G"), TilesText::tr("Choose board number: go to the number box")},
        {TilesText::tr("Return"), TilesText::tr("In the number box: deal that board")},
        {TilesText::tr("H or Ctrl+H"),
         TilesText::tr("Hint: mark two free tiles of one kind (the time is then not ranked)")},
        {TilesText::tr("Ctrl+Z"), TilesText::tr("Undo: put the last removed pair back (the time is then not ranked)")},
        {TilesText::tr("Ctrl+Shift+Z, Ctrl+Y"), TilesText::tr("Redo: remove the pair put back again")},
        {TilesText::tr("T"),
         TilesText::tr("Say the time taken and the tiles left (a screen reader's "
                       "read-status-bar command says them too)")},
        {TilesText::tr("P or Ctrl+P"),
         TilesText::tr("Pause: stop the clock and cover the board; any key or click plays on")},
        {TilesText::tr("Ctrl+D"), TilesText::tr("Deal a board by its number on this layout")},
        {TilesText::tr("Ctrl+M"), TilesText::tr("Turn music on or off")},
        {TilesText::tr("Ctrl+L"), TilesText::tr("Next tile set (high contrast, lacquer, your own)")},
        {TilesText::tr("Ctrl+Shift+L"), TilesText::tr("Next cloth under the board")},
        {TilesText::tr("F11"), TilesText::tr("Full screen, or back to the window")},
        {TilesText::tr("Ctrl+,"), TilesText::tr("Preferences (also on a right click beside the board)")},
        {TilesText::tr("Ctrl+Q"), TilesText::tr("Quit (the board is ranked first)")},
        {TilesText::tr("F1"), TilesText::tr("Show or hide this list")},
    };
}

}  // namespace

// The time as the time box shows it ("03:39") in words, with the tiles left:
// "3 minutes 39 seconds, 116 tiles left".
QString spokenStatus(const QString& shownTime, int tilesLeft)
{
    // "03:39" gives the parts "03" and "39", read in base ten as 3 and 39. Text without exactly
    // two parts leaves both flags false.
    const QStringList parts = shownTime.split(u':');
    bool minutesRead = false;
    bool secondsRead = false;
    const int minutes = parts.size() == 2 ? parts[0].toInt(&minutesRead) : 0;
    const int seconds = parts.size() == 2 ? parts[1].toInt(&secondsRead) : 0;
    // Text that does not read as two numbers is spoken just as the box shows it.
    QString time = shownTime;
    // Minutes of zero are left out: "00:39" becomes "39 seconds".
    if (minutesRead && secondsRead)
        time = minutes == 0
            ? TilesText::tr("%n seconds", nullptr, seconds)
            : TilesText::tr("%1 %2", "minutes and seconds")
                  .arg(TilesText::tr("%n minutes", nullptr, minutes), TilesText::tr("%n seconds", nullptr, seconds));
    // `tr` fills in %n and picks the plural form from the tile count; the time goes in afterwards
    // through `arg`.
    return TilesText::tr("%1, %n tiles left", nullptr, tilesLeft).arg(time);
}

// Keeps `game` by reference and reads it anew for each piece of news, so the game state has to
// outlive this object and be changed in place.
BoardAccess::BoardAccess(QWidget* window, const GameState& game, BoardPaintBox* board, PictureBox* selectedTile,
                         QFrame* winNotice)
    : QObject(window), game_(game), board_(board), selectedTile_(selectedTile), winNotice_(winNotice)
{
    board->setGame(&game_);
    // From here on the board's screen-reader tree asks `shownGame` for its tiles.
    readBoardFrom(board, this);
    news_ = new platform::SpokenNews(window);
    // A player on the board when the game is won is taken to the win notice,
    // which the focus then speaks.
    platform::describeAsNotice(winNotice,
                               [this] { return board_->hasFocus() && !covered_ && board_->keyboardCursor().row != 0; });
    // Queued: on entering the board, the tile is told after Qt tells of the
    // board's own focus, or the screen reader stays on the board.
    connect(
        board, &BoardPaintBox::keyboardCursorMoved, this,
        [board] {
            // This object is the connection's context, so a move still queued when it is destroyed
            // is not delivered.
            forgetBoardNews(board);
            tellCursorMoved(board);
        },
        Qt::QueuedConnection);
    connect(board, &BoardPaintBox::noPartnerFound, this, [this] {
        const PilePlace cursor = board_->keyboardCursor();
        const int height = FindPileHeight(game_.Board, cursor.row, cursor.column);
        // A selected tile's kind comes first, wherever the cursor stands; otherwise the top tile
        // under the cursor counts. A pile's height is also the layer of its top tile: height 3
        // reads Board[3][row][column]. An empty pile gives 0, which leads to the sentence without
        // a name.
        const int kind = game_.SelectionState == 1 ? game_.SelectedKind
            : height > 0                           ? game_.Board[height][cursor.row][cursor.column]
                                                   : 0;
        announce(kind > 0 ? TilesText::tr("No other free %1.").arg(kindName(kind))
                          : TilesText::tr("No other free tile of this kind."));
    });
    // On the board already (back from a dialog, say), the key says where the cursor is.
    auto* toBoard = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), window);
    toBoard->setObjectName(QStringLiteral("boardShortcut"));
    connect(toBoard, &QShortcut::activated, this, [board] {
        // Setting the focus on a widget that already has it brings no focus event, so nothing
        // would be spoken; the cursor's tile is told directly instead.
        if (board->hasFocus())
            tellCursorMoved(board);
        else
            board->setFocus(Qt::ShortcutFocusReason);
    });
    keyHelp_ = platform::installKeyHelp(window, TilesText::tr("MokaruTiles keys"), tilesKeys());
    // Gives the picture its spoken name before any click or new board does.
    tellNoSelection();
}

BoardAccess::~BoardAccess() { readBoardFrom(board_, nullptr); }

// Null stands for a covered board, so a caller has to check for it before reading tiles.
const GameState* BoardAccess::shownGame() const { return covered_ ? nullptr : &game_; }

void BoardAccess::setCovered(bool covered)
{
    // Set before `tellBoardChanged`, since both `shownGame` and `keepCursorOnAPile` read it.
    covered_ = covered;
    board_->setGame(covered ? nullptr : &game_);
    tellBoardChanged();
}

void BoardAccess::announce(const QString& news)
{
    announceOnBoard(board_, news);
    news_->tell(news);
}

void BoardAccess::tellBoardChanged()
{
    // The cursor settles first, so the change is told with the cursor already on a pile that still
    // holds tiles.
    keepCursorOnAPile();
    // The qualifier is needed: inside the class, the plain name finds this method and hides the
    // free function that takes the board.
    tiles::tellBoardChanged(board_);
}

void BoardAccess::keepCursorOnAPile()
{
    BoardPaintBox* board = board_;
    const PilePlace cursor = board->keyboardCursor();
    // Row 0 means the cursor is nowhere, as rows count from 1. Under a cover the cursor stays put;
    // uncovering comes through here again and moves it if its pile is gone.
    if (covered_ || cursor.row == 0)
        return;
    // A cleared board has no pile to move to. The focus goes to the win notice only from the board
    // itself, so a player in another control is not pulled away.
    if (game_.TilesLeft == 0) {
        if (board->hasFocus() && winNotice_->isVisible())
            winNotice_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const PilePlace after = cursorAfterPair(game_, cursor);
    // An unchanged place stays silent, or every click would repeat the tile under the cursor.
    if (after == cursor)
        return;
    board->setKeyboardCursor(after);
    tellCursorMoved(board);
}

void BoardAccess::tellNoSelection() { selectedTile_->setAccessibleName(TilesText::tr("Selected tile: none")); }

// The top tiles of the piles that lost a tile since `before` and still hold one.
QString BoardAccess::uncoveredTiles(const BoardCells& before) const
{
    QStringList uncovered;
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            const int height = FindPileHeight(game_.Board, row, column);
            // A pile going from 3 tiles to 2 is listed; one going from 1 to 0 shows no new tile
            // and is not.
            if (height > 0 && height < FindPileHeight(before, row, column))
                uncovered.append(tileAccessibleName(board_, {row, column}));
        }
    }
    // The leading space lets the caller append the result straight to its own sentence; with
    // nothing uncovered it adds nothing.
    return uncovered.isEmpty() ? QString()
                               : u' ' + TilesText::tr("Uncovered: %1.").arg(uncovered.join(QStringLiteral("; ")));
}

// Runs after the click has been applied: `before` is the old board, while `game_` already holds
// the new one.
void BoardAccess::tellClick(const BoardCells& before, const ClickOutcome& outcome)
{
    // Any other picture value leaves the spoken name as it was.
    if (outcome.selectedPicture == SelectedTilePicture::Face)
        selectedTile_->setAccessibleName(TilesText::tr("Selected tile: %1").arg(kindName(outcome.faceKind)));
    else if (outcome.selectedPicture == SelectedTilePicture::Blank)
        tellNoSelection();

    QString news;
    // At most one of these three cases gives news. A click that fits none of them stays silent
    // here, and `tellKeyClick` may then explain it.
    if (outcome.edges) {
        news = TilesText::tr("Pair removed, %n tiles left.", nullptr, game_.TilesLeft) + uncoveredTiles(before);
        if (outcome.edges->lost)
            news += u' ' + TilesText::tr("No more matches left.");
    } else if (game_.SelectionState == 1 && outcome.selectedPicture == SelectedTilePicture::Face) {
        news = TilesText::tr("%1 selected, %2 of these remaining.")
                   .arg(kindName(game_.SelectedKind))
                   .arg(game_.RemainingPerKind[game_.SelectedKind]);
    } else if (outcome.redraw && game_.SelectionState == 0) {
        // Something was redrawn, yet no pair went and nothing is selected now.
        news = TilesText::tr("Selection dropped.");
    }
    // The win notice, when it appears, tells the win.
    if (outcome.won)
        announceOnBoard(board_, TilesText::tr("You win. The board is clear."));
    else if (!news.isEmpty())
        announce(news);
    // Comes after the news, because it may move the cursor or the focus and speak in turn.
    tellBoardChanged();
}

void BoardAccess::tellKeyClick(PilePlace place, const ClickOutcome& outcome)
{
    // A click with any effect belongs to `tellClick`; only one without effect is explained here.
    if (outcome.redraw || outcome.edges || outcome.won)
        return;
    const int height = FindPileHeight(game_.Board, place.row, place.column);
    if (height > 0 && !isFree(game_, height, place.row, place.column))
        announce(TilesText::tr("Blocked: this tile is not free."));
}

void BoardAccess::tellBoardStart(const BoardStart& start, int dealNumber)
{
    // Expects the new board in `game_` already. Placing the cursor before `tellBoardChanged` keeps
    // it from being moved on from its place on the old board.
    board_->setKeyboardCursor(firstPile(game_.Board));
    tellNoSelection();
    QString news = TilesText::tr("New board, layout %1, deal %2, %n tiles.", nullptr, game_.TilesLeft)
                       .arg(game_.LayoutNumber)
                       .arg(dealNumber);
    // A board can be without a match from the deal on, before any click.
    if (start.edges.lost)
        news += u' ' + TilesText::tr("No more matches left.");
    announce(news);
    tellBoardChanged();
}

QString spokenReplayedPair(const HintPair& pair, int number, int count)
{
    // The `arg` call below takes all nine values at once, which works only with strings, so the
    // numbers are converted first. Filling in one pass also leaves a percent sign inside a kind's
    // name alone.
    const auto place = [](int value) { return QString::number(value); };
    return TilesText::tr("Pair %1 of %2: %3 at row %4, column %5, layer %6 and at row %7, column %8, layer %9.")
        .arg(place(number), place(count), kindName(pair.kind), place(pair.first.row), place(pair.first.column),
             place(pair.first.layer), place(pair.second.row), place(pair.second.column), place(pair.second.layer));
}

}  // namespace mokaru::tiles
