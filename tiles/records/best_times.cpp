// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/best_times.h"

#include "tiles/files/config_file.h"
#include "platform/text_file/decimal_integer.h"
#include "platform/text_file/file_lock.h"
#include "platform/text_file/text_file.h"
#include "platform/text_file/utf8_text.h"

#include <cerrno>

#include <sys/stat.h>
#include <vector>

namespace mokaru::tiles {

namespace {

constexpr std::size_t ShownNameLength = 12;

bool fileExists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

struct RankedEntry {
    std::int32_t tiles = 0;
    std::int32_t seconds = 0;
};

// Converts the tiles and seconds of every entry, entry 1 first; the first text
// that is not a number stops the conversion.
std::optional<std::string> convertEntries(const GameState& state, OneBased<RankedEntry, BestTimesEntryCount>& ranked)
{
    for (int i = 1; i <= BestTimesEntryCount; ++i) {
        const BestTimeEntry& entry = state.BestTimes[i];
        const auto tiles = platform::decimalToInt32(entry.tiles);
        if (!tiles)
            return platform::notAnIntegerText(entry.tiles);
        const auto seconds = platform::decimalToInt32(entry.seconds);
        if (!seconds)
            return platform::notAnIntegerText(entry.seconds);
        ranked[i] = {*tiles, *seconds};
    }
    return std::nullopt;
}

Sentence lockErrorText(const std::string& path, const platform::FileError& error)
{
    if (error.code == EWOULDBLOCK)
        return said(MOKARU_TEXT("MokaruTiles", "The result was not entered: %1 is in use by another game"),
                    {plainWords(path)});
    return plainWords(error.text);
}

}  // namespace

// Two lines: Qt's message boxes break lines at LF only.
Sentence missingHiscoresText(const std::string& path)
{
    return said(MOKARU_TEXT("MokaruTiles", "Unable to find ' %1\nPlease check that the path in %2 contains this file."),
                {plainWords(path), plainWords(ConfigFileName)});
}

HiscoresRead readhiscores(GameState& state, const AskAbort& askAbort)
{
    HiscoresRead read;
    read.path = hiscoresPath(state.DataPath, state.LayoutNumber);
    if (!fileExists(read.path)) {
        const bool abort = askAbort(said(MissingHiscoresCaption), missingHiscoresText(read.path));
        read.status = abort ? HiscoresStatus::Aborted : HiscoresStatus::Missing;
        return read;
    }
    const BestTimesRead file = readBestTimesFile(read.path);
    if (file.error) {
        read.status = HiscoresStatus::Failed;
        read.errorText = plainWords(file.error->text);
        return read;
    }
    state.BestTimes = file.table;
    return read;
}

// The ranking works on the file as it is now. A result beats an entry with
// more tiles left, or with as many tiles and more seconds; a tie ranks below.
// It enters at the first place whose entry it beats (every entry is tested,
// the table may be out of order) when it beats the fifth; the entries from
// that place down move one place lower and the last one drops out. A board
// on which no pair was removed is never entered.
//
// Two games that share a data folder may rank into one table at the same
// moment: each reads, ranks and writes under the table's lock, so neither
// writes over a result the other has just entered. A table that is missing
// is asked about as at every read; nothing is written without the lock. A
// board that cannot enter takes no lock and waits for no one.
HiscoresCheck checkhiscores(GameState& state, const AskAbort& askAbort, std::chrono::milliseconds lockWait)
{
    HiscoresCheck check;
    const std::string path = hiscoresPath(state.DataPath, state.LayoutNumber);
    // A missing table is asked about before the lock is taken: the box may
    // stay open for long, and another game would wait for it all that time.
    std::optional<bool> abortAnswer;
    if (!fileExists(path)) {
        abortAnswer = askAbort(said(MissingHiscoresCaption), missingHiscoresText(path));
        if (*abortAnswer) {
            check.read = {HiscoresStatus::Aborted, path, {}};
            return check;
        }
    }
    const platform::FileLockResult locked
        = state.TilesLeft == TileCount ? platform::FileLockResult{} : platform::lockFile(path, lockWait);
    const Sentence lockError = locked.error ? lockErrorText(path, *locked.error) : Sentence();
    if (locked.error && fileExists(path)) {
        check.read = {HiscoresStatus::Failed, path, lockError};
        return check;
    }
    check.read = readhiscores(state, [&](const Sentence& caption, const Sentence& text) {
        return abortAnswer ? *abortAnswer : askAbort(caption, text);
    });
    if (check.read.status == HiscoresStatus::Aborted || check.read.status == HiscoresStatus::Failed)
        return check;
    check.tableRead = state.BestTimes;
    check.ranking = RankingStatus::NotEntered;
    if (state.TilesLeft == TileCount)
        return check;

    OneBased<RankedEntry, BestTimesEntryCount> ranked{};
    if (auto error = convertEntries(state, ranked)) {
        check.ranking = RankingStatus::ConversionFailed;
        check.errorText = plainWords(*error);
        return check;
    }
    const std::int32_t tiles = state.TilesLeft;
    const std::int32_t seconds = state.ElapsedSeconds;
    const auto beats
        = [&](int i) { return tiles < ranked[i].tiles || (tiles == ranked[i].tiles && seconds < ranked[i].seconds); };
    if (!beats(BestTimesEntryCount))
        return check;
    int place = 1;
    while (!beats(place))
        ++place;

    for (int i = BestTimesEntryCount - 1; i >= place; --i)
        state.BestTimes[i + 1] = state.BestTimes[i];
    state.BestTimes[place] = {state.PlayerName, std::to_string(tiles), state.ElapsedText, std::to_string(seconds)};
    check.place = place;

    if (!locked.lock) {
        check.ranking = RankingStatus::WriteFailed;
        check.errorText = lockError;
        return check;
    }
    if (auto error = writehiscores(state)) {
        check.ranking = RankingStatus::WriteFailed;
        check.errorText = plainWords(error->text);
        return check;
    }
    check.ranking = RankingStatus::Entered;
    return check;
}

std::optional<platform::FileError> writehiscores(const GameState& state)
{
    return writeBestTimesFile(hiscoresPath(state.DataPath, state.LayoutNumber), state.BestTimes);
}

void sweepStaleTableWrites(const std::string& dataPath)
{
    std::vector<std::string> names;
    for (int layout = 1; layout <= LayoutCount; ++layout)
        names.push_back(hiscoresPath({}, layout));
    const std::string first = hiscoresPath(dataPath, 1);
    const auto slash = first.rfind('/');
    platform::sweepStaleTemporaries(slash == std::string::npos ? "." : first.substr(0, slash + 1), names);
}

std::string hinameText(const std::string& name) { return platform::firstCharacters(name, ShownNameLength); }

}  // namespace mokaru::tiles
