// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/midi_file_check.h"

#include "platform/midi/midi_chunks.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mokaru::platform {

namespace {

constexpr std::uint32_t HeaderLength = 6;

// A Standard MIDI File is an MThd chunk of six bytes (format, track count,
// time division) followed by chunks of which the MTrk ones carry the tracks.
// Every chunk must lie wholly inside the file and the file must hold as many
// MTrk chunks as its header announces; chunks of other types are skipped.
// Bytes after the last announced track are ignored, as players do.
bool isSoundMidiFile(const std::vector<unsigned char>& bytes)
{
    if (bytes.size() < MidiChunkHeaderSize + HeaderLength || !hasChunkTag(bytes, 0, "MThd")
        || readBigEndian(bytes, 4, 4) != HeaderLength)
        return false;
    const std::uint32_t format = readBigEndian(bytes, 8, 2);
    const std::uint32_t tracks = readBigEndian(bytes, 10, 2);
    const std::uint32_t division = readBigEndian(bytes, 12, 2);
    if (format > 2 || tracks == 0 || division == 0)
        return false;

    std::uint32_t tracksFound = 0;
    std::size_t at = MidiChunkHeaderSize + HeaderLength;
    while (tracksFound < tracks) {
        if (bytes.size() - at < MidiChunkHeaderSize)
            return false;
        const std::uint32_t length = readBigEndian(bytes, at + 4, 4);
        if (bytes.size() - at - MidiChunkHeaderSize < length)
            return false;
        if (hasChunkTag(bytes, at, "MTrk"))
            ++tracksFound;
        at += MidiChunkHeaderSize + length;
    }
    return true;
}

}  // namespace

// Read with the system's calls: a stream reading a folder throws from deep in
// the library, and a folder of the music file's name must be reported like
// any other file that cannot be opened. Opened without waiting, so that a
// pipe of that name is reported too instead of holding the start-up. The size
// is checked before anything is read, and the reading stops past the limit
// as well, for a file that grows meanwhile.
std::optional<std::string> readMidiFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return "Cannot open file " + path;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return "Cannot open file " + path;
    }
    const std::string tooLarge = path + " is too large for a MIDI file";
    if (static_cast<std::uintmax_t>(status.st_size) > MaxMidiFileBytes) {
        ::close(fd);
        return tooLarge;
    }
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    unsigned char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            ::close(fd);
            bytes.clear();
            return "Cannot read file " + path;
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
        if (bytes.size() > MaxMidiFileBytes) {
            ::close(fd);
            bytes.clear();
            return tooLarge;
        }
    }
    ::close(fd);
    if (!isSoundMidiFile(bytes))
        return path + " is not a valid MIDI file";
    return std::nullopt;
}

}  // namespace mokaru::platform
