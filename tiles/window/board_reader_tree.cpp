// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/board_reader_tree.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/rules/tile_kind_names.h"
#include "platform/accessibility/line_edit_accessibility.h"
#include "platform/accessibility/window_accessibility.h"
#include "tiles/window/tiles_text.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <array>
#include <utility>

namespace mokaru::tiles {

namespace {

// Gives Qt's accessibility layer a tree for a board widget: a list whose items are made on demand,
// one per pile place, and answer from the game as it stands when asked. readBoardFrom fills the
// table that leads from a board to its game; a board with no reading, or whose reading shows no
// game, has no children. An item stays in its slot when its pile empties and merely turns invalid.
// The two tell functions raise the events that make a reader ask again. Row 0 stands for no pile
// and has to be filtered out before an item is requested.
constexpr char NewsProperty[] = "boardNews";

// The selected pile each board last told a screen reader of.
QHash<const BoardPaintBox*, PilePlace>& shownSelections()
{
    static QHash<const BoardPaintBox*, PilePlace> all;
    return all;
}

// The readings are borrowed: each must outlive its entry, which goes when readBoardFrom is called
// with none.
QHash<const BoardPaintBox*, const BoardReading*>& readings()
{
    static QHash<const BoardPaintBox*, const BoardReading*> all;
    return all;
}

// Null both for a board without a reading and for one whose reading shows no game. The helpers
// below need a game, so TileItem calls them only after this has been checked.
const GameState* gameOf(const BoardPaintBox* board)
{
    const BoardReading* reading = readings().value(board);
    return reading != nullptr ? reading->shownGame() : nullptr;
}

// The height of a pile is also the layer of its top tile: a pile of 3 has its top on layer 3, and
// 0 means an empty pile.
int topLayer(const BoardPaintBox* board, PilePlace place)
{
    return FindPileHeight(gameOf(board)->Board, place.row, place.column);
}

bool isTopTileFree(const BoardPaintBox* board, PilePlace place)
{
    const int layer = topLayer(board, place);
    return layer > 0 && isFree(*gameOf(board), layer, place.row, place.column);
}

bool isSelectedPile(const BoardPaintBox* board, PilePlace place)
{
    const GameState& game = *gameOf(board);
    return game.SelectionState == 1 && game.SelectedRow == place.row && game.SelectedColumn == place.column;
}

// One item: the top tile of one pile, whichever tile that is at the moment.
class TileItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TileItem(BoardPaintBox* board, PilePlace place) : board_(board), place_(place) {}

    bool isValid() const override
    {
        // The order matters: the board may already be destroyed, and topLayer needs a game to look
        // into.
        return !board_.isNull() && gameOf(board_) != nullptr && topLayer(board_, place_) > 0;
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return tileAccessibleName(board_, place_);
        if (t == QAccessible::Description) {
            // Selection is tested first, so a selected tile is described as selected and not as
            // free.
            if (isSelectedPile(board_, place_))
                return TilesText::tr("selected");
            return isTopTileFree(board_, place_) ? TilesText::tr("free") : TilesText::tr("blocked");
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The tile's rectangle is first turned into widget coordinates, since mapToGlobal starts
        // from those; the size comes from the converted rectangle too.
        const QRect tile = board_->onSurface(board_->tileRect(place_));
        return {board_->mapToGlobal(tile.topLeft()), tile.size()};
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // The cursor's place alone is not enough: while another widget has the keys, no tile
        // counts as focused.
        state.focused = board_->hasFocus() && board_->keyboardCursor() == place_;
        state.selectable = isTopTileFree(board_, place_);
        state.selected = isSelectedPile(board_, place_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The class has two bases, so the cast is needed to pass the address of the action part
        // through the void pointer; a plain `this` would point at the other base.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Pressing an item from a screen reader is a key press on it.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid())
            return;
        // The cursor goes first, because the signal carries no place of its own.
        board_->setKeyboardCursor(place_);
        emit board_->keyActivated();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {QStringLiteral("Space")}; }

private:
    QPointer<BoardPaintBox> board_;
    PilePlace place_;
};

class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardPaintBox* board) : QAccessibleWidget(board, QAccessible::List) {}

