#pragma once

#include <array>

#include "assets/music/score.h"

// The shared ground of the piece "tiles1": its scale, its form and the
// harmony under each bar. Every part is written against these.
namespace tiles1 {

// The in scale on D (D, E flat, G, A, B flat) as MIDI note numbers. Its two
// half steps, E flat to D and B flat to A, are where the melody comes to rest.
enum Pitch : int {
    D2 = 38, G2 = 43, A2 = 45, Bb2 = 46,
    D3 = 50, Eb3 = 51, G3 = 55, A3 = 57, Bb3 = 58,
    D4 = 62, Eb4 = 63, G4 = 67, A4 = 69, Bb4 = 70,
    D5 = 74, Eb5 = 75, G5 = 79, A5 = 81,
};

constexpr int ticksPerBar = 4 * Score::ticksPerBeat;

constexpr int barTick(int bar, double beat = 0.0)
{
    return bar * ticksPerBar + static_cast<int>(beat * Score::ticksPerBeat);
}

// Form: a two-bar opening on the koto, A, A' (the same tune, fuller), B (higher,
// with the shamisen), A'' (quiet) and a two-bar close, then a bar for the last
// notes to die away.
enum Bar : int {
    introBar = 0,
    aBar = 2,
    aPrimeBar = 10,
    bBar = 18,
    aDoublePrimeBar = 26,
    codaBar = 34,
    tailBar = 36,
    endBar = 37,
};

// Four tones for each bar, lowest first: a bass note and three tones above it.
struct Harmony {
    std::array<int, 4> tones;
};

inline constexpr Harmony onD{{D3, A3, D4, A4}};
inline constexpr Harmony onG{{G2, G3, D4, G4}};
inline constexpr Harmony onA{{A2, A3, D4, G4}};
inline constexpr Harmony onBb{{Bb2, Bb3, D4, G4}};
inline constexpr Harmony onEb{{Eb3, Bb3, Eb4, G4}};

inline constexpr std::array<Harmony, tailBar> harmonyByBar{
    onD, onD,                                    // opening
    onD, onG, onD, onA, onBb, onEb, onA, onD,    // A
    onD, onG, onD, onA, onBb, onEb, onG, onA,    // A'
    onG, onEb, onBb, onD, onG, onEb, onG, onA,   // B
    onD, onG, onD, onA, onBb, onEb, onA, onD,    // A''
    onA, onD,                                    // close
};

Part shakuhachiPart();
Part kotoPart();
Part shamisenPart();
Part padPart();
Part taikoPart();

// Moves a controller in even steps, for swells and fades.
void ramp(Part& part, int controller, int fromTick, int toTick, int fromValue, int toValue);

} // namespace tiles1
