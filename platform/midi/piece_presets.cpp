// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/piece_presets.h"

#include "platform/midi/midi_chunks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace mokaru::platform {

namespace {

// Works out which soundfont presets a MIDI file asks for by walking its bytes, without a
// synthesizer. readTrack decodes one track through a ByteReader and keeps the events that can
// choose a preset; channelEventsInPlayingOrder merges the tracks' events into one timeline;
// presetsOfPiece replays it with a small state for each channel. The merge has to come first,
// since a bank or program set in one track also holds for notes on that channel in another.
constexpr int PercussionChannel = 9;
constexpr int BankSelectController = 0;

struct ChannelEvent {
    std::uint64_t tick = 0;
    std::size_t track = 0;
    std::size_t order = 0;
    unsigned char status = 0;
    unsigned char first = 0;
    unsigned char second = 0;
};

class ByteReader {
public:
    ByteReader(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end)
    {
    }

    bool atEnd() const { return at_ >= end_; }
    unsigned char peek() const { return bytes_[at_]; }
    // Past the end this gives 0 and stays put, so a message cut short reads zeros as its data.
    unsigned char next() { return atEnd() ? 0 : bytes_[at_++]; }
    // Compares with the bytes left instead of adding first, so a huge count cannot wrap; this
    // needs at_ to be no greater than end_.
    void skip(std::uint64_t count) { at_ = count >= end_ - at_ ? end_ : at_ + static_cast<std::size_t>(count); }

    // Each byte gives seven bits and its top bit says that another follows: 0x81 0x48 is 1 * 128 +
    // 72 = 200. At most four bytes are read, so the value stays below 2^28.
    std::uint64_t variableLength()
    {
        std::uint64_t value = 0;
        for (int i = 0; i < 4 && !atEnd(); ++i) {
            const unsigned char byte = next();
            value = (value << 7) | (byte & 0x7FU);
            if ((byte & 0x80U) == 0)
                break;
        }
        return value;
    }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// Program change and channel pressure carry one data byte; a wrong count would put the reader out
// of step for the rest of the track.
int dataBytesOf(unsigned char status)
{
    const unsigned kind = status & 0xF0U;
    return kind == 0xC0U || kind == 0xD0U ? 1 : 2;
}

// Of the channel messages only those that choose a preset are kept: bank
// selects, program changes and the first sounding note of each channel, the
// later notes of a track change nothing. A piece of any length thus keeps a
// few events. A damaged track ends where its bytes stop making sense, as the
// player reads it no further either.
bool choosesPreset(const ChannelEvent& event, std::array<bool, 16>& noteSeen)
{
    switch (event.status & 0xF0U) {
    case 0xB0U: return event.first == BankSelectController;
    case 0xC0U: return true;
    case 0x90U: {
        // A note-on with velocity 0 is a note-off, so it must not use up the channel's one kept
        // note.
        if (event.second == 0)
            return false;
        bool& seen = noteSeen[event.status & 0x0FU];
        const bool first = !seen;
        seen = true;
        return first;
    }
    default: return false;
    }
}

void readTrack(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t end, std::size_t track,
               std::vector<ChannelEvent>& events)
{
    ByteReader reader(bytes, at, end);
    std::uint64_t tick = 0;
    unsigned char runningStatus = 0;
    std::size_t order = 0;
    std::array<bool, 16> noteSeen{};
    while (!reader.atEnd()) {
        tick += reader.variableLength();
        if (reader.atEnd())
            return;
        unsigned char status = reader.peek();
        // A byte below 0x80 is already data, of a message that repeats the last status, so it is
        // left unread: 90 3C 40 00 3E 40 holds two note-ons with a delta time of 0 between them.
        if (status >= 0x80U)
            reader.next();
        else if (runningStatus == 0)
            return;
        else
            status = runningStatus;
        if (status == 0xFFU) {
            reader.next();
            reader.skip(reader.variableLength());
            continue;
        }
        if (status == 0xF0U || status == 0xF7U) {
            reader.skip(reader.variableLength());
            continue;
        }
        if (status > 0xF0U)
            return;
        runningStatus = status;
        // A data byte of 0x80 or more is taken as its low seven bits, as a
        // synthesizer takes it.
        ChannelEvent event{tick, track, order++, status, static_cast<unsigned char>(reader.next() & 0x7FU), 0};
        if (dataBytesOf(status) == 2)
            event.second = static_cast<unsigned char>(reader.next() & 0x7FU);
        // order has counted dropped messages too; only its growth within the track matters.
        if (choosesPreset(event, noteSeen))
            events.push_back(event);
    }
}

std::vector<ChannelEvent> channelEventsInPlayingOrder(const std::vector<unsigned char>& bytes)
{
    std::vector<ChannelEvent> events;
    const std::size_t tracks = readBigEndian(bytes, 10, 2);
    // The first chunk follows the 8-byte chunk header and the 6 header bytes that readMidiFile
    // insists on.
    std::size_t at = 14;
    for (std::size_t track = 0; track < tracks && at + MidiChunkHeaderSize <= bytes.size();) {
        const std::size_t length = readBigEndian(bytes, at + 4, 4);
        const std::size_t body = at + MidiChunkHeaderSize;
        if (hasChunkTag(bytes, at, "MTrk"))
            readTrack(bytes, body, std::min(bytes.size(), body + length), track++, events);
        at = body + length;
    }
    // At one tick the player sends the tracks' events one track after another.
    std::sort(events.begin(), events.end(), [](const ChannelEvent& a, const ChannelEvent& b) {
        // std::sort is not stable, so order is what keeps a bank select ahead of the program
        // change that follows it at the same tick.
        return std::tie(a.tick, a.track, a.order) < std::tie(b.tick, b.track, b.order);
    });
    return events;
}

struct ChannelState {
    int bank = 0;
    bool programChosen = false;
};

}  // namespace

std::set<PresetNumber> presetsOfPiece(const std::vector<unsigned char>& midiBytes)
{
    std::set<PresetNumber> presets;
    std::array<ChannelState, 16> channels{};
    for (const ChannelEvent& event : channelEventsInPlayingOrder(midiBytes)) {
        const int channel = event.status & 0x0F;
        const bool percussion = channel == PercussionChannel;
        ChannelState& state = channels[static_cast<std::size_t>(channel)];
        switch (event.status & 0xF0U) {
        case 0xB0U:
            if (event.first == BankSelectController && !percussion)
                state.bank = event.second;
            break;
        case 0xC0U:
            // On channel 0, bank select 8 and then program 5 give {8, 5}; on channel 9 the same
            // events give {128, 5}.
            presets.insert({percussion ? PercussionBank : state.bank, event.first});
            state.programChosen = true;
            break;
        case 0x90U:
            // A bank select alone does not change the sounding preset, so the starting preset is
            // program 0 of bank 0 whatever state.bank holds.
            if (event.second > 0 && !state.programChosen) {
                presets.insert({percussion ? PercussionBank : 0, 0});
                state.programChosen = true;
            }
            break;
        default: break;
        }
    }
    return presets;
}

}  // namespace mokaru::platform
