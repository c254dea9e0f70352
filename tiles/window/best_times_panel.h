// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The table of the five best times of the board's layout beside the board
// (form_best_times.cpp): row i of each column is element i; element 0 is unused.

#include "tiles/rules/game_state.h"

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace mokaru::tiles {

class BestTimesPanel {
public:
    explicit BestTimesPanel(QWidget* window);

    QFrame* panel() const { return Panel1; }
    void displayhiscores(const OneBased<BestTimeEntry, 5>& table);
    // Names the table and its columns for a screen reader.
    void describe();

private:
    QFrame* Panel1 = nullptr;
    std::array<QLabel*, 6> hiname{};
    std::array<QLabel*, 6> hitiles{};
    std::array<QLabel*, 6> hitime{};
};

}  // namespace mokaru::tiles
