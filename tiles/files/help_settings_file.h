// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tile game's settings of its own, kept in mt_help.txt beside
// mt_config.txt (whose lines stay as they are). One setting a line, as
// "name: value", so that a player may edit it by hand:
//
//   MokaruTiles help settings
//   warn before a losing move: no
//   window size: 1280 x 823
//   window: normal            (or "maximised", "full screen")
//   tile set: 2               (tileset2_1024.bmp; 1 to 9)
//   cloth: indigo             (or "red", "straw mat")
//
// Reading never fails: a missing, empty, cut or hand-edited file gives the
// default of every setting it does not state plainly. Writing replaces the
// file whole (a temporary file renamed over it), as the best-times files are,
// and keeps every line that names another setting.

#include "platform/text_file/file_error.h"

#include <optional>
#include <string>
#include <string_view>

namespace mokaru::tiles {

inline constexpr const char* HelpSettingsFileName = "mt_help.txt";

enum class WindowShape { Normal, Maximised, FullScreen };

struct HelpSettings {
    bool warnBeforeLosingMove = false;
    // The window's size when neither maximised nor full screen; 0 x 0 for
    // the design's own size.
    int windowWidth = 0;
    int windowHeight = 0;
    WindowShape windowShape = WindowShape::Normal;
    // The tile set file tileset<N>_1024.bmp and the board's cloth, 1 to ClothCount.
    int tileSet = 1;
    int cloth = 1;
};

inline constexpr int TileSetCount = 9;
inline constexpr int ClothCount = 3;
// The cloths' names in the file, in order: 1 is the red one.
const char* clothName(int cloth);

HelpSettings readHelpSettings(const std::string& path);
std::optional<platform::FileError> writeHelpSettings(const std::string& path, const HelpSettings& settings);

// One setting of its own line, "name: value", read and written alone, so
// that each part of the game keeps its own without knowing the others'.
// `name` ends in its colon. Reading gives the value with the spaces round it
// trimmed, none when no line names it; writing none removes the line.
std::optional<std::string> readHelpSetting(const std::string& path, std::string_view name);
std::optional<platform::FileError> writeHelpSetting(const std::string& path, std::string_view name,
                                                    const std::optional<std::string>& value);
// A yes-or-no setting: only a plain "yes" is on.
bool readHelpSwitch(const std::string& path, std::string_view name);
std::optional<platform::FileError> writeHelpSwitch(const std::string& path, std::string_view name, bool on);

}  // namespace mokaru::tiles
