// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/offline_renderer.h"

#include <algorithm>
#include <cmath>

namespace mokaru::platform {

namespace {

// Pulls audio out of a FluidSession block by block and measures its loudness on the way. Both
// render loops go through renderBlock, which has the synthesizer fill the two channel buffers,
// adds the samples to a RenderedLevel and, when asked, appends them to the caller's vector. The
// buffers hold BlockFrames samples each, so no block may be longer.
constexpr std::size_t BlockFrames = 1024;

}  // namespace

double RenderedLevel::rms() const
{
    // Each frame adds two samples to the sum, hence the 2: one frame of 0.6 and 0.8 sums to 1.0
    // and gives the root of 0.5, about 0.71.
    return frames == 0 ? 0.0 : std::sqrt(sumOfSquares / (2.0 * static_cast<double>(frames)));
}

OfflineRenderer::OfflineRenderer(std::unique_ptr<FluidSession> session)
    : session_(std::move(session)), left_(BlockFrames), right_(BlockFrames)
{
}

void OfflineRenderer::renderBlock(std::size_t frames, RenderedLevel& level, std::vector<float>* interleaved)
{
    session_->library().synthWriteFloat(session_->synth(), static_cast<int>(frames), left_.data(), 0, 1, right_.data(),
                                        0, 1);
    for (std::size_t i = 0; i < frames; ++i) {
        for (float sample : {left_[i], right_[i]}) {
            level.peak = std::max(level.peak, std::abs(sample));
            level.sumOfSquares += static_cast<double>(sample) * sample;
            if (interleaved)
                interleaved->push_back(sample);
        }
    }
    level.frames += frames;
}

RenderedLevel OfflineRenderer::renderFrames(std::size_t frames, std::vector<float>* interleaved)
{
    RenderedLevel level;
    // 2500 frames are rendered as 1024, 1024 and 452.
    while (level.frames < frames)
        renderBlock(std::min(BlockFrames, frames - level.frames), level, interleaved);
    return level;
}

RenderedLevel OfflineRenderer::renderToEnd(std::size_t maxFrames, std::vector<float>* interleaved)
{
    RenderedLevel level;
    session_->play();
    // The status is read between blocks, so the last block may run on past the end of the piece.
    while (session_->isPlaying() && level.frames < maxFrames)
        renderBlock(std::min(BlockFrames, maxFrames - level.frames), level, interleaved);
    return level;
}

}  // namespace mokaru::platform
