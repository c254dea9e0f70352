// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tiles/files/best_times_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace mokaru::tiles {

// One board cell: 0 empty, 1..30 a tile kind.
using TileKind = std::uint8_t;

constexpr int LayerCount = 4;
constexpr int RowCount = 6;
constexpr int ColumnCount = 12;
constexpr int KindCount = 30;
constexpr int LayoutCount = 16;
constexpr int TileCount = 120;

// Index 0 of every board dimension is unused so that layers, rows, columns,
// kinds and layouts are 1-based, as they are everywhere in the rules.
template <typename T, std::size_t N>
using OneBased = std::array<T, N + 1>;

using BoardCells = OneBased<OneBased<OneBased<TileKind, ColumnCount>, RowCount>, LayerCount>;
using PileHeights = OneBased<OneBased<std::uint8_t, ColumnCount>, RowCount>;

// The two orders a walk over the board's cells takes.
enum class CellOrder {
    // Rows top to bottom, columns left to right, each pile bottom up: the
    // order of the free-tile count and of the hint.
    Piles,
    // Layer by layer from the bottom, each in rows and columns.
    Layers,
};

// A visit of forEachCell, which may or may not say to stop.
template <typename Visit>
bool visitCell(Visit& visit, int layer, int row, int column)
{
    if constexpr (std::is_same_v<decltype(visit(layer, row, column)), bool>) {
        return visit(layer, row, column);
    } else {
        visit(layer, row, column);
        return false;
    }
}

// Calls `visit(layer, row, column)` for every cell of the board in `order`.
// A visit may return a bool: true ends the walk, and the walk then returns true.
template <typename Visit>
bool forEachCell(CellOrder order, Visit visit)
{
    if (order == CellOrder::Layers) {
        for (int layer = 1; layer <= LayerCount; ++layer)
            for (int row = 1; row <= RowCount; ++row)
                for (int column = 1; column <= ColumnCount; ++column)
                    if (visitCell(visit, layer, row, column))
                        return true;
        return false;
    }
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            for (int layer = 1; layer <= LayerCount; ++layer)
                if (visitCell(visit, layer, row, column))
                    return true;
    return false;
}
using PerKind = OneBased<std::int32_t, KindCount>;

// Everything the tile game knows, as one record of plain fields. It starts
// zeroed; the window's handlers read and write it directly.
struct GameState {
    // Board and counters.
    BoardCells Board{};
    PileHeights LayoutHeights{};
    std::int32_t LayoutNumber = 0;
    PerKind DealtPerKind{};
    PerKind RemainingPerKind{};
    PerKind FreePerKind{};
    std::int32_t FreeTileCount = 0;
    std::int32_t TilesLeft = 0;

    // Selection.
    std::int32_t SelectionState = 0;
    std::int32_t SelectedRow = 0;
    std::int32_t SelectedColumn = 0;
    std::int32_t SelectedLayer = 0;
    std::int32_t SelectedKind = 0;

    // The pile under the pointer at the last pointer movement.
    std::int32_t HoverRow = 0;
    std::int32_t HoverColumn = 0;
    std::int32_t HoverHeight = 0;
    bool HoverTileFree = false;

    // Geometry in pixels, set at start-up; see board_geometry.h.
    std::int32_t TileWidth = 0;
    std::int32_t TileHeight = 0;
    std::int32_t LayerShift = 0;
    std::int32_t BoardBaseX = 0;
    std::int32_t BoardBaseY = 0;

    // Configuration.
    std::string PlayerName;
    std::string DataPath;
    bool MusicAtStart = false;

    // Game clock.
    std::int32_t StartMinute = 0;
    std::int32_t StartSecond = 0;
    std::int64_t startReading = 0;  // whole seconds of the system clock at the start
    std::int32_t ElapsedMinutes = 0;
    std::int32_t ElapsedSecondsPart = 0;
    std::int32_t ElapsedSeconds = 0;
    std::string MinutesText;
    std::string SecondsText;
    std::string ElapsedText;

    // Best-times table of the current layout, entries 1 (best) to 5.
    BestTimesTable BestTimes{};
};

}  // namespace mokaru::tiles
