// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/music/phrase_writer.h"
#include "assets/music/tiles1_form.h"

namespace mokaru::music::tiles1 {

namespace {

constexpr int Channel = 0;
constexpr int ShakuhachiProgram = 77;
constexpr int Expression = 11;
constexpr int Modulation = 1;
constexpr int Unbent = 8192;
constexpr int QuarterToneBelow = Unbent - 2048;  // with the usual bend range of two half steps

constexpr auto R = PhraseWriter::Rest;

// The question: it climbs to A, leans on B flat, and stops open on A.
void askingPhrase(PhraseWriter& melody, int velocity)
{
    melody.phrase({{R, 1},
                   {A4, 2},
                   {Bb4, .5},
                   {A4, .5},
                   {G4, 3},
                   {R, 1},
                   {D4, 1},
                   {Eb4, 1},
                   {G4, 1.5},
                   {A4, .5},
                   {A4, 3},
                   {R, 1}},
                  velocity);
}

void writeTune(Part& part)
{
    PhraseWriter melody(part, barTick(ABar));
    // A: the question, and an answer that falls home through E flat to D.
    askingPhrase(melody, 78);
    melody.phrase({{D5, 2},
                   {Eb5, .5},
                   {D5, .5},
                   {Bb4, 1},
                   {A4, 2},
                   {G4, 1},
                   {Bb4, 1},
                   {A4, 1.5},
                   {G4, .5},
                   {Eb4, 2},
                   {D4, 3},
                   {R, 1}},
                  82);
    // A': the question with turns, and an answer that climbs and stays open on A.
    melody.phrase({{R, .5},
                   {D4, .5},
                   {A4, 2},
                   {Bb4, .5},
                   {A4, .5},
                   {G4, 2},
                   {A4, .5},
                   {G4, .5},
                   {D4, 1},
                   {Eb4, 1},
                   {G4, 1},
                   {A4, 1},
                   {D5, 1},
                   {A4, 3},
                   {R, 1}},
                  84);
    melody.phrase({{D5, 1.5},
                   {Eb5, .5},
                   {D5, 1},
                   {Bb4, 1},
                   {A4, 1},
                   {Bb4, 1},
                   {D5, 1},
                   {Eb5, 1},
                   {D5, 2},
                   {Bb4, 1},
                   {A4, 1},
                   {A4, 3},
                   {R, 1}},
                  88);
    // B: an octave's reach higher, then down by steps to wait on A again.
    melody.phrase({{G5, 2},
                   {Eb5, 1},
                   {D5, 1},
                   {Eb5, 1.5},
                   {D5, .5},
                   {Bb4, 2},
                   {A4, 1},
                   {Bb4, 1},
                   {D5, 1},
                   {Eb5, 1},
                   {D5, 3},
                   {R, 1}},
                  92);
    melody.phrase(
        {{G5, 1}, {A5, 1}, {G5, 2}, {Eb5, 1}, {D5, 1}, {Bb4, 1}, {A4, 1}, {G4, 2}, {A4, 1}, {Bb4, 1}, {A4, 3}, {R, 1}},
        88);
    // A'': quietly, the first question and answer again.
    askingPhrase(melody, 70);
    melody.phrase({{D5, 2},
                   {Eb5, .5},
                   {D5, .5},
                   {Bb4, 1},
                   {A4, 2},
                   {G4, 1},
                   {Bb4, 1},
                   {A4, 2},
                   {G4, 1},
                   {Eb4, 1},
                   {D4, 3},
                   {R, 1}},
                  72);
    // Close: an echo of the answer's last turn.
    melody.phrase({{R, 1}, {A4, 1.5}, {G4, .5}, {Eb4, 1}, {D4, 4}}, 62);
}

bool startsPhrase(const std::vector<Note>& notes, std::size_t i)
{
    return i == 0 || notes[i].start - (notes[i - 1].start + notes[i - 1].length) >= Score::TicksPerBeat / 2;
}

// A shakuhachi note is shaped by the breath: a long note swells and eases
// off, with vibrato coming only in its second half; a phrase's first note
// is bent up into pitch from a quarter tone below.
void shapeBreath(Part& part)
{
    const int longNote = Score::TicksPerBeat * 3 / 2;
    for (std::size_t i = 0; i < part.notes.size(); ++i) {
        const Note& note = part.notes[i];
        const int end = note.start + note.length;
        part.controls.push_back({note.start, Modulation, 0});
        if (note.length >= longNote) {
            const int peak = note.start + note.length * 35 / 100;
            ramp(part, Expression, note.start, peak, 72, 112);
            ramp(part, Expression, peak, end - 60, 112, 84);
            ramp(part, Modulation, note.start + note.length / 2, end - 60, 0, 46);
        } else {
            part.controls.push_back({note.start, Expression, 100});
        }
        if (startsPhrase(part.notes, i) && note.length >= Score::TicksPerBeat) {
            for (int step = 0; step <= 4; ++step)
                part.bends.push_back(
                    {note.start + step * 30, QuarterToneBelow + step * (Unbent - QuarterToneBelow) / 4});
        }
    }
}

}  // namespace

Part shakuhachiPart()
{
    Part part{"Shakuhachi", Channel, ShakuhachiProgram, {{0, 7, 100}, {0, 10, 70}, {0, 91, 72}, {0, 93, 0}}, {}, {}};
    writeTune(part);
    shapeBreath(part);
    return part;
}

}  // namespace mokaru::music::tiles1
