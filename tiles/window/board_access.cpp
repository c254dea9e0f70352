// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/board_access.h"

#include "platform/accessibility/key_help.h"
#include "platform/accessibility/label_table_accessibility.h"
#include "platform/accessibility/spoken_news.h"
#include "tiles/rules/board_start.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/keyboard_cursor.h"
#include "tiles/rules/tile_click.h"
#include "tiles/rules/tile_kind_names.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpinBox>
#include <QWidget>

namespace mokaru::tiles {

namespace {

QString kindName(int kind)
{
    const std::string_view name = tileKindName(kind);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A letter or a sign typed without Ctrl is no part of a board number.
bool meaninglessInNumberBox(const QKeyEvent& key)
{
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
    NumberBoxKeys(QAbstractButton* button, QWidget* board, QObject* parent)
        : QObject(parent), button_(button), board_(board)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && meaninglessInNumberBox(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* pressed = static_cast<QKeyEvent*>(event);
            if (pressed->key() == Qt::Key_Return || pressed->key() == Qt::Key_Enter) {
                button_->click();
                board_->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (meaninglessInNumberBox(*pressed))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
    QWidget* board_;
};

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
        {QStringLiteral("P or Ctrl+P"),
         QStringLiteral("Pause: stop the clock and cover the board; any key or click plays on")},
        {QStringLiteral("Ctrl+D"), QStringLiteral("Deal a board by its number on this layout")},
        {QStringLiteral("Ctrl+M"), QStringLiteral("Turn music on or off")},
        {QStringLiteral("Ctrl+Q"), QStringLiteral("Quit (the board is ranked first)")},
        {QStringLiteral("F1"), QStringLiteral("Show or hide this list")},
    };
}

}  // namespace

BoardAccess::BoardAccess(QWidget* window, const GameState& game, const AccessControls& controls)
    : QObject(window), game_(game), controls_(controls)
{
    BoardPaintBox* board = controls_.board;
    board->setGame(&game_);
    readBoardFrom(board, this);
    news_ = new platform::SpokenNews(window);
    // Queued: on entering the board, the tile is told after Qt tells of the
    // board's own focus, or the screen reader stays on the board.
    connect(
        board, &BoardPaintBox::keyboardCursorMoved, this,
        [board] {
            forgetBoardNews(board);
            tellCursorMoved(board);
        },
        Qt::QueuedConnection);
    // Tab from the name box reaches the board.
    QWidget::setTabOrder(controls_.nameBox, board);
    controls_.boardNumberBox->installEventFilter(
        new NumberBoxKeys(controls_.boardNumberButton, board, controls_.boardNumberBox));
    addShortcuts(window);
    platform::installKeyHelp(window, QStringLiteral("MokaruTiles keys"), tilesKeys());
    describeControls();
    // The window opens with the keys on the board, so that H, P or W is never
    // a letter of the name unless the player clicks the name box first.
    board->setFocus(Qt::OtherFocusReason);
}

BoardAccess::~BoardAccess() { readBoardFrom(controls_.board, nullptr); }

const GameState* BoardAccess::shownGame() const { return covered_ ? nullptr : &game_; }

void BoardAccess::setCovered(bool covered)
{
    covered_ = covered;
    controls_.board->setGame(covered ? nullptr : &game_);
    tellBoardChanged();
}

void BoardAccess::addShortcuts(QWidget* window)
{
    const auto shortcut = [window](const QKeySequence& keys, const char* name, auto action) {
        auto* key = new QShortcut(keys, window);
        key->setObjectName(QLatin1String(name));
        connect(key, &QShortcut::activated, window, action);
    };
    const AccessControls& c = controls_;
    // On the board already (back from a dialog, say), the key says where the cursor is.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_B), "boardShortcut", [board = c.board] {
        if (board->hasFocus())
            tellCursorMoved(board);
        else
            board->setFocus(Qt::ShortcutFocusReason);
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_R), "retryShortcut", [button = c.retryButton] { button->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), "randomShortcut", [button = c.randomButton] { button->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_G), "boardNumberShortcut", [box = c.boardNumberBox] {
        box->setFocus(Qt::ShortcutFocusReason);
        box->selectAll();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), "musicShortcut", [on = c.musicOnButton, off = c.musicOffButton] {
        for (QAbstractButton* button : {on, off})
            if (button->isVisible()) {
                button->click();
                return;
            }
    });
    // Through the window's own close, so the board in play is ranked.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), "quitShortcut", [window] { window->close(); });
}

