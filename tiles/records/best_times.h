// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ranking of a board's result into the best-times table of its layout,
// on the file format of best_times_file.h.
//
// readhiscores loads the layout's table at each board start; when it reports
// Loaded the table is to be shown, each name as hinameText gives it, tiles and
// time unchanged, the seconds not at all. When the layout's file is missing
// both operations ask the player through askAbort (caption and text ready for
// ErrorBox::askAbort); a true answer means Abort, and the program then ends.
// Other failures come back as the library's error text for the standard error
// box.
//
// checkhiscores runs after stoptimer when a board is left or the game closes;
// writehiscores is its last step.

#include "tiles/files/best_times_file.h"
#include "platform/text_file/file_error.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/sentence.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace mokaru::tiles {

using AskAbort = std::function<bool(const Sentence& caption, const Sentence& text)>;

// The message shown when a layout's best-times file is missing.
inline constexpr const char* MissingHiscoresCaption = MOKARU_TEXT("MokaruTiles", "Error");
Sentence missingHiscoresText(const std::string& path);

enum class HiscoresStatus {
    Loaded,   // BestTimes holds the file: display it
    Missing,  // the file is missing and the player did not abort: nothing loaded, go on
    Aborted,  // the file is missing and the player chose Abort: end the program
    Failed,   // the file could not be read (or locked, for a ranking): show errorText; the operation is abandoned
};

struct HiscoresRead {
    HiscoresStatus status = HiscoresStatus::Loaded;
    std::string path;
    Sentence errorText;
};

// Loads the file of LayoutNumber under DataPath into BestTimes.
HiscoresRead readhiscores(GameState& state, const AskAbort& askAbort);

enum class RankingStatus {
    NotRanked,         // the re-read was aborted or failed
    NotEntered,        // no pair removed, or the result does not beat the fifth entry
    Entered,           // BestTimes[place] holds the result and the file is written
    ConversionFailed,  // a tiles or seconds text is not a number: show errorText
    WriteFailed,       // the file could not be written or locked: show errorText
};

struct HiscoresCheck {
    HiscoresRead read;           // the re-read the ranking starts with
    BestTimesTable tableRead{};  // BestTimes as that re-read loaded it, to show when Loaded
    RankingStatus ranking = RankingStatus::NotRanked;
    int place = 0;
    Sentence errorText;
};

// Offers TilesLeft and ElapsedSeconds/ElapsedText under PlayerName to the
// table of LayoutNumber, and writes the file when the result enters.
// Another game ranking into the same table is waited for at most lockWait.
// A game holds the lock only while it reads, ranks and writes, never across a
// box, so the window that waits is kept still for a moment at most.
inline constexpr std::chrono::milliseconds HiscoresLockWait{1000};
HiscoresCheck checkhiscores(GameState& state, const AskAbort& askAbort,
                            std::chrono::milliseconds lockWait = HiscoresLockWait);

// Writes BestTimes to the file of LayoutNumber.
// Removes what writes of the tables killed half-way left in the data folder.
void sweepStaleTableWrites(const std::string& dataPath);

std::optional<platform::FileError> writehiscores(const GameState& state);

// A name as the table shows it: its first 12 characters.
std::string hinameText(const std::string& name);

}  // namespace mokaru::tiles
