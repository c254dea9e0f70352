// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The hidden fields the window keeps its counts in, with the hidden button
// that counts again: the free tiles and the kinds open to a pair, and the
// layout's place among the sixteen (hidden_counts.cpp). The board's state is
// handed to each call.

#include <functional>

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace mokaru::tiles {

struct EdgeCount;
class EditBox;
struct GameState;

class HiddenCounts {
public:
    // Creates the fields on `window`; the button counts through `recount`,
    // and a count that finds no pair left calls `lost`.
    HiddenCounts(QWidget* window, const std::function<void()>& recount, std::function<void()> lost);

    void find_all_edges(GameState& game);
    void applyEdgeCount(const EdgeCount& count);
    void edgesbuttonClick(GameState& game);
    void showLayoutOfSixteen(const QString& layout);

private:
    std::function<void()> lost_;
    QPushButton* edgesbutton = nullptr;
    EditBox* layoutnumedit = nullptr;
    QLabel* e_label = nullptr;
    QLabel* ve_label = nullptr;
};

}  // namespace mokaru::tiles
