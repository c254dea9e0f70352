// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "assets/music/tiles1_form.h"

namespace mokaru::music::tiles1 {

namespace {

constexpr int Expression = 11;
constexpr int Eighth = Score::TicksPerBeat / 2;

// Eighth-note patterns over the four tones of the bar's harmony (index
// into Harmony::tones); a gap lets the plucks before it ring.
constexpr int Gap = -1;
using Pattern = std::array<int, 8>;
constexpr Pattern SparsePattern{0, Gap, 1, 2, 3, Gap, 2, Gap};
constexpr Pattern FlowingPattern{0, 1, 2, 1, 3, 2, 1, 2};
constexpr Pattern DancingPattern{0, 2, 3, 2, 1, 3, 2, Gap};
constexpr Pattern RisingPattern{0, 1, 2, 3, Gap, Gap, Gap, Gap};

struct Section {
    int firstBar;
    int endBar;
    Pattern pattern;
    int velocity;
};

constexpr std::array<Section, 6> KotoSections{{
    {IntroBar, ABar, SparsePattern, 62},
    {ABar, APrimeBar, SparsePattern, 58},
    {APrimeBar, BBar, FlowingPattern, 62},
    {BBar, ADoublePrimeBar, DancingPattern, 68},
    {ADoublePrimeBar, CodaBar, SparsePattern, 54},
    {CodaBar, CodaBar + 1, RisingPattern, 52},
}};

// Where the shakuhachi holds the last note of a phrase, the koto answers it
// in the second half of the bar with a short falling figure of its own.
struct Reply {
    int bar;
    std::array<int, 4> pitches;  // on the eighths of beats 3 and 4; gap rests
};

constexpr std::array<Reply, 7> KotoReplies{{
    {ABar + 3, {D5, Bb4, A4, Gap}},
    {ABar + 7, {A4, G4, Eb4, D4}},
    {APrimeBar + 3, {D5, Bb4, A4, Gap}},
    {BBar + 3, {Bb4, A4, G4, Gap}},
    {BBar + 7, {D5, Bb4, A4, Gap}},
    {ADoublePrimeBar + 3, {D5, Bb4, A4, Gap}},
    {ADoublePrimeBar + 7, {A4, G4, Eb4, D4}},
}};

const Reply* replyIn(int bar)
{
    const auto* const found = std::ranges::find(KotoReplies, bar, &Reply::bar);
    return found == KotoReplies.end() ? nullptr : &*found;
}

// A plucked string is struck hardest on the first beat, a little harder on
// the third, and never twice exactly alike.
int pluckVelocity(int base, int bar, int eighthInBar)
{
    const int accent = eighthInBar == 0 ? 14 : eighthInBar == 4 ? 6 : 0;
    const int lilt = (eighthInBar * 5 + bar * 3) % 7 - 3;
    return base + accent + lilt;
}

int patternPitch(const Section& section, int bar, int eighthInBar)
{
    const Reply* reply = replyIn(bar);
    if (reply != nullptr && eighthInBar >= 4)
        return reply->pitches[static_cast<std::size_t>(eighthInBar - 4)];
    const int index = section.pattern[static_cast<std::size_t>(eighthInBar)];
    return index == Gap ? Gap : HarmonyByBar[static_cast<std::size_t>(bar)].tones[static_cast<std::size_t>(index)];
}

void writePattern(Part& part, const Section& section, int ringBeats)
{
    for (int bar = section.firstBar; bar < section.endBar; ++bar) {
        for (int i = 0; i < 8; ++i) {
            const int pitch = patternPitch(section, bar, i);
            if (pitch != Gap)
                part.notes.push_back({barTick(bar) + i * Eighth, ringBeats * Score::TicksPerBeat, pitch,
                                      pluckVelocity(section.velocity, bar, i)});
        }
    }
}

// The last chord is spread from the bass up, as a koto player sweeps it.
void writeClosingChord(Part& part)
{
    const auto& tones = HarmonyByBar[CodaBar + 1].tones;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const int start = barTick(CodaBar + 1) + static_cast<int>(i) * 40;
        part.notes.push_back({start, barTick(TailBar, 2) - start, tones[i], 64 - static_cast<int>(i) * 4});
    }
}

struct Hit {
    int bar;
    double beat;
    int velocity;
};

}  // namespace

