// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/midi/fluid_session.h"

namespace mokaru::platform {

// Loudness of rendered audio, both channels together, in full scale (1.0).
struct RenderedLevel {
    std::size_t frames = 0;
    float peak = 0.0F;
    double sumOfSquares = 0.0;

    double rms() const;
};

// Renders a loaded piece without a sound device. FluidSynth's player takes
// its time from the samples rendered, so the piece advances exactly as fast
// as this renderer asks for audio.
class OfflineRenderer {
public:
    explicit OfflineRenderer(std::unique_ptr<FluidSession> session);

    FluidSession& session() { return *session_; }
    int sampleRate() const { return session_->sampleRate(); }

    // Renders exactly this many frames, whatever the player is doing.
    RenderedLevel renderFrames(std::size_t frames, std::vector<float>* interleaved = nullptr);
    // Plays the piece from where it stands and renders until it ends by itself,
    // or until maxFrames as a guard against a piece that never ends.
    RenderedLevel renderToEnd(std::size_t maxFrames, std::vector<float>* interleaved = nullptr);

private:
    void renderBlock(std::size_t frames, RenderedLevel& level, std::vector<float>* interleaved);

    std::unique_ptr<FluidSession> session_;
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace mokaru::platform
