// Screenshots of the running game for the documentation: a fresh board, a
// selected tile, the win notice and the lose notice. It opens the real window
// on the display (scripts/take-screenshots.sh gives it a virtual one), plays
// with pointer events on the board and captures the window from the screen.
//   take_screenshots <folder for the pictures>

#include "error_box.h"
#include "free_tiles.h"
#include "game_clock.h"
#include "main_form.h"
#include "paint_box.h"
#include "tiles_application.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

class PrintingErrorBox final : public ErrorBox {
public:
    void showError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(errorBoxText(text))); }
    bool askAbort(const QString&, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return true;
    }
};

struct Tile {
    int row;
    int column;
};

QPoint cellCentre(const Tile& tile)
{
    return {41 + 60 * (tile.column - 1) + 30, 38 + 74 * (tile.row - 1) + 37};
}

void click(TMainForm& form, const Tile& tile)
{
    const QPoint at = cellCentre(tile);
    auto* board = form.findChild<BoardPaintBox*>(QStringLiteral("PaintBox"));
    QTest::mouseMove(board, at + QPoint(1, 1));
    QTest::mouseMove(board, at);
    QTest::mouseClick(board, Qt::LeftButton, {}, at);
}

int topLayer(const GameState& game, int row, int column)
{
    for (int layer = LayerCount; layer >= 1; --layer) {
        if (game.Board[layer][row][column] != 0)
            return layer;
    }
    return 0;
}

// Two free top tiles of one kind, the first found in reading order.
std::optional<std::pair<Tile, Tile>> freePair(const GameState& game)
{
    OneBased<std::optional<Tile>, KindCount> seen{};
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            const int layer = topLayer(game, row, column);
            if (layer == 0 || !isFree(game, layer, row, column))
                continue;
            const int kind = game.Board[layer][row][column];
            if (seen[kind])
                return std::make_pair(*seen[kind], Tile{row, column});
            seen[kind] = Tile{row, column};
        }
    }
    return std::nullopt;
}

// Removes pairs until the board is won or lost.
void playOut(TMainForm& form)
{
    while (const auto pair = freePair(form.Game)) {
        click(form, pair->first);
        click(form, pair->second);
    }
}

void save(TMainForm& form, const QString& folder, const char* name)
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    if (!shot.save(folder + QLatin1Char('/') + QLatin1String(name)))
        std::fprintf(stderr, "cannot write %s\n", name);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: take_screenshots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    PrintingErrorBox errors;
    SystemTimeSource clock;
    const auto started = startTilesProgram(errors, clock);
    if (!started)
        return 1;
    TMainForm& form = *started;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    auto* chooseboardspin = form.findChild<QSpinBox*>(QStringLiteral("chooseboardspin"));
    const auto* winpanel1024 = form.findChild<QFrame*>(QStringLiteral("winpanel1024"));
    const auto* losepanel1024 = form.findChild<QFrame*>(QStringLiteral("losepanel1024"));
    chooseboardspin->setValue(1);
    form.chooseboardbuttonClick();
    QTest::qWait(2200);
    save(form, folder, "board.png");

    const auto pair = freePair(form.Game);
    if (!pair)
        return 1;
    click(form, pair->first);
    save(form, folder, "selected.png");

    bool won = false;
    bool lost = false;
    for (int attempt = 0; attempt < 400 && !(won && lost); ++attempt) {
        chooseboardspin->setValue(14);
        form.chooseboardbuttonClick();
        playOut(form);
        if (winpanel1024->isVisible() && !won) {
            won = true;
            save(form, folder, "win.png");
        } else if (losepanel1024->isVisible() && !lost && form.Game.TilesLeft < 80) {
            lost = true;
            save(form, folder, "lose.png");
        }
    }
    return won && lost ? 0 : 1;
}
