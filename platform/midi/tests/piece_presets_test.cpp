// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "platform/midi/piece_presets.h"

using namespace mokaru::platform;

namespace {

using Bytes = std::vector<unsigned char>;

// Wraps the events, each with its delta time before it, in a track chunk and adds the end-of-track
// event, so the cases leave that out.
Bytes track(std::initializer_list<unsigned char> events)
{
    // The four zeros hold the place of the length, which is known only once the events are in.
    Bytes chunk{'M', 'T', 'r', 'k', 0, 0, 0, 0};
    chunk.insert(chunk.end(), events);
    chunk.insert(chunk.end(), {0x00, 0xFF, 0x2F, 0x00});
    // The length leaves out the chunk's 8-byte header. The first case has 12 event bytes, and with
    // the 4 of the end of track the length is 16, stored as 0 and 16. Only the two low bytes are
    // written, which is enough up to 65535.
    const std::size_t length = chunk.size() - 8;
    chunk[6] = static_cast<unsigned char>(length >> 8);
    chunk[7] = static_cast<unsigned char>(length & 0xFFU);
    return chunk;
}

// Joins finished chunks behind a header of format 1, in which the tracks play together from tick
// 0. The order of the arguments is the order of the tracks, which decides between events at the
// same tick.
Bytes midiFile(std::initializer_list<Bytes> tracks)
{
    // The track count goes into one byte, so at most 255 tracks fit. The last two bytes, 0x01E0,
    // are 480 ticks to a quarter note.
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<unsigned char>(tracks.size()), 0x01, 0xE0};
    for (const Bytes& chunk : tracks)
        file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

// A preset is written as bank, then program. Being a set, the expected presets have no order and
// name a preset once, however many channels or notes use it.
struct PieceCase {
    const char* what;
    Bytes midi;
    std::set<PresetNumber> presets;
};

class PresetsOfPiece : public testing::TestWithParam<PieceCase> {};

// A program change counts even when no note follows, while a note counts with the program its
// channel has at that moment. In the second case channel 1 sounds a note at tick 0, which gives
// {0, 0}, and changes to program 5 at tick 480, which adds {0, 5}.
TEST_P(PresetsOfPiece, AreTheOnesThePlayerSelects)
{
    // Comparing whole sets makes a surplus preset fail as well as a missing one. The text is added
    // because the test's own name shows only the case's index.
    EXPECT_EQ(presetsOfPiece(GetParam().midi), GetParam().presets) << GetParam().what;
}

// Delta times, then events; 0x83 0x60 is the variable-length 480.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PresetsOfPiece,
    testing::Values(
        PieceCase{"a program before the notes",
                  midiFile({track({0x00, 0xC0, 77, 0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0})}),
                  {{0, 77}}},
        PieceCase{"notes before any program: the starting piano",
                  midiFile({track({0x00, 0x91, 60, 100, 0x83, 0x60, 0xC1, 5, 0x00, 0x91, 62, 100})}),
                  {{0, 0}, {0, 5}}},
        PieceCase{
            "a note-on of velocity 0 is a note-off", midiFile({track({0x00, 0x91, 60, 0, 0x00, 0xC1, 5})}), {{0, 5}}},
        PieceCase{"running status carries the program change",
                  midiFile({track({0x00, 0xC2, 10, 0x83, 0x60, 11, 0x00, 0x92, 60, 90})}),
                  {{0, 10}, {0, 11}}},
        PieceCase{"bank select before the program", midiFile({track({0x00, 0xB3, 0, 8, 0x00, 0xC3, 4})}), {{8, 4}}},
        PieceCase{"the percussion channel plays kits of bank 128 whatever the bank select",
                  midiFile({track({0x00, 0xB9, 0, 8, 0x00, 0x99, 36, 100, 0x00, 0xC9, 16})}),
                  {{PercussionBank, 0}, {PercussionBank, 16}}},
        PieceCase{"a program in an earlier track comes first at the same tick",
                  midiFile({track({0x00, 0xC4, 33}), track({0x00, 0x94, 40, 100})}),
                  {{0, 33}}},
        PieceCase{"a later program change does not cover earlier notes",
                  midiFile({track({0x83, 0x60, 0xC4, 33}), track({0x00, 0x94, 40, 100})}),
                  {{0, 0}, {0, 33}}},
        PieceCase{"meta events and system exclusive messages are skipped",
                  midiFile({track({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xF0, 0x03, 0x7E, 0x09, 0xF7, 0x00,
                                   0xC5, 89})}),
                  {{0, 89}}},
        PieceCase{"a program number of 0x80 or more is taken as its low seven bits",
                  midiFile({track({0x00, 0xC0, 0x85, 0x00, 0xB1, 0, 0x88, 0x00, 0xC1, 3})}),
                  {{0, 5}, {8, 3}}},
        PieceCase{"the first note of a channel counts in every track, the later ones in none",
                  midiFile({track({0x00, 0x90, 60, 100, 0x00, 0x90, 62, 100, 0x00, 0xC0, 9}),
                            track({0x00, 0xC1, 4, 0x00, 0x91, 60, 100})}),
                  {{0, 0}, {0, 4}, {0, 9}}},
        PieceCase{"a piece without notes or programs selects nothing", midiFile({track({0x00, 0xB0, 7, 100})}), {}},
        PieceCase{"a data byte without a status ends the track's reading",
                  midiFile({track({0x00, 0x40, 0x00, 0xC6, 107})}),
                  {}}));

}  // namespace
