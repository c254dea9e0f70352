// The window for players who do not use the mouse or do not see the screen:
// names for a screen reader, news of the board, the board's keyboard cursor,
// shortcuts and the list of keys.

#include "tiles/window/main_form.h"

#include "tiles/window/board_accessibility.h"
#include "tiles/rules/board_start.h"
#include "tiles/window/edit_box.h"
#include "platform/accessibility/key_help.h"
#include "tiles/rules/keyboard_cursor.h"
#include "platform/accessibility/label_table_accessibility.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/picture_button.h"
#include "tiles/rules/tile_click.h"
#include "tiles/rules/tile_kind_names.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpinBox>

namespace mokaru::tiles {

namespace {

QString kindName(int kind)
{
    // The name comes as a view, which carries its length and need not end in a zero byte, so the
    // size is passed along rather than left for QString to find.
    const std::string_view name = tileKindName(kind);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Return in the board-number box deals that board, as the button beside it does.
class ReturnPressesButton final : public QObject {
public:
    // The filter belongs to `parent`, while the button is only pointed to and must live as long as
    // keys can arrive here.
    ReturnPressesButton(QAbstractButton* button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt tells the main Return key from the Enter key of the number pad, so both are
            // tested.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // click() raises the button's own signals, so the key and the mouse share one
                // path, and a disabled button ignores both. Returning true then keeps the key from
                // the number box itself.
                button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

// This list is only text for the help window and binds nothing. A shortcut changed in
// createKeyboardAccess or createPlayExtras must be changed here by hand as well.
QList<platform::KeyHelpEntry> tilesKeys()
{
    return {
        {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Move between the board, the name box and the buttons")},
        {QStringLiteral("Ctrl+B"), QStringLiteral("Go to the board")},
        {QStringLiteral("Arrow keys"), QStringLiteral("On the board: move to the nearest pile in that direction")},
        {QStringLiteral("N"), QStringLiteral("On the board: move to the next free tile")},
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

// Works on widgets that already exist, so the window's controls must be built before this is
// called.
void TMainForm::createKeyboardAccess()
{
    // The board box gets a pointer to the live game, not a copy. A pause takes it away by passing
    // null and resuming gives it back.
    PaintBox->setGame(&Game);
    connect(PaintBox, &BoardPaintBox::keyActivated, this, &TMainForm::keyboardClick);
    connect(PaintBox, &BoardPaintBox::keyboardCursorMoved, this, [this] { tellCursorMoved(PaintBox); });
    // The name box keeps the focus a window opens with; Tab from it reaches the board.
    setTabOrder(nameedit, PaintBox);

    chooseboardspin->installEventFilter(new ReturnPressesButton(chooseboard1024, chooseboardspin));

    // Each shortcut is a child of the window, which deletes it. Most actions press an existing
    // button, so a key does neither more nor less than the mouse would.
    const auto shortcut = [this](const QKeySequence& keys, const char* name, auto action) {
        auto* key = new QShortcut(keys, this);
        key->setObjectName(QLatin1String(name));
        connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_B), "boardShortcut",
             [this] { PaintBox->setFocus(Qt::ShortcutFocusReason); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_R), "retryShortcut", [this] { sameboardbutton1024->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), "randomShortcut", [this] { randombutton1024->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_G), "boardNumberShortcut", [this] {
        chooseboardspin->setFocus(Qt::ShortcutFocusReason);
        // With the old number selected, the first digit typed replaces it, and Return then deals
        // through the filter installed above.
        chooseboardspin->selectAll();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), "musicShortcut", [this] {
        // showMusicButton leaves at most one of the two visible, and with both hidden the key does
        // nothing. The return after the click matters: turning the music on hides the first button
        // and shows the second, so a loop that went on would find that one visible and turn the
        // music off again at once.
        for (PictureButton* button : {musiconbutton, musicoffbutton})
            if (button->isVisible()) {
                button->click();
                return;
            }
    });
    // Through the window's own close, so the board in play is ranked.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), "quitShortcut", [this] { close(); });

    platform::installKeyHelp(this, QStringLiteral("MokaruTiles keys"), tilesKeys());
}

// The captions of the side fields are painted into the frame picture; a
// screen reader hears these names instead.
void TMainForm::describeControls()
{
    PaintBox->setAccessibleName(QStringLiteral("Board"));
    layoutnumedit2->setAccessibleName(QStringLiteral("Layout of the best times"));
    piecesleftedit->setAccessibleName(QStringLiteral("Tiles left"));
    nameedit->setAccessibleName(QStringLiteral("Player name"));
    timeedit->setAccessibleName(QStringLiteral("Time taken"));
    chosenimage->setAccessibleName(QStringLiteral("Selected tile: none"));
    remainingedit->setAccessibleName(QStringLiteral("Tiles of the selected kind remaining"));
    chooseboardspin->setAccessibleName(QStringLiteral("Board number"));
    winpanel1024->setAccessibleName(QStringLiteral("You win"));
    winpanel1024->setAccessibleDescription(QStringLiteral("Now clear the board in a faster time."));
    losepanel1024->setAccessibleName(QStringLiteral("No more matches left"));

    platform::LabelTable table{QStringLiteral("Best times"),
                               {QStringLiteral("Name"), QStringLiteral("Tiles left"), QStringLiteral("Time")},
                               {}};
    // The best times are counted from 1, so index 1 fills the first row of the table and index 5
    // the last.
    for (int i = 1; i <= 5; ++i)
        table.rows.append({hiname[i], hitiles[i], hitime[i]});
    platform::describeAsTable(Panel1, table);
}

void TMainForm::keyboardClick()
{
    // The click changes Game.Board in place, so the board is copied first. keepRemovedPair
    // compares the copy with the board after the click and records a step only where they differ;
    // a click that merely selects a tile leaves no step to undo.
    const BoardCells before = Game.Board;
    const ClickOutcome outcome = clickPileFromKeyboard(Game, PaintBox->keyboardCursor());
    keepRemovedPair(before);
    applyClick(outcome);
}

void TMainForm::tellClick(const ClickOutcome& outcome)
{
    // A picture that is kept matches neither branch, so the name heard before stays true.
    if (outcome.selectedPicture == SelectedTilePicture::Face)
        chosenimage->setAccessibleName(QStringLiteral("Selected tile: ") + kindName(outcome.faceKind));
    else if (outcome.selectedPicture == SelectedTilePicture::Blank)
        chosenimage->setAccessibleName(QStringLiteral("Selected tile: none"));

    QString news;
    // At most one of these three messages is built. A removed pair comes first because it also
    // leaves nothing selected and would otherwise be told as a dropped selection.
    if (outcome.edges) {
        news = QStringLiteral("Pair removed, %1 tiles left.").arg(Game.TilesLeft);
        if (outcome.edges->lost)
            news += QStringLiteral(" No more matches left.");
    } else if (Game.SelectionState == 1 && outcome.selectedPicture == SelectedTilePicture::Face) {
        news = QStringLiteral("%1 selected, %2 of these remaining.")
                   .arg(kindName(Game.SelectedKind))
                   .arg(Game.RemainingPerKind[Game.SelectedKind]);
    } else if (outcome.redraw && Game.SelectionState == 0) {
        news = QStringLiteral("Selection dropped.");
    }
    // Winning replaces the text built so far: the last pair first gives "Pair removed, 0 tiles
    // left." but only the win is heard.
    if (outcome.won)
        news = QStringLiteral("You win. The board is clear.");
    // A click that changed nothing worth telling stays silent, yet the board's change is still
    // reported below.
    if (!news.isEmpty())
        announceOnBoard(PaintBox, news);
    tellBoardChanged(PaintBox);
}

// Takes the layout and tile count from Game and the deal number from aids, so both must already
// describe the new board.
void TMainForm::tellBoardStart(const BoardStart& start)
{
    // The cursor's old place may hold no pile on the new layout, so it goes back to the first one.
    PaintBox->setKeyboardCursor(firstPile(Game.Board));
    chosenimage->setAccessibleName(QStringLiteral("Selected tile: none"));
    QString news = QStringLiteral("New board, layout %1, deal %2, %3 tiles.")
                       .arg(Game.LayoutNumber)
                       .arg(aids.dealNumber)
                       .arg(Game.TilesLeft);
    // A fresh deal can already be without a match; that is added to the same message, so it is
    // heard together with the board's numbers.
    if (start.edges.lost)
        news += QStringLiteral(" No more matches left.");
    announceOnBoard(PaintBox, news);
    tellBoardChanged(PaintBox);
}

}  // namespace mokaru::tiles
