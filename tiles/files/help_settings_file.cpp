// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/help_settings_file.h"

#include "platform/text_file/text_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace mokaru::tiles {

namespace {

constexpr std::size_t LinesRead = 20;
constexpr std::string_view WarnName = "warn before a losing move:";
constexpr std::string_view SizeName = "window size:";
constexpr std::string_view ShapeName = "window:";
// No screen is larger; a larger figure is a spoilt line.
constexpr int LargestSide = 16384;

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

}  // namespace

HelpSettings readHelpSettings(const std::string& path)
{
    HelpSettings settings;
    const platform::TextFileLines file = platform::readTextFile(path, LinesRead);
    if (file.error)
        return settings;
    for (const std::string& line : file.lines) {
        const std::string_view text = trimmed(line);
        if (text.starts_with(WarnName)) {
            settings.warnBeforeLosingMove = trimmed(text.substr(WarnName.size())) == "yes";
        } else if (text.starts_with(SizeName)) {
            readSize(text.substr(SizeName.size()), settings.windowWidth, settings.windowHeight);
        } else if (text.starts_with(ShapeName)) {
            const std::string_view shape = trimmed(text.substr(ShapeName.size()));
            for (const WindowShape known : {WindowShape::Maximised, WindowShape::FullScreen})
                if (shape == shapeName(known))
                    settings.windowShape = known;
        }
    }
    return settings;
}

std::optional<platform::FileError> writeHelpSettings(const std::string& path, const HelpSettings& settings)
{
    std::vector<std::string> lines{"MokaruTiles help settings",
                                   std::string(WarnName) + (settings.warnBeforeLosingMove ? " yes" : " no")};
    if (settings.windowWidth > 0 && settings.windowHeight > 0)
        lines.push_back(std::string(SizeName) + " " + std::to_string(settings.windowWidth) + " x "
                        + std::to_string(settings.windowHeight));
    if (settings.windowShape != WindowShape::Normal)
        lines.push_back(std::string(ShapeName) + " " + std::string(shapeName(settings.windowShape)));
    return platform::writeTextFile(path, lines);
}

}  // namespace mokaru::tiles
