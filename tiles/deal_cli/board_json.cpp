// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/deal_cli/board_json.h"

#include <nlohmann/json.hpp>

namespace mokaru::tiles {

namespace {

using Json = nlohmann::ordered_json;

std::string placeText(int layer, int row, int column)
{
    return "layer " + std::to_string(layer) + ", row " + std::to_string(row) + ", column " + std::to_string(column);
}

bool isArrayOf(const Json& value, std::size_t size) { return value.is_array() && value.size() == size; }

// Confirms that each level is an array of the right size before going into it. The cell loop in
// readBoardJson indexes without checks of its own and depends on this having passed.
std::optional<std::string> checkShape(const Json& board)
{
    const char* const wrongShape = "the board is not 4 layers of 6 rows of 12 cells";
    if (!isArrayOf(board, LayerCount))
        return wrongShape;
    for (const Json& layer : board) {
        if (!isArrayOf(layer, RowCount))
            return wrongShape;
        for (const Json& row : layer)
            if (!isArrayOf(row, ColumnCount))
                return wrongShape;
    }
    return std::nullopt;
}

// Every kind goes in pairs, and a tile lies on the table or on another tile.
std::optional<std::string> checkTiles(const BoardCells& board)
{
    OneBased<int, KindCount> count{};
    std::optional<std::string> floating;
    forEachCell(CellOrder::Layers, [&](int layer, int row, int column) {
        const int kind = board[layer][row][column];
        if (kind == 0)
            return false;
        count[kind] += 1;
        if (layer > 1 && board[layer - 1][row][column] == 0)
            floating = "the tile at " + placeText(layer, row, column) + " lies over an empty cell";
        return floating.has_value();
    });
    if (floating)
        return floating;
    for (int kind = 1; kind <= KindCount; ++kind)
        if (count[kind] % 2 != 0)
            return "kind " + std::to_string(kind) + " has an odd number of tiles (" + std::to_string(count[kind]) + ")";
    return std::nullopt;
}

Json placeJson(const TilePlace& place) { return Json::array({place.layer, place.row, place.column}); }

}  // namespace

std::variant<BoardCells, std::string> readBoardJson(std::string_view text)
{
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return std::string("the board is not JSON");
    if (document.is_object()) {
        if (!document.contains("board"))
            return std::string("the object has no \"board\"");
        document = document["board"];
    }
    if (auto wrong = checkShape(document))
        return *wrong;
    BoardCells board{};
    std::optional<std::string> notAKind;
    forEachCell(CellOrder::Layers, [&](int layer, int row, int column) {
        const Json& cell = document[layer - 1][row - 1][column - 1];
        if (!cell.is_number_integer() || cell.get<std::int64_t>() < 0 || cell.get<std::int64_t>() > KindCount)
            notAKind = placeText(layer, row, column) + " holds " + cell.dump() + ", not a kind from 0 to 30";
        else
            board[layer][row][column] = static_cast<TileKind>(cell.get<int>());
        return notAKind.has_value();
    });
    if (notAKind)
        return *notAKind;
    if (auto wrong = checkTiles(board))
        return *wrong;
    return board;
}

std::string answerJson(std::optional<int> layout, std::optional<int> deal, const BoardCells& board,
                       const SolverAnswer& answer)
{
    Json cells = Json::array();
    for (int layer = 1; layer <= LayerCount; ++layer) {
        Json rows = Json::array();
        for (int row = 1; row <= RowCount; ++row) {
            Json columns = Json::array();
            for (int column = 1; column <= ColumnCount; ++column)
                columns.push_back(board[layer][row][column]);
            rows.push_back(std::move(columns));
        }
        cells.push_back(std::move(rows));
    }
    Json pairs = Json::array();
    for (const RemovedPair& pair : answer.pairs)
        pairs.push_back(Json::array({placeJson(pair.first), placeJson(pair.second)}));
    // Indexed by the number of the verdict, so the order here must follow the order of its
    // enumerators.
    const char* const verdicts[] = {"winnable", "not winnable", "unknown"};
    // The ordered JSON type writes keys in the order they are added here, and dump without an
    // indent keeps everything on one line. A layout or deal that was not given is written as null,
    // so its key is still present.
    Json line;
    line["layout"] = layout ? Json(*layout) : Json(nullptr);
    line["deal"] = deal ? Json(*deal) : Json(nullptr);
    line["verdict"] = verdicts[static_cast<int>(answer.verdict)];
    line["board"] = std::move(cells);
    line["pairs"] = std::move(pairs);
    return line.dump();
}

}  // namespace mokaru::tiles
