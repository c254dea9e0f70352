#pragma once

// One click on the board. The window's mouse-down handler of PaintBox calls
// PaintBoxMouseDown for every button alike, ignoring the click's position: the
// click acts on the pile that the last PaintBoxMouseMove found. The window
// then applies the outcome to its controls in this order: remainingedit,
// chosenimage, DrawBoard when `redraw`, e_label/ve_label and the lose notice
// from `edges`, and the win notice.

#include "free_tiles.h"
#include "game_state.h"

#include <optional>
#include <string>

enum class ChosenImageChange {
    Keep,  // chosenimage keeps what it shows
    Blank, // fill with silver
    Face,  // fill with silver, then draw the face of faceKind on faceLayer
};

struct ClickOutcome {
    bool redraw = false; // the board or the selection mark changed: DrawBoard
    std::optional<std::string> remainingedit; // new text of remainingedit, when it changes
    ChosenImageChange chosenimage = ChosenImageChange::Keep;
    int faceKind = 0;
    int faceLayer = 0;
    // Set when a pair was removed and the free tiles were recounted: e_label
    // and ve_label show the counts; when `lost`, show losepanel1024 and stoptimer.
    std::optional<EdgeCount> edges;
    // No tile is left: stoptimer and show winpanel1024 (again, on a click
    // after the board was cleared).
    bool won = false;
};

// Selects, deselects, switches the selection or removes a pair.
ClickOutcome PaintBoxMouseDown(GameState& state);
