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

#include <QFrame>
#include <QShortcut>
#include <QWidget>

namespace mokaru::tiles {

namespace {

QString kindName(int kind)
{
    const std::string_view name = tileKindName(kind);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QList<platform::KeyHelpEntry> tilesKeys()
{
    return {
        {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Move between the board, the name box and the buttons")},
        {QStringLiteral("Ctrl+B"), QStringLiteral("Go to the board")},
        {QStringLiteral("Arrow keys"), QStringLiteral("On the board: move to the nearest pile in that direction")},
        {QStringLiteral("Up, Down"),
         QStringLiteral("On the board: move to the nearest pile in the next row that has piles")},
        {QStringLiteral("N, Shift+N"), QStringLiteral("On the board: move to the next (previous) free tile")},
        {QStringLiteral("F, Shift+F"),
         QStringLiteral("On the board: move to the next (previous) free tile of the selected kind")},
        {QStringLiteral("Home"), QStringLiteral("On the board: move to the first pile")},
        {QStringLiteral("Space, Return"), QStringLiteral("On the board: click the top tile of the pile")},
        {QStringLiteral("Space, Return"), QStringLiteral("On a button: press it")},
        {QStringLiteral("Ctrl+R"), QStringLiteral("Retry this board")},
        {QStringLiteral("Ctrl+N"), QStringLiteral("Choose random board")},
        {QStringLiteral("Ctrl+G"), QStringLiteral("Choose board number: go to the number box")},
        {QStringLiteral("Return"), QStringLiteral("In the number box: deal that board")},
        {QStringLiteral("H or Ctrl+H"),
         QStringLiteral("Hint: mark two free tiles of one kind (the time is then not ranked)")},
        {QStringLiteral("Ctrl+Z"),
         QStringLiteral("Undo: put the last removed pair back (the time is then not ranked)")},
        {QStringLiteral("Ctrl+Shift+Z, Ctrl+Y"), QStringLiteral("Redo: remove the pair put back again")},
        {QStringLiteral("T"),
         QStringLiteral("Say the time taken and the tiles left (a screen reader's "
                        "read-status-bar command says them too)")},
        {QStringLiteral("P or Ctrl+P"),
         QStringLiteral("Pause: stop the clock and cover the board; any key or click plays on")},
        {QStringLiteral("Ctrl+D"), QStringLiteral("Deal a board by its number on this layout")},
        {QStringLiteral("Ctrl+M"), QStringLiteral("Turn music on or off")},
        {QStringLiteral("Ctrl+L"), QStringLiteral("Next tile set (high contrast, lacquer, your own)")},
        {QStringLiteral("Ctrl+Shift+L"), QStringLiteral("Next cloth under the board")},
        {QStringLiteral("F11"), QStringLiteral("Full screen, or back to the window")},
        {QStringLiteral("Ctrl+,"), QStringLiteral("Preferences (also on a right click beside the board)")},
        {QStringLiteral("Ctrl+Q"), QStringLiteral("Quit (the board is ranked first)")},
        {QStringLiteral("F1"), QStringLiteral("Show or hide this list")},
    };
}

QString counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

// The time as the time box shows it ("03:39") in words, with the tiles left:
// "3 minutes 39 seconds, 116 tiles left".
QString spokenStatus(const QString& shownTime, int tilesLeft)
{
    const QStringList parts = shownTime.split(u':');
    bool minutesRead = false;
    bool secondsRead = false;
    const int minutes = parts.size() == 2 ? parts[0].toInt(&minutesRead) : 0;
    const int seconds = parts.size() == 2 ? parts[1].toInt(&secondsRead) : 0;
    QString time = shownTime;
    if (minutesRead && secondsRead)
        time = minutes == 0 ? counted(seconds, "second", "seconds")
                            : counted(minutes, "minute", "minutes") + u' ' + counted(seconds, "second", "seconds");
    return time + QStringLiteral(", ") + counted(tilesLeft, "tile", "tiles") + QStringLiteral(" left");
}

BoardAccess::BoardAccess(QWidget* window, const GameState& game, BoardPaintBox* board, PictureBox* selectedTile,
                         QFrame* winNotice)
    : QObject(window), game_(game), board_(board), selectedTile_(selectedTile), winNotice_(winNotice)
{
    board->setGame(&game_);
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
            forgetBoardNews(board);
            tellCursorMoved(board);
        },
        Qt::QueuedConnection);
    connect(board, &BoardPaintBox::noPartnerFound, this, [this] {
        const PilePlace cursor = board_->keyboardCursor();
        const int height = FindPileHeight(game_.Board, cursor.row, cursor.column);
        const int kind = game_.SelectionState == 1 ? game_.SelectedKind
            : height > 0                           ? game_.Board[height][cursor.row][cursor.column]
                                                   : 0;
        announce(kind > 0 ? QStringLiteral("No other free %1.").arg(kindName(kind))
                          : QStringLiteral("No other free tile of this kind."));
    });
    // On the board already (back from a dialog, say), the key says where the cursor is.
    auto* toBoard = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), window);
    toBoard->setObjectName(QStringLiteral("boardShortcut"));
    connect(toBoard, &QShortcut::activated, this, [board] {
        if (board->hasFocus())
            tellCursorMoved(board);
        else
            board->setFocus(Qt::ShortcutFocusReason);
    });
    keyHelp_ = platform::installKeyHelp(window, QStringLiteral("MokaruTiles keys"), tilesKeys());
    tellNoSelection();
}

