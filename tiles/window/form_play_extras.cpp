// Help on a board for players who ask for it, each behind its own key: a
// hint, undo and redo of removed pairs, a pause that covers the board, and
// boards dealt again by their number. A player who never presses these keys
// plays and is ranked exactly as before; a board on which a hint or an undo
// was used is marked in the time box and never ranked.

#include "tiles/window/main_form.h"

#include "platform/accessibility/key_help.h"
#include "tiles/records/clock_pause.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/tile_kind_names.h"
#include "tiles/window/board_accessibility.h"
#include "tiles/window/deal_number_dialog.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/hint_mark.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/pause_cover.h"
#include "tiles/window/picture_box.h"

#include <QEvent>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace mokaru::tiles {

namespace {

const QColor AssistedTimeColour(240, 196, 96);
const QColor TimeColour(192, 192, 192);

QString assistedNote()
{
    return QStringLiteral("A hint or an undo was used on this board, so its time is not ranked.");
}

void setTimeBoxColour(EditBox* box, const QColor& colour)
{
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    box->setPalette(palette);
}

QRect tileRect(const GameState& game, const TilePlace& tile)
{
    const BoardGeometry geometry = boardGeometry(game);
    const PixelPoint at = geometry.tileOrigin(tile.layer, tile.row, tile.column);
    return {at.x, at.y, geometry.tileWidth, geometry.tileHeight};
}

// The name box gets the keys it got before this help existed: a player typing
// his name gets the letters H and P, and Ctrl+Z and its redo keys edit the
// name rather than the board. A line edit claims most of these itself, but
// whether it claims Ctrl+Y depends on the desktop's key bindings, so the name
// box claims them all here. Ctrl+H and Ctrl+P it must never claim: they are
// the way to the same help from the name box.
class NameBoxKeys : public QObject {
public:
    NameBoxKeys(QList<QKeySequence> kept, QList<QKeySequence> passed, QObject* parent)
        : QObject(parent), kept_(std::move(kept)), passed_(std::move(passed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        if (kept_.contains(keys)) {
            event->accept();
            return true;
        }
        if (passed_.contains(keys)) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QKeySequence> kept_;
    QList<QKeySequence> passed_;
};

QString spokenPlace(const TilePlace& tile)
{
    return QStringLiteral("row %1, column %2, layer %3").arg(tile.row).arg(tile.column).arg(tile.layer);
}

}  // namespace

void TMainForm::createPlayExtras()
{
    hintMark_ = new HintMark(PaintBox);
    pauseCover_ = new PauseCover(PaintBox, redcloth1024);
    connect(pauseCover_, &PauseCover::resumeAsked, this, &TMainForm::resumeGame);
    dealNumberDialog_ = new DealNumberDialog(this);
    connect(dealNumberDialog_, &QInputDialog::intValueSelected, this, &TMainForm::dealNumbered);

    const auto shortcut = [this](const QKeySequence& keys, const char* name, void (TMainForm::*action)()) {
        auto* key = new QShortcut(keys, this);
        key->setObjectName(QLatin1String(name));
        connect(key, &QShortcut::activated, this, action);
        return keys;
    };
    const QList<QKeySequence> nameBoxKeys = {
        shortcut(QKeySequence(Qt::Key_H), "hintShortcut", &TMainForm::showHint),
        shortcut(QKeySequence(Qt::Key_P), "pauseShortcut", &TMainForm::pauseGame),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), "undoShortcut", &TMainForm::undoMove),
        shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redoShortcut", &TMainForm::redoMove),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), "redoOtherShortcut", &TMainForm::redoMove),
    };
    const QList<QKeySequence> windowKeys = {
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_H), "hintCtrlShortcut", &TMainForm::showHint),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), "pauseCtrlShortcut", &TMainForm::pauseGame),
    };
    nameedit->installEventFilter(new NameBoxKeys(nameBoxKeys, windowKeys, nameedit));
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), "dealNumberShortcut", &TMainForm::askDealNumber);
}

// A board asked for by number is dealt from that number; any other from a
// number the game's generator draws, so every board has one.
int TMainForm::takeDealNumber()
{
    if (askedDealNumber_) {
        const int asked = *askedDealNumber_;
        askedDealNumber_.reset();
        return asked;
    }
    return drawDealNumber(*random_);
}

