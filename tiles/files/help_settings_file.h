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
//
// Reading never fails: a missing, empty, cut or hand-edited file gives the
// default of every setting it does not state plainly. Writing replaces the
// file whole (a temporary file renamed over it), as the best-times files are.

#include "platform/text_file/file_error.h"

#include <optional>
#include <string>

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
};

HelpSettings readHelpSettings(const std::string& path);
std::optional<platform::FileError> writeHelpSettings(const std::string& path, const HelpSettings& settings);

}  // namespace mokaru::tiles
