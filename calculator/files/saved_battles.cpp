// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/files/saved_battles.h"

#include "calculator/model/filled_text.h"
#include "platform/text_file/text_file.h"
#include "platform/translation/marked_text.h"

#include <array>
#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mokaru::calculator {

namespace {

// "Weather", "Side1.Mood": the names of the keys readBattleInputs left out of a battle.
void addKeyNames(const BattleJson& unknownEntries, std::vector<std::string>& names)
{
    for (const auto& [key, value] : unknownEntries.items()) {
        // A side's entry holds the unknown keys of that side, so
        // {"Weather":"rain","Side1":{"Mood":3}} gives "Weather" and "Side1.Mood", not "Side1".
        if (key == "Side1" || key == "Side2") {
            for (const auto& sideEntry : value.items()) {
                names.push_back(key + "." + sideEntry.key());
            }
        } else {
            names.push_back(key);
        }
    }
}

// Either `battle` is set or `why` tells the reason; `unknownKeys` is filled only together with a
// battle.
struct LineRead {
    std::optional<SavedBattle> battle;
    UnreadReason why;  // when there is none
    std::vector<std::string> unknownKeys;
};

// Checks in order that the line is JSON, that it is an object with a "Name" text, and that the
// rest makes battle inputs. The first check that fails sets the reason, and the caller keeps the
// raw line.
LineRead readLine(std::string_view line)
{
    LineRead read;
    BattleJson object;
    try {
        object = BattleJson::parse(line);
    } catch (const BattleJson::exception&) {
        read.why.format = MOKARU_TEXT("MokaruCalculator", "not a whole JSON object");
        return read;
    }
    // contains() comes before the index, since indexing a missing key of a non-const object would
    // insert it as null.
    if (!object.is_object() || !object.contains("Name") || !object["Name"].is_string()) {
        read.why.format = MOKARU_TEXT("MokaruCalculator", "no \"Name\" text");
        return read;
    }
    SavedBattle battle;
    battle.name = object["Name"].get<std::string>();
    // The name is not a battle input. Left in, it would be taken for an unknown key and reported
    // as one of a newer version.
    object.erase("Name");
    try {
        battle.inputs = readBattleInputs(object, &battle.unknownKeys);
    } catch (const BattleJsonError& error) {
        // Only the pointer to the format is taken over, so the text behind it has to outlive the
        // exception; the key is copied.
        read.why = {error.format(), error.key()};
        return read;
    }
    // Must come before the move below, which empties the battle's unknown keys.
    addKeyNames(battle.unknownKeys, read.unknownKeys);
    read.battle = std::move(battle);
    return read;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// The keys once each, in the order first met.
std::string joinedKeys(const std::vector<std::string>& unknownKeys)
{
    std::string keys;
    for (const std::string& key : unknownKeys) {
        if (keys.find(key) == std::string::npos) {
            keys += (keys.empty() ? "" : ", ") + key;
        }
    }
    return keys;
}

// The English sentence of the facts; a window says them in its language.
std::optional<std::string> problemOf(const SavedBattlesProblem& facts)
{
    std::string problem;
    // The two parts are independent: either, both or neither may appear, and the second adds a
    // space only when it follows the first.
    if (facts.unreadLines > 0) {
        const std::size_t unread = facts.unreadLines;
        problem = std::to_string(unread) + (unread == 1 ? " line" : " lines") + " of " + SavedBattlesFileName
            + " could not be read (the first: " + filledText(facts.firstUnread.format, {facts.firstUnread.piece})
            + ") and " + (unread == 1 ? "is" : "are") + " kept in the file as written.";
    }
    if (!facts.newerKeys.empty()) {
        problem += std::string(problem.empty() ? "" : " ") + "Keys of a newer version (" + facts.newerKeys
            + ") are left out here and kept in the file.";
    }
    if (problem.empty()) {
        return std::nullopt;
    }
    return problem;
}

// The whole file, if it is a regular file within the size limit: a FIFO or a device in its
// place is refused rather than waited on.
std::optional<platform::FileError> readWholeFile(const std::string& path, std::string& content)
{
    const platform::FileError tooLarge{0, MOKARU_TEXT("MokaruCalculator", "larger than 16 MiB")};
    static_assert(MaxSavedBattlesFileSize == std::size_t{16} * 1024 * 1024, "the text names the limit");
    // Without O_NONBLOCK, opening a FIFO that has no writer would block before its type could be
    // checked. The flag makes no difference to reading a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return platform::fileErrorFromCode(errno);
    }
    struct stat status {};
    std::optional<platform::FileError> error;
    // The status is asked of the open descriptor, not of the path, so it describes the very file
    // that is read below.
    if (::fstat(fd, &status) != 0) {
        error = platform::fileErrorFromCode(errno);
    } else if (!S_ISREG(status.st_mode)) {
        error = platform::FileError{0, MOKARU_TEXT("MokaruCalculator", "not a regular file")};
    } else if (std::size_t(status.st_size) > MaxSavedBattlesFileSize) {
        error = tooLarge;
    }
    std::array<char, 65536> buffer{};
    // Skipped when a check above has failed; either way control reaches the close below, so the
    // descriptor is not leaked.
    while (!error) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // A signal interrupted the read before it delivered data; it is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = platform::fileErrorFromCode(errno);
        } else if (got == 0) {
            break;
        } else {
            content.append(buffer.data(), std::size_t(got));
        }
        // Checked again because the file may grow after fstat. The content passes the limit by one
        // buffer at most before reading stops; a file of exactly the limit is accepted.
        if (content.size() > MaxSavedBattlesFileSize) {
            error = tooLarge;
        }
    }
    ::close(fd);
    return error;
}

}  // namespace

