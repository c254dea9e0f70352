// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/play_aids.h"

#include "platform/accessibility/key_help.h"
#include "tiles/records/game_clock.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/tile_kind_names.h"
#include "tiles/window/board_access.h"
#include "tiles/window/deal_number_dialog.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/hint_mark.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/pause_cover.h"

#include <QEvent>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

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

PlayAids::PlayAids(PlayAidsWindow window) : QObject(window.window), window_(std::move(window))
{
    hintMark_ = new HintMark(window_.board);
    pauseCover_ = new PauseCover(window_.board, *window_.cloth);
    connect(pauseCover_, &PauseCover::resumeAsked, this, &PlayAids::resumeGame);
    dealNumberDialog_ = new DealNumberDialog(window_.window);
    connect(dealNumberDialog_, &QInputDialog::intValueSelected, this, &PlayAids::dealNumbered);
    addKeys();
}

void PlayAids::addKeys()
{
    const auto shortcut = [this](const QKeySequence& keys, const char* name, void (PlayAids::*action)()) {
        auto* key = new QShortcut(keys, window_.window);
        key->setObjectName(QLatin1String(name));
        connect(key, &QShortcut::activated, this, action);
        return keys;
    };
    const QList<QKeySequence> nameBoxKeys = {
        shortcut(QKeySequence(Qt::Key_H), "hintShortcut", &PlayAids::showHint),
        shortcut(QKeySequence(Qt::Key_P), "pauseShortcut", &PlayAids::pauseGame),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), "undoShortcut", &PlayAids::undoMove),
        shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redoShortcut", &PlayAids::redoMove),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), "redoOtherShortcut", &PlayAids::redoMove),
    };
    const QList<QKeySequence> windowKeys = {
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_H), "hintCtrlShortcut", &PlayAids::showHint),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), "pauseCtrlShortcut", &PlayAids::pauseGame),
    };
    window_.nameBox->installEventFilter(new NameBoxKeys(nameBoxKeys, windowKeys, window_.nameBox));
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), "dealNumberShortcut", &PlayAids::askDealNumber);
}

bool PlayAids::helpBlocked() const { return window_.programEnded() || paused(); }

// A board asked for by number is dealt from that number; any other from a
// number the game's generator draws, so every board has one.
int PlayAids::takeDealNumber(RandomSource& random)
{
    if (askedDealNumber_) {
        const int asked = *askedDealNumber_;
        askedDealNumber_.reset();
        return asked;
    }
    return drawDealNumber(random);
}

void PlayAids::startBoard(int dealNumber)
{
    startBoardAids(aids_, dealNumber);
    hintMark_->clear();
    if (pause_) {
        pause_.reset();
        pauseCover_->uncover();
        window_.access->setCovered(false);
    }
    setTimeBoxColour(window_.timeBox, TimeColour);
    window_.timeBox->setToolTip(QString());
    window_.timeBox->setAccessibleDescription(QString());
    if (auto* keyHelp = window_.window->findChild<platform::KeyHelp*>())
        keyHelp->setNote(
            QStringLiteral("This board: layout %1, deal %2.").arg(window_.game->LayoutNumber).arg(dealNumber));
}

void PlayAids::keepRemovedPair(const BoardCells& before)
{
    if (before == window_.game->Board)
        return;
    tiles::recordClick(aids_, before, *window_.game);
    hintMark_->clear();
}

void PlayAids::showHint()
{
    if (helpBlocked())
        return;
    const GameState& game = *window_.game;
    const auto hint = askHint(aids_, game);
    if (!hint) {
        const QString none = QStringLiteral("No pair of free tiles is left.");
        hintMark_->showNotice(none);
        window_.access->announce(none);
        return;
    }
    hintMark_->showPair(tileRect(game, hint->first), tileRect(game, hint->second));
    showAssisted();
    const std::string_view kind = tileKindName(hint->kind);
    window_.access->announce(QStringLiteral("Hint: %1 at %2 and at %3.")
                                 .arg(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())),
                                      spokenPlace(hint->first), spokenPlace(hint->second)));
}

void PlayAids::undoMove()
{
    if (helpBlocked())
        return;
    if (const auto edges = undoPair(aids_, *window_.game)) {
        showAssisted();
        hintMark_->clear();
        window_.showHistoryStep(*edges);
        window_.access->announce(QStringLiteral("Pair put back, %1 tiles left.").arg(window_.game->TilesLeft));
    }
}

void PlayAids::redoMove()
{
    if (helpBlocked())
        return;
    if (const auto edges = redoPair(aids_, *window_.game)) {
        hintMark_->clear();
        window_.showHistoryStep(*edges);
        window_.access->announce(QStringLiteral("Pair removed again, %1 tiles left.").arg(window_.game->TilesLeft));
    }
}

void PlayAids::showAssisted()
{
    setTimeBoxColour(window_.timeBox, AssistedTimeColour);
    window_.timeBox->setToolTip(assistedNote());
    window_.timeBox->setAccessibleDescription(assistedNote());
}

// Only a board in play is paused: a won or lost board's clock has stopped already.
void PlayAids::pauseGame()
{
    if (helpBlocked() || !window_.clockTimer->isActive())
        return;
    window_.clockTimer->stop();
    pause_ = pausetimer(*window_.clock);
    hintMark_->clear();
    pauseCover_->cover(aids_.dealNumber);
    // A screen reader meets no tiles either while the board is covered.
    window_.access->setCovered(true);
    window_.access->announce(QStringLiteral("Paused. Press any key to play on."));
}

void PlayAids::resumeGame()
{
    if (!pause_)
        return;
    const ClockPause pause = *pause_;
    pause_.reset();
    pauseCover_->uncover();
    window_.access->setCovered(false);
    window_.timeBox->setText(QString::fromStdString(resumetimer(*window_.game, pause, *window_.clock)));
    window_.clockTimer->start();
    window_.access->announce(QStringLiteral("Playing on."));
}

void PlayAids::askDealNumber()
{
    if (helpBlocked())
        return;
    dealNumberDialog_->setIntValue(aids_.dealNumber);
    dealNumberDialog_->open();
}

// As the same-board buttons do: the board in play is closed and ranked, and
// the layout stays.
void PlayAids::dealNumbered(int dealNumber)
{
    askedDealNumber_ = dealNumber;
    window_.dealAgain();
    askedDealNumber_.reset();
}

}  // namespace mokaru::tiles
