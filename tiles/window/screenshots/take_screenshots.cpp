// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the running game for the documentation: a fresh board, a
// selected tile, the win notice and the lose notice, a hint, the paused board
// and the list of keys, and the answers to "can I still win?" on a fresh
// board and on the lost one, and how the lost one could have been won. It
// opens the real window on the display (scripts/take-screenshots.sh gives it
// a virtual one), plays with pointer events on the board and captures the
// window from the screen.
// Its deals come from a generator of a fixed seed and its clock moves only
// when it says, so that the same build takes the same pictures every time.
//   take_screenshots <folder for the pictures>
//   take_screenshots --table <layout> <picture>   the best-times table of a layout
//   take_screenshots --statistics <picture>       the Statistics window on two months of play

#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"
#include "platform/translation/translation.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/records/game_clock.h"
#include "tiles/window/hint_mark.h"
#include "tiles/window/main_form.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/screenshots/statistics_picture.h"
#include "tiles/rules/random_source.h"
#include "tiles/window/system_services.h"
#include "tiles/window/tiles_application.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace mokaru::tiles {

namespace {

class PrintingErrorBox final : public platform::ErrorBox {
public:
    void showError(const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(platform::errorBoxText(text)));
    }
    bool askAbort(const QString&, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return true;
    }
};

// A seed whose deals of layout 14 give a won board and a lost one within the
// first few boards, so that the tool is done in seconds.
constexpr std::uint32_t DealSeed = 16;

// Time stands still but for the steps the tool takes.
class StepClock final : public TimeSource {
public:
    ClockReading now() override
    {
        return {static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), seconds};
    }
    std::int64_t seconds = 1'800'000'000;
};

struct Tile {
    int row;
    int column;
};

QPoint cellCentre(const Tile& tile) { return {41 + 60 * (tile.column - 1) + 30, 38 + 74 * (tile.row - 1) + 37}; }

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

// The solver answers from a thread of its own: a pair marked, or a note.
bool waitForMark(TMainForm& form, bool note)
{
    auto* mark = form.findChild<HintMark*>(QStringLiteral("hintMark"));
    const bool shown = QTest::qWaitFor([&] {
        return mark->isVisible() && mark->notice() != QStringLiteral("Thinking...") && mark->notice().isEmpty() != note;
    });
    if (!shown)
        std::fprintf(stderr, "the solver did not answer\n");
    return shown;
}

void save(TMainForm& form, const QString& folder, const char* name)
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    if (!shot.save(folder + QLatin1Char('/') + QLatin1String(name)))
        std::fprintf(stderr, "cannot write %s\n", name);
}

// The list stands over the game; the picture holds both.
bool saveKeyList(TMainForm& form, const QString& folder)
{
    auto* help = form.findChild<mokaru::platform::KeyHelp*>();
    if (help == nullptr)
        return false;
    mokaru::platform::KeyHelpDialog* keys = help->dialog();
    keys->open();
    if (!QTest::qWaitForWindowExposed(keys)) {
        std::fprintf(stderr, "the list of keys did not show\n");
        return false;
    }
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QRect place = form.frameGeometry().united(keys->frameGeometry());
    const QPixmap shot = form.screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height());
    keys->accept();
    return shot.save(folder + QStringLiteral("/keys.png"));
}

void chooseBoard(TMainForm& form, int layout)
{
    form.findChild<QSpinBox*>(QStringLiteral("chooseboardspin"))->setValue(layout);
    form.findChild<QPushButton*>(QStringLiteral("chooseboardbutton"))->click();
}