    ~BoardAccessible() override
    {
        // The items were registered with Qt, so they are deleted through their ids, which also
        // clears Qt's record of them. Slots never asked for are null.
        for (QAccessibleInterface* item : items_)
            if (item)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            QString news = board()->property(NewsProperty).toString();
            if (!news.isEmpty())
                return news;
        }
        return QAccessibleWidget::text(t);
    }

    // The piles that hold tiles, rows top to bottom and columns left to right.
    int childCount() const override
    {
        int count = 0;
        forEachPile([&](PilePlace) { ++count; });
        return count;
    }

    // An index counts only piles that hold tiles, so it shifts as piles empty: with tiles at
    // (1,3), (1,5) and (2,1), index 2 is (2,1), and once (1,3) is empty that pile has index 1. An
    // index out of range gives null.
    QAccessibleInterface* child(int index) const override
    {
        QAccessibleInterface* found = nullptr;
        int seen = 0;
        forEachPile([&](PilePlace place) {
            if (seen++ == index)
                found = item(place);
        });
        return found;
    }

    // Compares with the items already made and makes none. An item whose pile has emptied is
    // passed over and gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        int index = -1;
        int seen = 0;
        forEachPile([&](PilePlace place) {
            if (itemIfMade(place) == child)
                index = seen;
            ++seen;
        });
        return index;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const GameState* game = gameOf(board());
        if (game == nullptr)
            return nullptr;
        // Qt asks in screen coordinates, while the geometry works in the board's own.
        const QPoint local = board()->mapFromGlobal(QPoint(x, y));
        const PileUnderPointer pile = boardGeometry(*game).pileAt(game->Board, local.x(), local.y());
        if (pile.height == 0)
            return nullptr;
        return item({pile.row, pile.column});
    }

    QAccessibleInterface* focusChild() const override
    {
        // Without a cursor the row is 0, which has no slot, so this test must come before item().
        if (!board()->hasFocus() || board()->keyboardCursor().row == 0)
            return nullptr;
        QAccessibleInterface* cursor = item(board()->keyboardCursor());
        return cursor->isValid() ? cursor : nullptr;
    }

    // Makes the item at its first request and returns the same one from then on, so pointers held
    // by Qt stay good while this object lives. The place must be on the board, with row and column
    // counted from 1.
    QAccessibleInterface* item(PilePlace place) const
    {
        QAccessibleInterface*& slot = items_[slotOf(place)];
        if (slot == nullptr) {
            slot = new TileItem(board(), place);
            QAccessible::registerAccessibleInterface(slot);
        }
        return slot;
    }

private:
    BoardPaintBox* board() const { return static_cast<BoardPaintBox*>(widget()); }

    // Row by row from 0: row 2, column 3 gives ColumnCount + 2. A row or column of 0 would wrap
    // round to a huge index.
    static std::size_t slotOf(PilePlace place)
    {
        return static_cast<std::size_t>(place.row - 1) * ColumnCount + static_cast<std::size_t>(place.column - 1);
    }

    QAccessibleInterface* itemIfMade(PilePlace place) const { return items_[slotOf(place)]; }

    // Fixes the order that childCount, child and indexOfChild share; they agree on indices only
    // because all three walk the piles here.
    template <typename Visit>
    void forEachPile(Visit visit) const
    {
        const GameState* game = gameOf(board());
        if (game == nullptr)
            return;
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                if (FindPileHeight(game->Board, row, column) > 0)
                    visit(PilePlace{row, column});
    }

    // Mutable because Qt's queries are const, yet the first one for a pile fills its slot.
    mutable std::array<QAccessibleInterface*, static_cast<std::size_t>(RowCount) * ColumnCount> items_{};
};