void TMainForm::startAids(int dealNumber)
{
    startBoardAids(aids, dealNumber);
    hintMark_->clear();
    if (pause_) {
        pause_.reset();
        pauseCover_->uncover();
        PaintBox->setGame(&Game);
    }
    setTimeBoxColour(timeedit, TimeColour);
    timeedit->setToolTip(QString());
    timeedit->setAccessibleDescription(QString());
    if (auto* keyHelp = findChild<platform::KeyHelp*>())
        keyHelp->setNote(QStringLiteral("This board: layout %1, deal %2.").arg(Game.LayoutNumber).arg(dealNumber));
}

void TMainForm::keepRemovedPair(const BoardCells& before)
{
    if (before == Game.Board)
        return;
    tiles::recordClick(aids, before, Game);
    hintMark_->clear();
}

void TMainForm::showHint()
{
    if (programEnded_ || paused())
        return;
    const auto hint = askHint(aids, Game);
    if (!hint) {
        const QString none = QStringLiteral("No pair of free tiles is left.");
        hintMark_->showNotice(none);
        announceOnBoard(PaintBox, none);
        return;
    }
    hintMark_->showPair(tileRect(Game, hint->first), tileRect(Game, hint->second));
    showAssisted();
    const std::string_view kind = tileKindName(hint->kind);
    announceOnBoard(PaintBox,
                    QStringLiteral("Hint: %1 at %2 and at %3.")
                        .arg(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())),
                             spokenPlace(hint->first), spokenPlace(hint->second)));
}

void TMainForm::undoMove()
{
    if (programEnded_ || paused())
        return;
    if (const auto edges = undoPair(aids, Game)) {
        showAssisted();
        applyHistoryStep(*edges);
        announceOnBoard(PaintBox, QStringLiteral("Pair put back, %1 tiles left.").arg(Game.TilesLeft));
    }
}

void TMainForm::redoMove()
{
    if (programEnded_ || paused())
        return;
    if (const auto edges = redoPair(aids, Game)) {
        applyHistoryStep(*edges);
        announceOnBoard(PaintBox, QStringLiteral("Pair removed again, %1 tiles left.").arg(Game.TilesLeft));
    }
}

// The board after an undo or a redo is shown as after a click that removed a
// pair: no selection, the count applied (a loss stops the clock and shows its
// notice), a cleared board won. A board that an undo brings back into play
// after it ended has its clock going again from the board's start.
void TMainForm::applyHistoryStep(const EdgeCount& edges)
{
    hintMark_->clear();
    remainingedit->clear();
    blankChosenImage();
    chosenimage->setAccessibleName(QStringLiteral("Selected tile: none"));
    for (QFrame* notice : {winpanel1024, losepanel1024})
        notice->hide();
    DrawBoard();
    applyEdgeCount(edges);
    if (Game.TilesLeft == 0) {
        stoptimer();
        winpanel1024->show();
    } else if (!edges.lost && !Timer1->isActive()) {
        Timer1->start();
        Timer1Timer();
    }
    tellBoardChanged(PaintBox);
}

void TMainForm::showAssisted()
{
    setTimeBoxColour(timeedit, AssistedTimeColour);
    timeedit->setToolTip(assistedNote());
    timeedit->setAccessibleDescription(assistedNote());
}

// Only a board in play is paused: a won or lost board's clock has stopped already.
void TMainForm::pauseGame()
{
    if (programEnded_ || paused() || !Timer1->isActive())
        return;
    Timer1->stop();
    pause_ = pausetimer(*services_.clock);
    hintMark_->clear();
    pauseCover_->cover(aids.dealNumber);
    // A screen reader meets no tiles either while the board is covered.
    PaintBox->setGame(nullptr);
    tellBoardChanged(PaintBox);
    announceOnBoard(PaintBox, QStringLiteral("Paused. Press any key to play on."));
}

void TMainForm::resumeGame()
{
    if (!pause_)
        return;
    const ClockPause pause = *pause_;
    pause_.reset();
    pauseCover_->uncover();
    PaintBox->setGame(&Game);
    tellBoardChanged(PaintBox);
    timeedit->setText(QString::fromStdString(resumetimer(Game, pause, *services_.clock)));
    Timer1->start();
    announceOnBoard(PaintBox, QStringLiteral("Playing on."));
}

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        pauseGame();
    QWidget::changeEvent(event);
}

void TMainForm::askDealNumber()
{
    if (programEnded_ || paused())
        return;
    dealNumberDialog_->setIntValue(aids.dealNumber);
    dealNumberDialog_->open();
}

// As the same-board buttons do: the board in play is closed and ranked, and
// the layout stays.
void TMainForm::dealNumbered(int dealNumber)
{
    askedDealNumber_ = dealNumber;
    NewBoard_buttonClick();
    askedDealNumber_.reset();
}

}  // namespace mokaru::tiles