int takeGamePictures(TMainForm& form, StepClock& clock, const QString& folder)
{
    const auto* winpanel1024 = form.findChild<QFrame*>(QStringLiteral("winpanel1024"));
    const auto* losepanel1024 = form.findChild<QFrame*>(QStringLiteral("losepanel1024"));
    chooseBoard(form, 1);
    clock.seconds += 2;
    form.Timer1Timer();
    save(form, folder, "board.png");

    const auto pair = freePair(form.Game);
    if (!pair)
        return 1;
    click(form, pair->first);
    save(form, folder, "selected.png");

    chooseBoard(form, 1);
    form.playAids().ask(HelpAsk::Hint);
    if (!waitForMark(form, false))
        return 1;
    save(form, folder, "hint.png");
    chooseBoard(form, 1);
    form.playAids().ask(HelpAsk::CanWin);
    if (!waitForMark(form, true))
        return 1;
    save(form, folder, "can-win.png");
    chooseBoard(form, 1);
    clock.seconds += 1;
    form.Timer1Timer();
    form.playAids().ask(HelpAsk::Pause);
    save(form, folder, "paused.png");
    form.playAids().ask(HelpAsk::Resume);
    if (!saveKeyList(form, folder))
        return 1;

    bool won = false;
    bool lost = false;
    for (int attempt = 0; attempt < 400 && !(won && lost); ++attempt) {
        chooseBoard(form, 14);
        clock.seconds += 187;
        playOut(form);
        if (winpanel1024->isVisible() && !won) {
            won = true;
            save(form, folder, "win.png");
        } else if (losepanel1024->isVisible() && !lost && form.Game.TilesLeft < 80) {
            lost = true;
            save(form, folder, "lose.png");
            form.playAids().ask(HelpAsk::CanWin);
            if (!waitForMark(form, true))
                return 1;
            save(form, folder, "lost-when.png");
            form.playAids().ask(HelpAsk::WinningWay);
            if (!QTest::qWaitFor([&] { return form.playAids().help().replaying() && form.shownGame().TilesLeft < 100; },
                                 60000))
                return 1;
            save(form, folder, "winning-way.png");
            QTest::keyClick(&form, Qt::Key_Escape);
            if (!QTest::qWaitFor([&] { return !form.playAids().help().replaying(); }))
                return 1;
        }
    }
    return won && lost ? 0 : 1;
}

// The frame's best-times heading, the table and the tiles-left box.
int takeTablePicture(TMainForm& form, int layout, const QString& path)
{
    chooseBoard(form, layout);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return form.grab(QRect(768, 0, 222, 240)).save(path) ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: take_screenshots <folder>\n"
                 "       take_screenshots --table <layout 1..16> <picture>\n"
                 "       take_screenshots --statistics <picture>\n");
    return 2;
}

}  // namespace

int takeScreenshots(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // In the desktop's language, as the game; take-screenshots.sh asks for English.
    platform::installTranslations(QStringLiteral("tiles"));
    const bool table = argc == 4 && std::string_view(argv[1]) == "--table";
    const bool statistics = argc == 3 && std::string_view(argv[1]) == "--statistics";
    if (argc != 2 && !table && !statistics)
        return usage();
    const int layout = table ? std::atoi(argv[2]) : 0;
    if (table && (layout < 1 || layout > LayoutCount))
        return usage();

    PrintingErrorBox errors;
    StepClock clock;
    setUpTilesApplication();
    TilesServices services = systemServices(errors, clock);
    services.seedRandom = [] { return std::make_unique<Mt19937Random>(DealSeed); };
    services.statisticsLibrary
        = (QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins/libmokaru_tiles_statistics.so"))
              .toStdString();
    TMainForm form(std::move(services));
    if (form.programEnded())
        return 1;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    if (table)
        return takeTablePicture(form, layout, QString::fromLocal8Bit(argv[3]));
    if (statistics)
        return takeStatisticsPicture(form, QString::fromLocal8Bit(argv[2]));
    return takeGamePictures(form, clock, QString::fromLocal8Bit(argv[1]));
}

}  // namespace mokaru::tiles

int main(int argc, char* argv[]) { return mokaru::tiles::takeScreenshots(argc, argv); }
