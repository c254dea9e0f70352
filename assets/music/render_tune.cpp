// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <iomanip>
#include <iostream>

#include "platform/midi/fluid_session.h"
#include "platform/midi/offline_renderer.h"
#include "platform/midi/soundfont_lookup.h"
#include "assets/music/wav_writer.h"

namespace mokaru::music {

namespace {

constexpr double LongestPieceSeconds = 600.0;
constexpr double TailSeconds = 2.0;

double decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

}  // namespace

// Renders a MIDI file with the game's own synthesizer set-up into a WAV file,
// to listen to the music and measure its level without a sound device.

int renderTune(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " INPUT.mid OUTPUT.wav\n";
        return 2;
    }
    auto loaded = platform::FluidSession::load(platform::standardSoundfontPaths(), argv[1]);
    if (!loaded.session) {
        std::cerr << *loaded.error << '\n';
        return 1;
    }
    platform::OfflineRenderer renderer(std::move(loaded.session));
    const int rate = renderer.sampleRate();
    std::vector<float> samples;
    const platform::RenderedLevel piece
        = renderer.renderToEnd(static_cast<std::size_t>(LongestPieceSeconds * rate), &samples);
    renderer.renderFrames(static_cast<std::size_t>(TailSeconds * rate), &samples);
    if (auto error = writeWav(argv[2], samples, rate)) {
        std::cerr << *error << '\n';
        return 1;
    }
    std::cout << std::fixed << std::setprecision(2) << "piece " << static_cast<double>(piece.frames) / rate
              << " s, peak " << decibels(piece.peak) << " dBFS, RMS " << decibels(piece.rms()) << " dBFS\n";
    return 0;
}

}  // namespace mokaru::music

int main(int argc, char** argv) { return mokaru::music::renderTune(argc, argv); }