void ramp(Part& part, int controller, int fromTick, int toTick, int fromValue, int toValue)
{
    const int steps = std::max(1, (toTick - fromTick) / 40);
    for (int step = 0; step <= steps; ++step)
        part.controls.push_back({fromTick + (toTick - fromTick) * step / steps, controller,
                                 fromValue + (toValue - fromValue) * step / steps});
}

Part kotoPart()
{
    Part part{"Koto", 1, 107, {{0, 7, 92}, {0, 10, 48}, {0, 91, 64}, {0, 93, 0}, {0, Expression, 110}}, {}, {}};
    for (const auto& section : KotoSections)
        writePattern(part, section, 3);
    writeClosingChord(part);
    return part;
}

// The shamisen joins only for B, on the off-beats between the koto's plucks.
Part shamisenPart()
{
    Part part{"Shamisen", 2, 106, {{0, 7, 78}, {0, 10, 84}, {0, 91, 48}, {0, 93, 0}, {0, Expression, 110}}, {}, {}};
    constexpr std::array<std::pair<int, int>, 4> offBeats{{{1, 3}, {3, 2}, {5, 3}, {6, 1}}};
    for (int bar = BBar; bar < ADoublePrimeBar; ++bar) {
        const auto& tones = HarmonyByBar[static_cast<std::size_t>(bar)].tones;
        for (const auto& [eighthInBar, index] : offBeats) {
            const bool lastBarOfPhrase = (bar - BBar) % 4 == 3;
            if (lastBarOfPhrase && eighthInBar > 3)
                continue;
            part.notes.push_back({barTick(bar) + eighthInBar * Eighth, Eighth * 3 / 4,
                                  tones[static_cast<std::size_t>(index)], pluckVelocity(58, bar, eighthInBar)});
        }
    }
    return part;
}

// A soft drone of the scale's root and fifth, moving to G under B; it comes
// in from nothing and dies away with the last chord.
Part padPart()
{
    Part part{"Drone", 3, 89, {{0, 7, 64}, {0, 10, 64}, {0, 91, 90}, {0, 93, 40}}, {}, {}};
    const int droneEnd = barTick(TailBar, 2);
    for (int pitch : {D2, A2}) {
        part.notes.push_back({barTick(IntroBar), barTick(BBar), pitch, 52});
        part.notes.push_back({barTick(ADoublePrimeBar), droneEnd - barTick(ADoublePrimeBar), pitch, 48});
    }
    for (int pitch : {G2, D3})
        part.notes.push_back({barTick(BBar), barTick(ADoublePrimeBar) - barTick(BBar), pitch, 52});
    ramp(part, Expression, barTick(IntroBar), barTick(ABar), 20, 88);
    ramp(part, Expression, barTick(BBar), barTick(BBar + 1), 70, 100);
    ramp(part, Expression, barTick(ADoublePrimeBar), barTick(ADoublePrimeBar + 1), 70, 84);
    ramp(part, Expression, barTick(CodaBar), droneEnd, 84, 10);
    return part;
}

// Sparse strokes: one to open each phrase, a soft one where a phrase
// breathes out, a steadier pulse under B, and one deep stroke at the close.
Part taikoPart()
{
    Part part{"Taiko", 4, 116, {{0, 7, 96}, {0, 10, 64}, {0, 91, 56}, {0, 93, 0}, {0, Expression, 120}}, {}, {}};
    constexpr int low = G2;
    constexpr int high = D3;
    std::vector<Hit> hits{{IntroBar, 0, 62},        {ABar, 0, 60},
                          {ABar + 3, 3, 44},        {ABar + 4, 0, 58},
                          {ABar + 7, 3, 44},        {APrimeBar, 0, 64},
                          {APrimeBar + 3, 2.5, 42}, {APrimeBar + 3, 3, 50},
                          {APrimeBar + 4, 0, 62},   {APrimeBar + 7, 2.5, 46},
                          {APrimeBar + 7, 3, 54},   {APrimeBar + 7, 3.5, 60},
                          {ADoublePrimeBar, 0, 56}, {ADoublePrimeBar + 4, 0, 50},
                          {CodaBar, 3, 40},         {CodaBar + 1, 0, 76}};
    for (int bar = BBar; bar < ADoublePrimeBar; ++bar) {
        hits.push_back({bar, 0, 72});
        hits.push_back({bar, 2.5, 48});
    }
    for (const auto& hit : hits) {
        const int pitch = hit.velocity >= 56 ? low : high;
        part.notes.push_back({barTick(hit.bar, hit.beat), Score::TicksPerBeat, pitch, hit.velocity});
    }
    return part;
}

}  // namespace mokaru::music::tiles1