// Qt calls this with the object's class name and then with those of its base classes until an
// interface comes back. Null leaves the object to other factories, so ordinary widgets that reach
// the QWidget key keep their usual interface.
QAccessibleInterface* boardInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String(BoardPaintBox::staticMetaObject.className()))
        return new BoardAccessible(static_cast<BoardPaintBox*>(object));
    // The picture of the selected tile is a picture, not a pane.
    if (key == QLatin1String("QWidget"))
        if (auto* picture = dynamic_cast<PictureBox*>(object))
            return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

// Null when Qt has no interface for the board or one of another type; callers must check.
BoardAccessible* boardAccessible(BoardPaintBox* board)
{
    return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

void installTilesAccessibility()
{
    platform::installWindowAccessibility();
    platform::installLineEditAccessibility();
    // The initialiser of a local static runs once, so later calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    (void)installed;
}

void readBoardFrom(const BoardPaintBox* board, const BoardReading* reading)
{
    if (reading != nullptr) {
        readings().insert(board, reading);
    } else {
        readings().remove(board);
        // The tables are keyed by address, so a new board at the same address must not inherit the
        // old one's selection.
        shownSelections().remove(board);
    }
}

// Needs a shown game and a pile that holds a tile; TileItem makes sure of both through isValid.
// One arg call fills all four places, so nothing in a translated kind is taken for a placeholder.
QString tileAccessibleName(const BoardPaintBox* board, PilePlace place)
{
    const int layer = topLayer(board, place);
    const char* kind = tileKindName(gameOf(board)->Board[layer][place.row][place.column]).data();
    return TilesText::tr("%1, row %2, column %3, layer %4")
        .arg(QCoreApplication::translate("MokaruTiles", kind), QString::number(place.row),
             QString::number(place.column), QString::number(layer));
}

void forgetBoardNews(BoardPaintBox* board) { board->setProperty(NewsProperty, QString()); }

// Only stores the text, raising no event; BoardAccessible::text returns it when the description is
// asked for.
void announceOnBoard(BoardPaintBox* board, const QString& news) { board->setProperty(NewsProperty, news); }

void tellCursorMoved(BoardPaintBox* board)
{
    // With no reader active, no tree is built. A focus event from a board without the keys would
    // draw the reader away from the widget that has them.
    if (!QAccessible::isActive() || !board->hasFocus())
        return;
    BoardAccessible* accessible = boardAccessible(board);
    if (accessible == nullptr || board->keyboardCursor().row == 0)
        return;
    QAccessibleInterface* cursor = accessible->item(board->keyboardCursor());
    if (!cursor->isValid())
        return;
    QAccessibleEvent event(cursor, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void tellBoardChanged(BoardPaintBox* board)
{
    const GameState* game = gameOf(board);
    const PilePlace selected = game != nullptr && game->SelectionState == 1
        ? PilePlace{game->SelectedRow, game->SelectedColumn}
        : PilePlace{};
    // Exchanged before the check for a reader, so the record stays right while none runs and one
    // started later is not told of an old change.
    const PilePlace selectedBefore = std::exchange(shownSelections()[board], selected);
    if (!QAccessible::isActive())
        return;
    BoardAccessible* accessible = boardAccessible(board);
    if (accessible == nullptr)
        return;
    // The cursor's item may now be another tile.
    if (board->keyboardCursor().row != 0) {
        QAccessibleInterface* cursor = accessible->item(board->keyboardCursor());
        if (cursor->isValid()) {
            QAccessibleEvent named(cursor, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
    }
    // Moving the selection from one pile to another gives two events, and clearing it gives one. A
    // pile emptied meanwhile gives none, as its item is invalid.
    if (selected == selectedBefore)
        return;
    // The tile that lost the selection and the one that gained it.
    for (const PilePlace place : {selectedBefore, selected}) {
        if (place.row == 0)
            continue;
        QAccessibleInterface* item = accessible->item(place);
        if (!item->isValid())
            continue;
        QAccessible::State changed;
        // Marks which state changed, not its new value, so it is true for the losing tile as well;
        // the reader gets the value from state().
        changed.selected = true;
        QAccessibleStateChangeEvent selection(item, changed);
        QAccessible::updateAccessibility(&selection);
    }
}

}  // namespace mokaru::tiles
