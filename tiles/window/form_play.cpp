// Play on the board: the pointer, the clicks, the free-tile count and drawing.

#include "tiles/window/main_form.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/window/edit_box.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/hit_test.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/rules/tile_click.h"
#include "tiles/rules/tile_picture.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace mokaru::tiles {

void TMainForm::PaintBoxMouseMove(int x, int y) { tiles::PaintBoxMouseMove(Game, x, y); }

void TMainForm::PaintBoxMouseDown()
{
    const BoardCells before = Game.Board;
    const ClickOutcome outcome = tiles::PaintBoxMouseDown(Game);
    keepRemovedPair(before);
    applyClick(outcome);
}

void TMainForm::applyClick(const ClickOutcome& outcome)
{
    if (outcome.remainingText)
        remainingedit->setText(QString::fromStdString(*outcome.remainingText));
    if (outcome.selectedPicture != SelectedTilePicture::Keep) {
        blankChosenImage();
        if (outcome.selectedPicture == SelectedTilePicture::Face) {
            QPainter painter(&chosenimage->canvas());
            shownTiles().draw(painter, 0, 0, tilePictureIndex(outcome.faceKind, outcome.faceLayer));
        }
    }
    if (outcome.redraw)
        DrawBoard();
    if (outcome.edges)
        applyEdgeCount(*outcome.edges);
    if (outcome.won) {
        stoptimer();
        winpanel1024->show();
    }
    tellClick(outcome);
}

void TMainForm::find_all_edges() { applyEdgeCount(tiles::find_all_edges(Game)); }

void TMainForm::applyEdgeCount(const EdgeCount& count)
{
    e_label->setText(QString::number(count.FreeTileCount));
    ve_label->setText(QString::number(count.OpenKindCount));
    if (count.lost) {
        losepanel1024->show();
        stoptimer();
    }
}

void TMainForm::edgesbuttonClick()
{
    find_all_edges();
    e_label->setText(QString::number(Game.FreeTileCount));
}

// Rows top to bottom, columns left to right, layers bottom up: each tile
// covers the parts of the ones drawn before it that it overlaps, and the mark
// on the selected tile is covered by its neighbours exactly as the tile is.
std::vector<PlacedPicture> TMainForm::boardPictures() const
{
    std::vector<PlacedPicture> placed;
    const BoardGeometry geometry = boardGeometry(Game);
    const int mark = shownTiles().count();
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            for (int layer = 1; layer <= Game.LayoutHeights[row][column]; ++layer) {
                const int kind = Game.Board[layer][row][column];
                if (kind == 0)
                    continue;
                const PixelPoint at = geometry.tileOrigin(layer, row, column);
                placed.push_back({tilePictureIndex(kind, layer), QPoint(at.x, at.y)});
                if (Game.SelectionState == 1 && row == Game.SelectedRow && column == Game.SelectedColumn
                    && layer == Game.SelectedLayer)
                    placed.push_back({mark, QPoint(at.x, at.y)});
            }
        }
    }
    return placed;
}

void TMainForm::DrawBoard()
{
    fitBoardToDisplay();
    std::vector<PlacedPicture> placed = boardPictures();
    if (!composeBoard(placed))
        paintBoard(placed);
    PaintBox->update();
    piecesleftedit->setText(QString::number(Game.TilesLeft));
}

}  // namespace mokaru::tiles
