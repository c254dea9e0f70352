// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "platform/midi/fluidsynth_library.h"
#include "platform/midi/soundfont_subset.h"

namespace mokaru::platform {

// FluidSynth opens a soundfont by name, at loading and again whenever a
// program change needs samples, possibly on the audio thread. A subset is
// published under a name of its own for as long as this object lives, which
// must be as long as the synthesizer that loaded it.
class PublishedSubset {
public:
    explicit PublishedSubset(std::shared_ptr<const SoundfontSubset> subset);
    ~PublishedSubset();
    PublishedSubset(const PublishedSubset&) = delete;
    PublishedSubset& operator=(const PublishedSubset&) = delete;

    // The name to give fluid_synth_sfload.
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Adds to the synthesizer a soundfont loader that opens published subsets;
// FluidSynth tries it first and its own loader after it. False when
// FluidSynth refuses it.
bool addSubsetLoader(const FluidSynthLibrary& library, fluid_settings_t* settings, fluid_synth_t* synth);

}  // namespace mokaru::platform
