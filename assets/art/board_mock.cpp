// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/board_mock.h"

#include "assets/art/faces.h"
#include "assets/art/fonts.h"
#include "assets/art/raster.h"
#include "assets/art/tile_base.h"
#include "assets/art/tile_pictures.h"

#include "tiles/rules/layout_catalogue.h"

#include <QPainter>

#include <stdexcept>
#include <vector>

namespace mokaru::art {

namespace {

// Paints a still picture of the game window at 1x by laying picture files read from disk over a
// grey ground. boardMock draws the panels, the bamboo bars, the dealt cloth and the controls in
// that order, and the win notice last when asked for. The kind of the tile at the marked place
// travels by reference from board to sideControls, so the board has to be drawn before the
// controls. A picture that cannot be read ends the work with an exception.
constexpr int MarkedRow = 3;
constexpr int MarkedColumn = 6;

QImage load(const QDir& pictures, const QString& name)
{
    QImage image(pictures.filePath(name));
    // QImage reports a failed read only by being null, and drawing a null image would just leave a
    // gap.
    if (image.isNull())
        throw std::runtime_error("cannot read " + name.toStdString());
    return image;
}

// Four tiles of each of the 30 kinds, 120 in all. The seed is fixed, so the deal is the same on
// every run.
std::vector<int> shuffledKinds()
{
    std::vector<int> kinds;
    for (int kind = 1; kind <= Kinds; ++kind)
        kinds.insert(kinds.end(), 4, kind);
    Noise noise(2009);
    // A Fisher-Yates shuffle: place i swaps with a place from 0 to i, itself included. It ends
    // before 0, which has nothing left to swap with, so the unsigned i never wraps.
    for (std::size_t i = kinds.size() - 1; i > 0; --i)
        std::swap(kinds[i], kinds[noise.next() % (i + 1)]);
    return kinds;
}

// selectedKind is written only if the marked place holds at least one tile; otherwise the caller's
// value stands.
QImage board(const QDir& pictures, const QImage& tileSet, const QString& clothName, int& selectedKind)
{
    QImage buffer = load(pictures, clothName).convertToFormat(QImage::Format_RGB32);
    const std::vector<int> kinds = shuffledKinds();
    std::size_t next = 0;
    const tiles::PileHeights& firstLayout = tiles::LayoutCatalogue[1];
    for (int r = 1; r <= tiles::RowCount; ++r) {
        for (int c = 1; c <= tiles::ColumnCount; ++c) {
            const int height = firstLayout[r][c];
            // From the bottom up, so that a higher tile covers the one beneath it.
            for (int layer = 1; layer <= height; ++layer) {
                // One index runs through the deal across all places, so the heights of the layout
                // may add up to 120 at most.
                const int kind = kinds[next++];
                // Each layer sits 7 px further left and up. Row 3, column 6, layer 1 lands at x =
                // 41 + 300 - 7 = 334 and y = 38 + 148 - 7 = 179.
                const int x = 41 + 60 * (c - 1) - 7 * layer;
                const int y = 38 + 74 * (r - 1) - 7 * layer;
                drawKeyed(buffer, composedTile(tileSet, kind, layer), x, y);
                // Only the top tile of the marked place gets the extra cell, drawn after the tile
                // so that it lies over it.
                if (r == MarkedRow && c == MarkedColumn && layer == height) {
                    drawKeyed(buffer, setCell(tileSet, 0, 0), x, y);
                    selectedKind = kind;
                }
            }
        }
    }
    return buffer;
}

// Grey lines at the top and left and white ones at the bottom and right make the box look sunken.
void editBox(QPainter& p, QRect box, const QString& text, int pixelSize,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.fillRect(box, QColor(192, 192, 192));
    p.setPen(QColor(128, 128, 128));
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), -1, QFont::Bold));
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(QColor(64, 0, 64));
    p.drawText(box.adjusted(3, 0, -3, 0), align, text);
}

