// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/files/battle_json.h"
#include "platform/text_file/file_error.h"

#include <optional>
#include <string>
#include <vector>

namespace mokaru::calculator {

// The battles a player keeps, in "saved_battles.jsonl" of the calculator's working folder:
// one battle a line, each the JSON object of a scenario as mokaru-battle reads it with a
// "Name" added in front.
inline constexpr const char* SavedBattlesFileName = "saved_battles.jsonl";

struct SavedBattle {
    std::string name;
    BattleInputs inputs;
    // Keys this version does not know (a newer one may write them), with their values, so
    // that writing the list back keeps them. Nested under "Side1"/"Side2" for a side's keys.
    BattleJson unknownKeys = BattleJson::object();
};

struct SavedBattles {
    std::vector<SavedBattle> battles;
    // Lines that hold no battle this version can read (cut short, edited by hand, from a
    // newer version): written back after the battles as they were.
    std::vector<std::string> unreadLines;
    // False when the file could not be read at all: writing would lose what it holds.
    bool writable = true;
};

// Why a line holds no battle: a format marked for the catalogues and the piece that fills
// its %1, so that a window can say it in the player's language.
struct UnreadReason {
    const char* format = "";
    std::string piece;
};

// The facts behind a problem, for a window to put in its own words.
struct SavedBattlesProblem {
    // Why the file could not be read at all: the library's text, or a reason marked for
    // the catalogues. Then nothing else is known.
    std::optional<std::string> unreadable;
    std::size_t unreadLines = 0;
    UnreadReason firstUnread;  // of the first unread line
    std::string newerKeys;     // "Weather, Side1.Mood": keys of a newer version, each once
};

struct SavedBattlesRead {
    SavedBattles saved;
    // What could not be read, in one sentence for the player; none when all was read. A file
    // that does not exist yet is no problem.
    std::optional<std::string> problem;
    SavedBattlesProblem facts;
};

// Files larger than this are not read: a list of battles is a few hundred bytes a battle.
inline constexpr std::size_t MaxSavedBattlesFileSize = std::size_t{16} * 1024 * 1024;

SavedBattlesRead readSavedBattles(const std::string& path);

// Parses the lines of a file's content, ended by LF or CR LF.
SavedBattlesRead readSavedBattlesContent(std::string_view content);

// The file's lines for the list.
std::vector<std::string> savedBattlesLines(const SavedBattles& saved);

// Replaces the file through a temporary file and a rename. Returns the failure, if any.
std::optional<platform::FileError> writeSavedBattles(const std::string& path, const SavedBattles& saved);

}  // namespace mokaru::calculator
