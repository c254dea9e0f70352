// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/midi_file_check.h"

#include "platform/midi/midi_chunks.h"
#include "platform/text_file/text_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

// A folder, a pipe or a device of the music file's name must be reported
// like any other file that cannot be opened, and must not hold the start-up.
std::optional<MusicError> readMidiFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    std::string content;
    if (const auto fault = readPlainFile(path, MaxMidiFileBytes, content)) {
        switch (fault->kind) {
        case PlainFileFault::CannotOpen:
        case PlainFileFault::NotPlainFile: return MusicError{MusicError::Sentence::CannotOpenFile, path};
        case PlainFileFault::TooLarge: return MusicError{MusicError::Sentence::FileTooLarge, path};
        case PlainFileFault::CannotRead: break;
        }
        return MusicError{MusicError::Sentence::CannotReadFile, path};
    }
    bytes.assign(content.begin(), content.end());
    if (!isSoundMidiFile(bytes))
        return MusicError{MusicError::Sentence::NotMidiFile, path};
    return std::nullopt;
}

}  // namespace mokaru::platform
