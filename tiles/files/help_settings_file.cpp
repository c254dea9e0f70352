// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/help_settings_file.h"

#include "platform/text_file/text_file.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include <string_view>
#include <vector>

namespace mokaru::tiles {

namespace {

// Reads and writes a text file of named settings, one a line, looking at its first 20 lines.
// Reading starts from the defaults, trims each line and matches its start against the known names.
// Writing builds the file anew: the heading, the settings given, and the lines that
// linesNamingNone carries over from the old file, which must therefore be read before it is
// replaced.
constexpr std::size_t LinesRead = 20;
constexpr std::string_view Heading = "MokaruTiles help settings";
// The colon is part of each name and of the match: without it, "window" would also match a "window
// size:" line.
constexpr std::string_view WarnName = "warn before a losing move:";
constexpr std::string_view SizeName = "window size:";
constexpr std::string_view ShapeName = "window:";
constexpr std::string_view TileSetName = "tile set:";
constexpr std::string_view ClothName = "cloth:";
// In order of cloth number less one: cloth 2 is element 1, indigo. Reading compares these words
// exactly, so a changed word is no longer recognised in files already written.
constexpr std::array<const char*, ClothCount> ClothNames{"red", "indigo", "straw mat"};
// No screen is larger; a larger figure is a spoilt line.
constexpr int LargestSide = 16384;

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// "W x H" with two plain decimal numbers of 1 to 16384; nothing else.
bool readSize(std::string_view text, int& width, int& height)
{
    auto number = [](std::string_view digits, int& value) {
        digits = trimmed(digits);
        // Five digits at most keep the sum below well inside an int, 99999 at worst, before it is
        // held against LargestSide.
        if (digits.empty() || digits.size() > 5)
            return false;
        value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        return value >= 1 && value <= LargestSide;
    };
    const std::size_t by = text.find('x');
    // Both sides go into locals first, so that a good width with a bad height, as in "1280 x",
    // changes neither setting.
    int w = 0;
    int h = 0;
    if (by == std::string_view::npos || !number(text.substr(0, by), w) || !number(text.substr(by + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

std::string_view shapeName(WindowShape shape)
{
    switch (shape) {
    case WindowShape::Maximised: return "maximised";
    case WindowShape::FullScreen: return "full screen";
    case WindowShape::Normal: break;
    }
    return "normal";
}

// One line "name: value"; a line of no known name, or with a spoilt value,
// leaves the settings as they are.
void readSetting(std::string_view text, HelpSettings& settings)
{
    auto valueOf = [text](std::string_view name) { return trimmed(text.substr(name.size())); };
    if (text.starts_with(WarnName)) {
        settings.warnBeforeLosingMove = valueOf(WarnName) == "yes";
    } else if (text.starts_with(SizeName)) {
        readSize(text.substr(SizeName.size()), settings.windowWidth, settings.windowHeight);
    } else if (text.starts_with(TileSetName)) {
        const std::string_view number = valueOf(TileSetName);
        // The length test is what refuses "12", whose first digit alone would pass.
        if (number.size() == 1 && number[0] >= '1' && number[0] <= '0' + TileSetCount)
            settings.tileSet = number[0] - '0';
    } else if (text.starts_with(ClothName)) {
        for (int cloth = 1; cloth <= ClothCount; ++cloth)
            settings.cloth = valueOf(ClothName) == clothName(cloth) ? cloth : settings.cloth;
    } else if (text.starts_with(ShapeName)) {
        for (const WindowShape known : {WindowShape::Maximised, WindowShape::FullScreen})
            settings.windowShape = valueOf(ShapeName) == shapeName(known) ? known : settings.windowShape;
    }
}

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
        // The heading is dropped because both writers put it first themselves; kept, it would be
        // doubled by each write.
        if (!text.empty() && text != Heading && !named)
            kept.push_back(line);
    }
    return kept;
}

}  // namespace

// Takes 1 to ClothCount. For any other number at() throws std::out_of_range, 0 included, as the
// cast turns -1 into a huge index.
const char* clothName(int cloth) { return ClothNames.at(static_cast<std::size_t>(cloth - 1)); }

HelpSettings readHelpSettings(const std::string& path)
{
    HelpSettings settings;
    const platform::TextFileLines file = platform::readTextFile(path, LinesRead);
    if (file.error)
        return settings;
    for (const std::string& line : file.lines)
        readSetting(trimmed(line), settings);
    return settings;
}

std::optional<platform::FileError> writeHelpSettings(const std::string& path, const HelpSettings& settings)
{
    std::vector<std::string> lines{std::string(Heading),
                                   std::string(WarnName) + (settings.warnBeforeLosingMove ? " yes" : " no")};
    // An unset size gets no line, as readSize would refuse a zero anyway.
    if (settings.windowWidth > 0 && settings.windowHeight > 0)
        lines.push_back(std::string(SizeName) + " " + std::to_string(settings.windowWidth) + " x "
                        + std::to_string(settings.windowHeight));
    if (settings.windowShape != WindowShape::Normal)
        lines.push_back(std::string(ShapeName) + " " + std::string(shapeName(settings.windowShape)));
    // The default is left out, since a missing line reads back as 1.
    if (settings.tileSet != 1)
        lines.push_back(std::string(TileSetName) + " " + std::to_string(settings.tileSet));
    if (settings.cloth != 1)
        lines.push_back(std::string(ClothName) + " " + clothName(settings.cloth));
    // Every name written above must be in this list. The old line of a name left out would be
    // carried over below the new one, and readHelpSettings, where a later line overrides an
    // earlier one, would take the old value.
    std::ranges::move(linesNamingNone(path, {WarnName, SizeName, ShapeName, TileSetName, ClothName}),
                      std::back_inserter(lines));
    return platform::writeTextFile(path, lines);
}

// The first line with the name wins. A name with nothing after it gives an empty string, not
// nullopt.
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

// The old line is dropped and the new one appended, so a setting written again moves to the end of
// the file.
std::optional<platform::FileError> writeHelpSetting(const std::string& path, std::string_view name,
                                                    const std::optional<std::string>& value)
{
    std::vector<std::string> lines{std::string(Heading)};
    std::ranges::move(linesNamingNone(path, {name}), std::back_inserter(lines));
    if (value)
        lines.push_back(std::string(name) + " " + *value);
    return platform::writeTextFile(path, lines);
}

// An empty optional is unequal to any text, so an absent setting reads as off.
bool readHelpSwitch(const std::string& path, std::string_view name) { return readHelpSetting(path, name) == "yes"; }

std::optional<platform::FileError> writeHelpSwitch(const std::string& path, std::string_view name, bool on)
{
    return writeHelpSetting(path, name, on ? "yes" : "no");
}

}  // namespace mokaru::tiles
