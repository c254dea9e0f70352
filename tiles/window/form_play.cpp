// SPDX-License-Identifier: GPL-3.0-or-later

// Play on the board: the pointer, the clicks, the free-tile count and drawing.

#include "tiles/window/main_form.h"

#include "tiles/rules/hit_test.h"
#include "tiles/rules/tile_click.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_clock.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/hidden_counts.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/play_options.h"
#include "tiles/window/tile_set_picture.h"

#include <QFrame>
#include <QPainter>

namespace mokaru::tiles {

void TMainForm::PaintBoxMouseMove(int x, int y) { tiles::PaintBoxMouseMove(Game, x, y); }

void TMainForm::PaintBoxMouseDown()
{
    if (!playAids_->allowsClick([](GameState& game) { tiles::PaintBoxMouseDown(game); }))
        return;
    const BoardCells before = Game.Board;
    applyClick(before, tiles::PaintBoxMouseDown(Game));
}

// A click by the pointer or by a key, on the board as it was `before`.
void TMainForm::applyClick(const BoardCells& before, const ClickOutcome& outcome)
{
    playAids_->keepRemovedPair(before);
    if (outcome.remainingText)
        remainingedit->setText(QString::fromStdString(*outcome.remainingText));
    if (outcome.selectedPicture != SelectedTilePicture::Keep) {
        chosenimage->blank();
        if (outcome.selectedPicture == SelectedTilePicture::Face) {
            QPainter painter(&chosenimage->canvas());
            scaledPictures_.drawTile(painter, outcome.faceKind, outcome.faceLayer);
        }
    }
    if (outcome.redraw)
        DrawBoard();
    if (outcome.edges)
        counts_->applyEdgeCount(*outcome.edges);
    if (outcome.won) {
        clock_->stoptimer(Game);
        winpanel1024->show();
    }
    access_->tellClick(before, outcome);
}

const GameState& TMainForm::shownGame() const
{
    const GameState* replay = playAids_->help().replayBoard();
    return replay != nullptr ? *replay : Game;
}

void TMainForm::DrawBoard()
{
    scaledPictures_.fit(PaintBox->devicePixelRatioF(), stage_.scale, PaintBox->size(),
                        services_.inWorkingFolder(sharpTileSetFileName(looks_.tileSetNumber()).toStdString()));
    chosenimage->setCanvasScale(scaledPictures_.tileScale());
    const GameState& shown = shownGame();
    scaledPictures_.draw(boardPictures(shown, options_->tintSelection()));
    PaintBox->update();
    // An unchanged count is not written again, so a screen reader is not told it again.
    const QString tilesLeft = QString::number(shown.TilesLeft);
    if (piecesleftedit->text() != tilesLeft)
        piecesleftedit->setText(tilesLeft);
}

}  // namespace mokaru::tiles