BoardAccess::~BoardAccess() { readBoardFrom(board_, nullptr); }

const GameState* BoardAccess::shownGame() const { return covered_ ? nullptr : &game_; }

void BoardAccess::setCovered(bool covered)
{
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
    keepCursorOnAPile();
    tiles::tellBoardChanged(board_);
}

void BoardAccess::keepCursorOnAPile()
{
    BoardPaintBox* board = board_;
    const PilePlace cursor = board->keyboardCursor();
    if (covered_ || cursor.row == 0)
        return;
    if (game_.TilesLeft == 0) {
        if (board->hasFocus() && winNotice_->isVisible())
            winNotice_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const PilePlace after = cursorAfterPair(game_, cursor);
    if (after == cursor)
        return;
    board->setKeyboardCursor(after);
    tellCursorMoved(board);
}

void BoardAccess::tellNoSelection() { selectedTile_->setAccessibleName(QStringLiteral("Selected tile: none")); }

// The top tiles of the piles that lost a tile since `before` and still hold one.
QString BoardAccess::uncoveredTiles(const BoardCells& before) const
{
    QStringList uncovered;
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            const int height = FindPileHeight(game_.Board, row, column);
            if (height > 0 && height < FindPileHeight(before, row, column))
                uncovered.append(tileAccessibleName(board_, {row, column}));
        }
    }
    return uncovered.isEmpty() ? QString()
                               : QStringLiteral(" Uncovered: ") + uncovered.join(QStringLiteral("; ")) + u'.';
}

void BoardAccess::tellClick(const BoardCells& before, const ClickOutcome& outcome)
{
    if (outcome.selectedPicture == SelectedTilePicture::Face)
        selectedTile_->setAccessibleName(QStringLiteral("Selected tile: ") + kindName(outcome.faceKind));
    else if (outcome.selectedPicture == SelectedTilePicture::Blank)
        tellNoSelection();

    QString news;
    if (outcome.edges) {
        news = QStringLiteral("Pair removed, %1 tiles left.").arg(game_.TilesLeft) + uncoveredTiles(before);
        if (outcome.edges->lost)
            news += QStringLiteral(" No more matches left.");
    } else if (game_.SelectionState == 1 && outcome.selectedPicture == SelectedTilePicture::Face) {
        news = QStringLiteral("%1 selected, %2 of these remaining.")
                   .arg(kindName(game_.SelectedKind))
                   .arg(game_.RemainingPerKind[game_.SelectedKind]);
    } else if (outcome.redraw && game_.SelectionState == 0) {
        news = QStringLiteral("Selection dropped.");
    }
    // The win notice, when it appears, tells the win.
    if (outcome.won)
        announceOnBoard(board_, QStringLiteral("You win. The board is clear."));
    else if (!news.isEmpty())
        announce(news);
    tellBoardChanged();
}

void BoardAccess::tellKeyClick(PilePlace place, const ClickOutcome& outcome)
{
    if (outcome.redraw || outcome.edges || outcome.won)
        return;
    const int height = FindPileHeight(game_.Board, place.row, place.column);
    if (height > 0 && !isFree(game_, height, place.row, place.column))
        announce(QStringLiteral("Blocked: this tile is not free."));
}

void BoardAccess::tellBoardStart(const BoardStart& start, int dealNumber)
{
    board_->setKeyboardCursor(firstPile(game_.Board));
    tellNoSelection();
    QString news = QStringLiteral("New board, layout %1, deal %2, %3 tiles.")
                       .arg(game_.LayoutNumber)
                       .arg(dealNumber)
                       .arg(game_.TilesLeft);
    if (start.edges.lost)
        news += QStringLiteral(" No more matches left.");
    announce(news);
    tellBoardChanged();
}

QString spokenReplayedPair(const HintPair& pair, int number, int count)
{
    const auto place = [](int value) { return QString::number(value); };
    return TilesText::tr("Pair %1 of %2: %3 at row %4, column %5, layer %6 and at row %7, column %8, layer %9.")
        .arg(place(number), place(count), kindName(pair.kind), place(pair.first.row), place(pair.first.column),
             place(pair.first.layer), place(pair.second.row), place(pair.second.column), place(pair.second.layer));
}

}  // namespace mokaru::tiles
