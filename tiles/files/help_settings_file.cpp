// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/help_settings_file.h"

#include "platform/text_file/text_file.h"

#include <algorithm>
#include <iterator>

#include <string_view>
#include <vector>

namespace mokaru::tiles {

namespace {

constexpr std::size_t LinesRead = 20;
constexpr std::string_view WarnName = "warn before a losing move:";

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

constexpr std::string_view Heading = "MokaruTiles help settings";

// The lines of the file at `path` that name none of `names`, the heading
// left out; none of a file that cannot be read.
std::vector<std::string> linesNamingNone(const std::string& path, const std::vector<std::string_view>& names)
{
    std::vector<std::string> kept;
    const platform::TextFileLines file = platform::readTextFile(path, LinesRead);
    if (file.error)
        return kept;
    for (const std::string& line : file.lines) {
        const std::string_view text = trimmed(line);
        const bool named = std::ranges::any_of(names, [text](std::string_view name) { return text.starts_with(name); });
        if (!text.empty() && text != Heading && !named)
            kept.push_back(line);
    }
    return kept;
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
        if (text.starts_with(WarnName))
            settings.warnBeforeLosingMove = trimmed(text.substr(WarnName.size())) == "yes";
    }
    return settings;
}

std::optional<platform::FileError> writeHelpSettings(const std::string& path, const HelpSettings& settings)
{
    std::vector<std::string> lines{std::string(Heading),
                                   std::string(WarnName) + (settings.warnBeforeLosingMove ? " yes" : " no")};
    std::ranges::move(linesNamingNone(path, {WarnName}), std::back_inserter(lines));
    return platform::writeTextFile(path, lines);
}

std::optional<std::string> readHelpSetting(const std::string& path, std::string_view name)
{
    const platform::TextFileLines file = platform::readTextFile(path, LinesRead);
    if (file.error)
        return std::nullopt;
    for (const std::string& line : file.lines) {
        const std::string_view text = trimmed(line);
        if (text.starts_with(name))
            return std::string(trimmed(text.substr(name.size())));
    }
    return std::nullopt;
}

std::optional<platform::FileError> writeHelpSetting(const std::string& path, std::string_view name,
                                                    const std::optional<std::string>& value)
{
    std::vector<std::string> lines{std::string(Heading)};
    std::ranges::move(linesNamingNone(path, {name}), std::back_inserter(lines));
    if (value)
        lines.push_back(std::string(name) + " " + *value);
    return platform::writeTextFile(path, lines);
}

bool readHelpSwitch(const std::string& path, std::string_view name) { return readHelpSetting(path, name) == "yes"; }

std::optional<platform::FileError> writeHelpSwitch(const std::string& path, std::string_view name, bool on)
{
    return writeHelpSetting(path, name, on ? "yes" : "no");
}

}  // namespace mokaru::tiles
