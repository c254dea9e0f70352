// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A working folder with the files the tile game reads, and the window opened
// on it with stand-ins for the error box, the clock, the random generator and
// the music player.

#include "tiles/window/edit_box.h"
#include "tiles/records/game_clock.h"
#include "tiles/window/main_form.h"
#include "platform/midi/midi_player.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/picture_button.h"
#include "tiles/window/play_aids.h"
#include "tiles/rules/random_source.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/text_file/testing/temp_folder.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mokaru::tiles {

// Colours of the test tile set: every cell is one flat colour on magenta.
inline QColor markColour() { return {255, 255, 0}; }
inline QColor baseColour(int layer) { return {40 * layer, 90, 90}; }
inline QColor faceColour(int kind) { return {8 * kind, 250 - 8 * kind, 160}; }

// A tile set of the given size: the mark is a frame three pixels wide round
// its cell, each base fills its cell but for a magenta corner, each face is a
// 21 x 21 square in the middle of its cell.
inline QImage testTileSet(int width = 670, int height = 324)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    auto cell = [&](int row, int column, QRect inCell, QColor colour) {
        for (int y = inCell.top(); y <= inCell.bottom(); ++y) {
            for (int x = inCell.left(); x <= inCell.right(); ++x) {
                const int px = column * 67 + x;
                const int py = row * 81 + y;
                if (px < width && py < height)
                    picture.setPixelColor(px, py, colour);
            }
        }
    };
    cell(0, 0, QRect(0, 0, 67, 3), markColour());
    cell(0, 0, QRect(0, 78, 67, 3), markColour());
    cell(0, 0, QRect(0, 0, 3, 81), markColour());
    cell(0, 0, QRect(64, 0, 3, 81), markColour());
    for (int layer = 1; layer <= 4; ++layer) {
        cell(0, layer, QRect(1, 0, 66, 81), baseColour(layer));
        cell(0, layer, QRect(0, 1, 1, 80), baseColour(layer));
    }
    for (int kind = 1; kind <= 30; ++kind)
        cell(1 + (kind - 1) / 10, (kind - 1) % 10, QRect(23, 30, 21, 21), faceColour(kind));
    return picture;
}

// A point in the middle of the face of a tile drawn at layer, row, column.
inline QPoint faceCentre(int layer, int row, int column)
{
    return {41 + 60 * (column - 1) - 7 * layer + 33, 38 + 74 * (row - 1) - 7 * layer + 40};
}

// A point well inside the cell of a pile, where no neighbour reaches.
inline QPoint cellCentre(int row, int column) { return {41 + 60 * (column - 1) + 30, 38 + 74 * (row - 1) + 37}; }

class SettableClock final : public TimeSource {
public:
    ClockReading now() override
    {
        return {static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), seconds};
    }
    std::int64_t seconds = 36000;
};

class RecordingMidiPlayer final : public platform::MidiPlayer {
public:
    RecordingMidiPlayer(std::vector<std::string>& calls, std::optional<platform::MusicError> openError,
                        std::optional<platform::MusicError> playError)
        : calls_(calls), openError_(std::move(openError)), playError_(std::move(playError))
    {
    }
    void setFileName(const std::string& path) override { calls_.push_back("setFileName " + path); }
    std::optional<platform::MusicError> open() override
    {
        calls_.emplace_back("open");
        return openError_;
    }
    std::optional<platform::MusicError> play() override
    {
        calls_.emplace_back("play");
        return playError_;
    }
    void stop() override { calls_.emplace_back("stop"); }
    void rewind() override { calls_.emplace_back("rewind"); }

private:
    std::vector<std::string>& calls_;
    std::optional<platform::MusicError> openError_;
    std::optional<platform::MusicError> playError_;
};

