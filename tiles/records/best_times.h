#pragma once

// The best-times files, one per layout: five results of five lines each
// (name, tiles left, time, seconds, "--"), best first.
//
// The window calls readhiscores at each board start and, when it reports
// Loaded, shows BestTimes with displayhiscores: hinameText(name) in hiname1..5,
// tiles and time unchanged in hitiles1..5 and hitime1..5. When the layout's
// file is missing both operations ask the player through askAbort (caption and
// text ready for ErrorBox::askAbort); a true answer means Abort, and the
// window then ends the program. Other failures come back as the library's
// error text for the standard error box.
//
// checkhiscores runs after stoptimer when a board is left or the window
// closes; writehiscores is its last step.

#include "file_error.h"
#include "game_state.h"

#include <functional>
#include <optional>
#include <string>

using AskAbort = std::function<bool(const std::string& caption, const std::string& text)>;

// DataPath followed directly by "hi_layout<n>.hi".
std::string hiscoresPath(const std::string& dataPath, int layoutNumber);

// The message shown when a layout's best-times file is missing.
inline constexpr const char* MissingHiscoresCaption = "Error";
std::string missingHiscoresText(const std::string& path);

enum class HiscoresStatus {
    Loaded,  // BestTimes holds the file: display it
    Missing, // the file is missing and the player did not abort: nothing loaded, go on
    Aborted, // the file is missing and the player chose Abort: end the program
    Failed,  // the file could not be read: show errorText; the operation is abandoned
};

struct HiscoresRead {
    HiscoresStatus status = HiscoresStatus::Loaded;
    std::string path;
    std::string errorText;
};

// Loads the file of LayoutNumber under DataPath into BestTimes.
HiscoresRead readhiscores(GameState& state, const AskAbort& askAbort);

enum class RankingStatus {
    NotRanked,        // the re-read was aborted or failed
    NotEntered,       // no pair removed, or the result does not beat the fifth entry
    Entered,          // BestTimes[place] holds the result and the file is written
    ConversionFailed, // a tiles or seconds text is not a number: show errorText
    WriteFailed,      // the file could not be written: show errorText
};

struct HiscoresCheck {
    HiscoresRead read;                  // the re-read the ranking starts with
    OneBased<BestTimeEntry, 5> tableRead{}; // BestTimes as that re-read loaded it, to display when Loaded
    RankingStatus ranking = RankingStatus::NotRanked;
    int place = 0;
    std::string errorText;
};

// Offers TilesLeft and ElapsedSeconds/ElapsedText under PlayerName to the
// table of LayoutNumber, and writes the file when the result enters.
HiscoresCheck checkhiscores(GameState& state, const AskAbort& askAbort);

// Writes BestTimes to the file of LayoutNumber.
std::optional<FileError> writehiscores(const GameState& state);

// A name as the table shows it: its first 12 characters.
std::string hinameText(const std::string& name);

// The first entry of a layout's file, as the leaders viewer shows it.
struct LeadingEntry {
    BestTimeEntry entry;
    std::optional<FileError> error;
};
LeadingEntry readleadingentry(const std::string& dataPath, int layoutNumber);
