#include <algorithm>

#include "assets/music/tiles1_form.h"

namespace tiles1 {

namespace {

constexpr int expression = 11;
constexpr int eighth = Score::ticksPerBeat / 2;

// Eighth-note patterns over the four tones of the bar's harmony (index
// into Harmony::tones); a gap lets the plucks before it ring.
constexpr int gap = -1;
using Pattern = std::array<int, 8>;
constexpr Pattern sparsePattern{0, gap, 1, 2, 3, gap, 2, gap};
constexpr Pattern flowingPattern{0, 1, 2, 1, 3, 2, 1, 2};
constexpr Pattern dancingPattern{0, 2, 3, 2, 1, 3, 2, gap};
constexpr Pattern risingPattern{0, 1, 2, 3, gap, gap, gap, gap};

struct Section {
    int firstBar;
    int endBar;
    Pattern pattern;
    int velocity;
};

constexpr std::array<Section, 6> kotoSections{{
    {introBar, aBar, sparsePattern, 62},
    {aBar, aPrimeBar, sparsePattern, 58},
    {aPrimeBar, bBar, flowingPattern, 62},
    {bBar, aDoublePrimeBar, dancingPattern, 68},
    {aDoublePrimeBar, codaBar, sparsePattern, 54},
    {codaBar, codaBar + 1, risingPattern, 52},
}};

// Where the shakuhachi holds the last note of a phrase, the koto answers it
// in the second half of the bar with a short falling figure of its own.
struct Reply {
    int bar;
    std::array<int, 4> pitches; // on the eighths of beats 3 and 4; gap rests
};

constexpr std::array<Reply, 7> kotoReplies{{
    {aBar + 3, {D5, Bb4, A4, gap}},
    {aBar + 7, {A4, G4, Eb4, D4}},
    {aPrimeBar + 3, {D5, Bb4, A4, gap}},
    {bBar + 3, {Bb4, A4, G4, gap}},
    {bBar + 7, {D5, Bb4, A4, gap}},
    {aDoublePrimeBar + 3, {D5, Bb4, A4, gap}},
    {aDoublePrimeBar + 7, {A4, G4, Eb4, D4}},
}};

const Reply* replyIn(int bar)
{
    const auto found = std::ranges::find(kotoReplies, bar, &Reply::bar);
    return found == kotoReplies.end() ? nullptr : &*found;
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
    return index == gap ? gap : harmonyByBar[static_cast<std::size_t>(bar)].tones[static_cast<std::size_t>(index)];
}

void writePattern(Part& part, const Section& section, int ringBeats)
{
    for (int bar = section.firstBar; bar < section.endBar; ++bar) {
        for (int i = 0; i < 8; ++i) {
            const int pitch = patternPitch(section, bar, i);
            if (pitch != gap)
                part.notes.push_back({barTick(bar) + i * eighth, ringBeats * Score::ticksPerBeat, pitch,
                                      pluckVelocity(section.velocity, bar, i)});
        }
    }
}

// The last chord is spread from the bass up, as a koto player sweeps it.
void writeClosingChord(Part& part)
{
    const auto& tones = harmonyByBar[codaBar + 1].tones;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const int start = barTick(codaBar + 1) + static_cast<int>(i) * 40;
        part.notes.push_back({start, barTick(tailBar, 2) - start, tones[i], 64 - static_cast<int>(i) * 4});
    }
}

struct Hit {
    int bar;
    double beat;
    int velocity;
};

} // namespace

void ramp(Part& part, int controller, int fromTick, int toTick, int fromValue, int toValue)
{
    const int steps = std::max(1, (toTick - fromTick) / 40);
    for (int step = 0; step <= steps; ++step)
        part.controls.push_back(
            {fromTick + (toTick - fromTick) * step / steps, controller, fromValue + (toValue - fromValue) * step / steps});
}

Part kotoPart()
{
    Part part{"Koto", 1, 107, {{0, 7, 92}, {0, 10, 48}, {0, 91, 64}, {0, 93, 0}, {0, expression, 110}}, {}, {}};
    for (const auto& section : kotoSections)
        writePattern(part, section, 3);
    writeClosingChord(part);
    return part;
}

// The shamisen joins only for B, on the off-beats between the koto's plucks.
Part shamisenPart()
{
    Part part{"Shamisen", 2, 106, {{0, 7, 78}, {0, 10, 84}, {0, 91, 48}, {0, 93, 0}, {0, expression, 110}}, {}, {}};
    constexpr std::array<std::pair<int, int>, 4> offBeats{{{1, 3}, {3, 2}, {5, 3}, {6, 1}}};
    for (int bar = bBar; bar < aDoublePrimeBar; ++bar) {
        const auto& tones = harmonyByBar[static_cast<std::size_t>(bar)].tones;
        for (const auto& [eighthInBar, index] : offBeats) {
            const bool lastBarOfPhrase = (bar - bBar) % 4 == 3;
            if (lastBarOfPhrase && eighthInBar > 3)
                continue;
            part.notes.push_back({barTick(bar) + eighthInBar * eighth, eighth * 3 / 4,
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
    const int droneEnd = barTick(tailBar, 2);
    for (int pitch : {D2, A2}) {
        part.notes.push_back({barTick(introBar), barTick(bBar), pitch, 52});
        part.notes.push_back({barTick(aDoublePrimeBar), droneEnd - barTick(aDoublePrimeBar), pitch, 48});
    }
    for (int pitch : {G2, D3})
        part.notes.push_back({barTick(bBar), barTick(aDoublePrimeBar) - barTick(bBar), pitch, 52});
    ramp(part, expression, barTick(introBar), barTick(aBar), 20, 88);
    ramp(part, expression, barTick(bBar), barTick(bBar + 1), 70, 100);
    ramp(part, expression, barTick(aDoublePrimeBar), barTick(aDoublePrimeBar + 1), 70, 84);
    ramp(part, expression, barTick(codaBar), droneEnd, 84, 10);
    return part;
}

// Sparse strokes: one to open each phrase, a soft one where a phrase
// breathes out, a steadier pulse under B, and one deep stroke at the close.
Part taikoPart()
{
    Part part{"Taiko", 4, 116, {{0, 7, 96}, {0, 10, 64}, {0, 91, 56}, {0, 93, 0}, {0, expression, 120}}, {}, {}};
    constexpr int low = G2;
    constexpr int high = D3;
    std::vector<Hit> hits{{introBar, 0, 62}, {aBar, 0, 60}, {aBar + 3, 3, 44}, {aBar + 4, 0, 58}, {aBar + 7, 3, 44},
                          {aPrimeBar, 0, 64}, {aPrimeBar + 3, 2.5, 42}, {aPrimeBar + 3, 3, 50}, {aPrimeBar + 4, 0, 62},
                          {aPrimeBar + 7, 2.5, 46}, {aPrimeBar + 7, 3, 54}, {aPrimeBar + 7, 3.5, 60},
                          {aDoublePrimeBar, 0, 56}, {aDoublePrimeBar + 4, 0, 50}, {codaBar, 3, 40}, {codaBar + 1, 0, 76}};
    for (int bar = bBar; bar < aDoublePrimeBar; ++bar) {
        hits.push_back({bar, 0, 72});
        hits.push_back({bar, 2.5, 48});
    }
    for (const auto& hit : hits) {
        const int pitch = hit.velocity >= 56 ? low : high;
        part.notes.push_back({barTick(hit.bar, hit.beat), Score::ticksPerBeat, pitch, hit.velocity});
    }
    return part;
}

} // namespace tiles1