struct Pile {
    int row;
    int column;
    std::vector<int> kinds;  // bottom first
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeConfiguration("Player", "0", "");
        for (int layout = 1; layout <= LayoutCount; ++layout)
            writeBestTimes(layout, defaultTable());
        ASSERT_TRUE(testTileSet().save(QString::fromStdString(folder.file("tileset1_1024.bmp")), "BMP"));
    }

    void TearDown() override { form.reset(); }

    // The window's control of that object name; a missing one fails the test.
    template <typename Control>
    Control* control(const char* name) const
    {
        auto* found = form->findChild<Control*>(QLatin1String(name));
        if (found == nullptr)
            throw std::logic_error(std::string("no control named ") + name);
        return found;
    }

    static std::string record(const std::string& name, int tiles, const std::string& time, int seconds)
    {
        return name + "\r\n" + std::to_string(tiles) + "\r\n" + time + "\r\n" + std::to_string(seconds) + "\r\n--\r\n";
    }
    static std::string defaultTable()
    {
        std::string table;
        for (int i = 1; i <= 5; ++i)
            table += record("no name", 120, "60:00", 3600);
        return table;
    }

    void writeConfiguration(const std::string& name, const std::string& music, const std::string& dataPath)
    {
        folder.write("mt_config.txt",
                     "MokaruTiles settings\r\n\r\n\r\n" + name + "\r\n\r\n\r\n" + music + "\r\n\r\n\r\n" + dataPath
                         + "\r\n");
    }
    void writeBestTimes(int layout, const std::string& bytes)
    {
        folder.write("hi_layout" + std::to_string(layout) + ".hi", bytes);
    }
    std::string bestTimes(int layout) const { return folder.read("hi_layout" + std::to_string(layout) + ".hi"); }

    // Opens the window; the first board is dealt with a generator of a fixed seed.
    void open(std::uint32_t seed = 7)
    {
        TilesServices services;
        services.workingFolder = folder.path().string();
        services.errorBox = &errors;
        services.clock = &clock;
        services.seedRandom = [seed] { return std::make_unique<Mt19937Random>(seed); };
        services.createMidiPlayer = [this]() -> std::unique_ptr<platform::MidiPlayer> {
            if (systemMidiPlayer)
                return platform::createSystemMidiPlayer();
            return std::make_unique<RecordingMidiPlayer>(musicCalls, musicOpenError, musicPlayError);
        };
        services.quit = [this] { ++quitCalls; };
        services.statisticsLibrary = statisticsLibrary;
        services.judge = judge;
        form = std::make_unique<TMainForm>(std::move(services));
        if (!form->programEnded() && showWindow) {
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        }
    }

    // Replaces the board in play by these piles and draws it.
    void placePiles(std::initializer_list<Pile> piles)
    {
        GameState& game = form->Game;
        game.Board = {};
        game.LayoutHeights = {};
        game.RemainingPerKind = {};
        game.TilesLeft = 0;
        for (const Pile& pile : piles) {
            int layer = 0;
            for (const int kind : pile.kinds) {
                game.Board[++layer][pile.row][pile.column] = static_cast<TileKind>(kind);
                game.RemainingPerKind[kind] += 1;
                game.TilesLeft += 1;
            }
            game.LayoutHeights[pile.row][pile.column] = static_cast<std::uint8_t>(layer);
        }
        form->DrawBoard();
    }

    // Moves the pointer onto the board (stepping beside the point first, since
    // a move to the last position is dropped) and presses a button there.
    void pointAt(QPoint at)
    {
        QTest::mouseMove(control<BoardPaintBox>("PaintBox"), at + QPoint(1, 1));
        QTest::mouseMove(control<BoardPaintBox>("PaintBox"), at);
    }
    void clickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        pointAt(at);
        QTest::mouseClick(control<BoardPaintBox>("PaintBox"), button, {}, at);
    }
    void clickPile(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        clickAt(cellCentre(row, column), button);
    }

    QColor boardPixel(QPoint at) const { return control<BoardPaintBox>("PaintBox")->grab().toImage().pixelColor(at); }
    QColor chosenPixel(QPoint at) const { return control<PictureBox>("chosenimage")->grab().toImage().pixelColor(at); }

    platform::TempFolder folder;
    platform::RecordingErrorBox errors;
    SettableClock clock;
    // False to build the window without showing it, so it paints nothing.
    bool showWindow = true;
    std::vector<std::string> musicCalls;
    std::optional<platform::MusicError> musicOpenError;
    bool systemMidiPlayer = false;  // the real player, which checks the file before it plays
    std::optional<platform::MusicError> musicPlayError;
    int quitCalls = 0;
    std::string statisticsLibrary;  // the one beside the program when empty
    // How the window's solver judges boards.
    BoardJudge judge = judgeBoard;
    std::unique_ptr<TMainForm> form;
};

}  // namespace mokaru::tiles
