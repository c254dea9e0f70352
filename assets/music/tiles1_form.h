// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "assets/music/score.h"

// The shared ground of the piece "tiles1": its scale, its form and the
// harmony under each bar. Every part is written against these.
namespace mokaru::music::tiles1 {

// The in scale on D (D, E flat, G, A, B flat) as MIDI note numbers. Its two
// half steps, E flat to D and B flat to A, are where the melody comes to rest.
enum Pitch : int {
    D2 = 38,
    G2 = 43,
    A2 = 45,
    Bb2 = 46,
    D3 = 50,
    Eb3 = 51,
    G3 = 55,
    A3 = 57,
    Bb3 = 58,
    D4 = 62,
    Eb4 = 63,
    G4 = 67,
    A4 = 69,
    Bb4 = 70,
    D5 = 74,
    Eb5 = 75,
    G5 = 79,
    A5 = 81,
};

constexpr int TicksPerBar = 4 * Score::TicksPerBeat;

constexpr int barTick(int bar, double beat = 0.0)
{
    return bar * TicksPerBar + static_cast<int>(beat * Score::TicksPerBeat);
}

// Form: a two-bar opening on the koto, A, A' (the same tune, fuller), B (higher,
// with the shamisen), A'' (quiet) and a two-bar close, then a bar for the last
// notes to die away.
enum Bar : int {
    IntroBar = 0,
    ABar = 2,
    APrimeBar = 10,
    BBar = 18,
    ADoublePrimeBar = 26,
    CodaBar = 34,
    TailBar = 36,
    EndBar = 37,
};

// Four tones for each bar, lowest first: a bass note and three tones above it.
struct Harmony {
    std::array<int, 4> tones;
};

inline constexpr Harmony OnD{{D3, A3, D4, A4}};
inline constexpr Harmony OnG{{G2, G3, D4, G4}};
inline constexpr Harmony OnA{{A2, A3, D4, G4}};
inline constexpr Harmony OnBb{{Bb2, Bb3, D4, G4}};
inline constexpr Harmony OnEb{{Eb3, Bb3, Eb4, G4}};

inline constexpr std::array<Harmony, TailBar> HarmonyByBar{
    OnD, OnD,                                    // opening
    OnD, OnG,  OnD,  OnA, OnBb, OnEb, OnA, OnD,  // A
    OnD, OnG,  OnD,  OnA, OnBb, OnEb, OnG, OnA,  // A'
    OnG, OnEb, OnBb, OnD, OnG,  OnEb, OnG, OnA,  // B
    OnD, OnG,  OnD,  OnA, OnBb, OnEb, OnA, OnD,  // A''
    OnA, OnD,                                    // close
};

Part shakuhachiPart();
Part kotoPart();
Part shamisenPart();
Part padPart();
Part taikoPart();

// Moves a controller in even steps, for swells and fades.
void ramp(Part& part, int controller, int fromTick, int toTick, int fromValue, int toValue);

}  // namespace mokaru::music::tiles1