SavedBattlesRead readSavedBattlesContent(std::string_view content)
{
    SavedBattlesRead result;
    std::vector<std::string> unknownKeys;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // Takes the line feed away with the line. A last line without one runs to the end of the
        // content and empties it, which ends the loop.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Blank lines are neither counted nor kept, so they disappear when the list is written
        // back.
        if (isBlank(line)) {
            continue;
        }
        LineRead read = readLine(line);
        if (read.battle) {
            result.saved.battles.push_back(std::move(*read.battle));
            unknownKeys.insert(unknownKeys.end(), read.unknownKeys.begin(), read.unknownKeys.end());
        } else {
            // Must be tested before the line is added: the empty list is what marks the first
            // unread line.
            if (result.saved.unreadLines.empty()) {
                result.facts.firstUnread = read.why;
            }
            result.saved.unreadLines.emplace_back(line);
        }
    }
    // The facts have to be complete before problemOf builds its sentence from them.
    result.facts.unreadLines = result.saved.unreadLines.size();
    result.facts.newerKeys = joinedKeys(unknownKeys);
    result.problem = problemOf(result.facts);
    return result;
}

SavedBattlesRead readSavedBattles(const std::string& path)
{
    std::string content;
    if (const auto error = readWholeFile(path, content)) {
        SavedBattlesRead result;
        // A missing file leaves `writable` true, so the first save can create it. Other errors
        // clear it, so that an existing list is not replaced by an empty one.
        if (error->fileNotFound()) {
            return result;
        }
        result.saved.writable = false;
        result.facts.unreadable = error->text;
        result.problem = std::string(SavedBattlesFileName) + " could not be read (" + error->text
            + "); battles are not saved until it can be.";
        return result;
    }
    return readSavedBattlesContent(content);
}

std::vector<std::string> savedBattlesLines(const SavedBattles& saved)
{
    std::vector<std::string> lines;
    for (const SavedBattle& battle : saved.battles) {
        BattleJson line{{"Name", battle.name}};
        BattleJson inputs = battleInputsJson(battle.inputs);
        for (const auto& [key, value] : battle.unknownKeys.items()) {
            // A side's unknown keys are merged into the side already built from the inputs; plain
            // assignment would replace that object and lose its Type, Rank and the rest.
            if ((key == "Side1" || key == "Side2") && value.is_object()) {
                inputs[key].update(value);
            } else {
                inputs[key] = value;
            }
        }
        // The object keeps the order of insertion, so "Name" stays in front of the inputs.
        line.update(inputs);
        // An indent of -1 keeps the battle on one line. Bytes that are not valid UTF-8 are written
        // as the replacement character, where the default handler would throw.
        lines.push_back(line.dump(-1, ' ', false, BattleJson::error_handler_t::replace));
    }
    lines.insert(lines.end(), saved.unreadLines.begin(), saved.unreadLines.end());
    return lines;
}

// Does not look at `saved.writable`; the caller has to check it before calling.
std::optional<platform::FileError> writeSavedBattles(const std::string& path, const SavedBattles& saved)
{
    return platform::writeTextFile(path, savedBattlesLines(saved));
}

}  // namespace mokaru::calculator
