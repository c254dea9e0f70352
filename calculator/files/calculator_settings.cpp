// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/files/calculator_settings.h"

#include "calculator/files/battle_json.h"
#include "platform/text_file/text_file.h"

#include <string_view>

namespace mokaru::calculator {

namespace {

// Room for the settings and for lines a player or a newer version added.
constexpr std::size_t LinesRead = 64;
// The reader skips this line and the writer puts it first, so it never lands among the other lines
// and does not multiply from save to save.
constexpr std::string_view Heading = "MokaruCalculator settings";
// These names serve both reading and writing, so changing one orphans that setting in existing
// files. None is the start of another ("window size:" and "window:" part at the seventh
// character), so the order of the tests in readSetting does not matter.
constexpr std::string_view OpenWithName = "open with:";
constexpr std::string_view LastBattleName = "last battle:";
constexpr std::string_view ExportFolderName = "export folder:";
constexpr std::string_view SizeName = "window size:";
constexpr std::string_view ShapeName = "window:";
// No screen is larger; a larger figure is a spoilt line.
constexpr int LargestSide = 16384;

// Returns a view into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

bool readSide(std::string_view digits, int& value)
{
    digits = trimmed(digits);
    // At most five digits keep the sum below within 99999, so it cannot overflow an int. Leading
    // zeros count as digits: "00640" is 640, "000640" is refused.
    if (digits.empty() || digits.size() > 5) {
        return false;
    }
    int read = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        read = read * 10 + (c - '0');
    }
    // "99999" passes the length test and is refused here. `value` is written only after every test
    // has passed.
    if (read < 1 || read > LargestSide) {
        return false;
    }
    value = read;
    return true;
}

// "W x H" with two plain decimal numbers of 1 to 16384; nothing else.
void readSize(std::string_view text, CalculatorSettings& settings)
{
    const std::size_t by = text.find('x');
    int width = 0;
    int height = 0;
    // For "640 x 600" the x is at index 4, so the halves are "640 " and " 600", which readSide
    // trims. Both sides must be good before either is stored, so a width never comes without its
    // height.
    if (by != std::string_view::npos && readSide(text.substr(0, by), width) && readSide(text.substr(by + 1), height)) {
        settings.windowWidth = width;
        settings.windowHeight = height;
    }
}

std::string_view shapeName(CalculatorWindowShape shape)
{
    // Normal leaves the switch and shares the last return. The reader compares against these same
    // words, so both directions stay in step.
    switch (shape) {
    case CalculatorWindowShape::Maximised: return "maximised";
    case CalculatorWindowShape::FullScreen: return "full screen";
    case CalculatorWindowShape::Normal: break;
    }
    return "normal";
}

std::optional<BattleInputs> readBattle(std::string_view text)
{
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object and so ends at the test below.
    const BattleJson object = BattleJson::parse(text, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    try {
        // No place for unknown entries is given, so a single unknown key makes the whole battle
        // unread.
        return readBattleInputs(object);
    } catch (const BattleJsonError&) {
        return std::nullopt;
    }
}

// One line "name: value"; false for a line of no known name. A known name with a spoilt
// value leaves its setting at its default.
bool readSetting(std::string_view text, CalculatorSettings& settings)
{
    // Called only after starts_with has matched, so the cut never goes past the end of the text.
    auto valueOf = [text](std::string_view name) { return trimmed(text.substr(name.size())); };
    if (text.starts_with(OpenWithName)) {
        settings.openWithLastBattle = valueOf(OpenWithName) == "last battle";
    } else if (text.starts_with(LastBattleName)) {
        settings.lastBattle = readBattle(valueOf(LastBattleName));
    } else if (text.starts_with(ExportFolderName)) {
        // Copied into a string, because the view points into lines that are gone once the file has
        // been read.
        settings.exportFolder = std::string(valueOf(ExportFolderName));
    } else if (text.starts_with(SizeName)) {
        readSize(valueOf(SizeName), settings);
    } else if (text.starts_with(ShapeName)) {
        // "normal" is not looked for: it and unknown words leave the shape as it is, which is
        // Normal unless an earlier line set it.
        for (const auto known : {CalculatorWindowShape::Maximised, CalculatorWindowShape::FullScreen}) {
            if (valueOf(ShapeName) == shapeName(known)) {
                settings.windowShape = known;
            }
        }
    } else {
        return false;
    }
    return true;
}

std::string line(std::string_view name, std::string_view value)
{
    std::string text(name);
    text += ' ';
    text += value;
    return text;
}

}  // namespace

CalculatorSettings readCalculatorSettings(const std::string& path)
{
    CalculatorSettings settings;
    const platform::TextFileLines file = platform::readTextFile(path, LinesRead);
    // An unreadable file is not told apart from a missing one; both give the defaults.
    if (file.error) {
        return settings;
    }
    for (const std::string& fileLine : file.lines) {
        const std::string_view text = trimmed(fileLine);
        // Order matters: blank lines and the heading are sorted out first, then readSetting takes
        // the known names. What remains is kept untrimmed, so a foreign line's indentation
        // survives.
        if (!text.empty() && text != Heading && !readSetting(text, settings)) {
            settings.otherLines.push_back(fileLine);
        }
    }
    return settings;
}

std::optional<platform::FileError> writeCalculatorSettings(const std::string& path, const CalculatorSettings& settings)
{
    std::vector<std::string> lines{std::string(Heading),
                                   line(OpenWithName, settings.openWithLastBattle ? "last battle" : "start values")};
    // Settings at their default are left out from here on; the reader gives the same default for a
    // missing line.
    if (settings.lastBattle) {
        // dump() without an indent writes no line breaks, which the one-line-a-setting format
        // needs.
        lines.push_back(line(LastBattleName, battleInputsJson(*settings.lastBattle).dump()));
    }
    if (!settings.exportFolder.empty()) {
        lines.push_back(line(ExportFolderName, settings.exportFolder));
    }
    if (settings.windowWidth > 0 && settings.windowHeight > 0) {
        lines.push_back(
            line(SizeName, std::to_string(settings.windowWidth) + " x " + std::to_string(settings.windowHeight)));
    }
    if (settings.windowShape != CalculatorWindowShape::Normal) {
        lines.push_back(line(ShapeName, shapeName(settings.windowShape)));
    }
    // Foreign lines keep their order among themselves but move behind the known settings.
    lines.insert(lines.end(), settings.otherLines.begin(), settings.otherLines.end());
    return platform::writeTextFile(path, lines);
}

}  // namespace mokaru::calculator