// The captions of the side fields are painted into the frame picture; a
// screen reader hears these names instead.
void BoardAccess::describeControls()
{
    const AccessControls& c = controls_;
    c.board->setAccessibleName(QStringLiteral("Board"));
    c.layoutBox->setAccessibleName(QStringLiteral("Layout number"));
    c.tilesLeftBox->setAccessibleName(QStringLiteral("Tiles left"));
    c.nameBox->setAccessibleName(QStringLiteral("Player name"));
    c.timeBox->setAccessibleName(QStringLiteral("Time taken"));
    c.selectedTile->setAccessibleName(QStringLiteral("Selected tile: none"));
    c.remainingBox->setAccessibleName(QStringLiteral("Tiles of the selected kind remaining"));
    c.boardNumberBox->setAccessibleName(QStringLiteral("Board number"));
    // Each notice is spoken when it appears, with the words its picture shows.
    c.winNotice->setAccessibleName(QStringLiteral("You win"));
    c.loseNotice->setAccessibleName(QStringLiteral("No more matches left"));
    if (auto* caption = c.winNotice->findChild<QLabel*>())
        caption->setText(QStringLiteral("Now clear the board in a faster time."));
    if (auto* caption = c.loseNotice->findChild<QLabel*>())
        caption->setText(QString());
    platform::describeAsNotice(c.winNotice);
    platform::describeAsNotice(c.loseNotice);

    platform::LabelTable table{QStringLiteral("Best times"),
                               {QStringLiteral("Name"), QStringLiteral("Tiles left"), QStringLiteral("Time")},
                               {},
                               true};
    for (std::size_t i = 1; i <= 5; ++i)
        table.rows.append({c.names[i], c.tiles[i], c.times[i]});
    platform::describeAsTable(c.bestTimes, table);
}

void BoardAccess::announce(const QString& news)
{
    announceOnBoard(controls_.board, news);
    news_->tell(news);
}

void BoardAccess::tellBoardChanged()
{
    keepCursorOnAPile();
    tiles::tellBoardChanged(controls_.board);
}

void BoardAccess::keepCursorOnAPile()
{
    BoardPaintBox* board = controls_.board;
    const PilePlace cursor = board->keyboardCursor();
    if (covered_ || cursor.row == 0)
        return;
    if (game_.TilesLeft == 0) {
        if (board->hasFocus() && controls_.winNotice->isVisible())
            controls_.winNotice->setFocus(Qt::OtherFocusReason);
        return;
    }
    const PilePlace after = cursorAfterPair(game_, cursor);
    if (after == cursor)
        return;
    board->setKeyboardCursor(after);
    tellCursorMoved(board);
}

void BoardAccess::tellNoSelection()
{
    controls_.selectedTile->setAccessibleName(QStringLiteral("Selected tile: none"));
}

void BoardAccess::tellClick(const ClickOutcome& outcome)
{
    if (outcome.selectedPicture == SelectedTilePicture::Face)
        controls_.selectedTile->setAccessibleName(QStringLiteral("Selected tile: ") + kindName(outcome.faceKind));
    else if (outcome.selectedPicture == SelectedTilePicture::Blank)
        tellNoSelection();

    QString news;
    if (outcome.edges) {
        news = QStringLiteral("Pair removed, %1 tiles left.").arg(game_.TilesLeft);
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
        announceOnBoard(controls_.board, QStringLiteral("You win. The board is clear."));
    else if (!news.isEmpty())
        announce(news);
    tellBoardChanged();
}

void BoardAccess::tellBoardStart(const BoardStart& start, int dealNumber)
{
    controls_.board->setKeyboardCursor(firstPile(game_.Board));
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

}  // namespace mokaru::tiles