void bestTimesTable(QPainter& p)
{
    const QRect panel(777, 72, 195, 131);
    p.fillRect(panel, Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"), -1, QFont::Bold);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(Qt::black);
    const char* names[] = {"Hanzo", "Kenshin", "no name", "Okuni", "Masako"};
    const char* times[] = {"04:12", "05:40", "06:02", "07:15", "09:58"};
    for (int i = 0; i < 5; ++i) {
        // The fifth row starts at 72 + 2 + 96 = 170 and ends at 195, inside the panel, which ends
        // at 203.
        const int top = panel.top() + 2 + 24 * i;
        p.drawText(QRect(panel.left() + 6, top, 105, 25), Qt::AlignLeft | Qt::AlignVCenter, names[i]);
        p.drawText(QRect(panel.left() + 96, top, 42, 25), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
        p.drawText(QRect(panel.left() + 128, top, 62, 25), Qt::AlignRight | Qt::AlignVCenter, times[i]);
    }
}

// The places are window coordinates and repeat the rectangles frame.cpp gives to inRightPanel, so
// a control that moves has to move in both.
void sideControls(QPainter& p, const QDir& pictures, const QImage& tileSet, int selectedKind)
{
    bestTimesTable(p);
    editBox(p, QRect(941, 39, 33, 26), QStringLiteral("1"), 17);
    editBox(p, QRect(906, 210, 65, 26), QStringLiteral("120"), 17);
    editBox(p, QRect(890, 256, 78, 27), QStringLiteral("no name"), 15);
    editBox(p, QRect(890, 282, 78, 27), QStringLiteral("03:27"), 17);
    p.fillRect(QRect(839, 355, TileWidth, TileHeight), QColor(192, 192, 192));
    // drawKeyed paints into an image, not through the painter, so the tile is first put together
    // on a grey ground of its own.
    QImage chosen(TileWidth, TileHeight, QImage::Format_RGB32);
    chosen.fill(QColor(192, 192, 192));
    drawKeyed(chosen, composedTile(tileSet, selectedKind, 4), 0, 0);
    p.drawImage(839, 355, chosen);
    editBox(p, QRect(800, 435, 20, 20), QStringLiteral(" 4"), 13, Qt::AlignRight | Qt::AlignVCenter);
    p.drawImage(774, 475, load(pictures, "musicoffbutton.png"));
    p.drawImage(775, 514, load(pictures, "sameboardbutton1024.png"));
    p.drawImage(775, 543, load(pictures, "randombutton1024_pressed.png"));
    p.drawImage(775, 573, load(pictures, "chooseboard1024.png"));
    editBox(p, QRect(945, 573, 41, 26), QStringLiteral("1"), 17);
}

}  // namespace

QImage boardMock(const QDir& pictures, const QImage& tileSet, bool showWinNotice, const QString& clothName)
{
    QImage window(990, 637, QImage::Format_RGB32);
    window.fill(QColor(212, 208, 200));
    QPainter p(&window);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The panels go before the bars: 610 px down from 28 reaches past 609, where the bottom bar
    // has to lie on top.
    p.drawImage(0, 28, load(pictures, "panel_left_1024.png"));
    p.drawImage(768, 28, load(pictures, "panel_right_1024.png"));
    p.drawImage(0, 0, load(pictures, "topbambooleft1024.png"));
    p.drawImage(768, 0, load(pictures, "topbambooright1024.png"));
    p.drawImage(0, 609, load(pictures, "botbambooleft1024.png"));
    p.drawImage(768, 609, load(pictures, "botbambooright1024.png"));
    int selectedKind = 1;
    p.drawImage(13, 77, board(pictures, tileSet, clothName, selectedKind));
    sideControls(p, pictures, tileSet, selectedKind);
    if (showWinNotice)
        p.drawImage(149, 257, load(pictures, "winbox1024.png"));
    return window;
}

}  // namespace mokaru::art
