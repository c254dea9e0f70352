// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/help_settings_file.h"

#include "platform/text_file/text_file.h"

#include <string_view>

namespace mokaru::tiles {

namespace {

// A setting further down than this line is not seen and keeps its default.
constexpr std::size_t LinesRead = 20;
constexpr std::string_view WarnName = "warn before a losing move:";

// The result is a view into the caller's text and must not outlive it; a text of blanks alone
// gives an empty view.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

HelpSettings readHelpSettings(const std::string& path)
{
    HelpSettings settings;
    const platform::TextFileLines file = platform::readTextFile(path, LinesRead);
    if (file.error)
        return settings;
    for (const std::string& line : file.lines) {
        const std::string_view text = trimmed(line);
        // Only "yes" in small letters turns it on; any other value gives false. If the name stands
        // on several lines, the last one counts.
        if (text.starts_with(WarnName))
            settings.warnBeforeLosingMove = trimmed(text.substr(WarnName.size())) == "yes";
    }
    return settings;
}

std::optional<platform::FileError> writeHelpSettings(const std::string& path, const HelpSettings& settings)
{
    // Built from the same WarnName that reading looks for, so the two cannot drift apart; the
    // space before the value is trimmed on reading.
    return platform::writeTextFile(
        path, {"MokaruTiles help settings", std::string(WarnName) + (settings.warnBeforeLosingMove ? " yes" : " no")});
}

}  // namespace mokaru::tiles
