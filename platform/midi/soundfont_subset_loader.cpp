// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/soundfont_subset_loader.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace mokaru::platform {

namespace {

// Lets FluidSynth load a soundfont view that exists only in memory as if it were a file. A
// PublishedSubset enters its view in a table under a unique name, and the open callback looks that
// name up, opens the real file and returns an OpenSubset as the handle for the other callbacks.
// The mutex guards the table and the counter; each handle has a stream and position of its own. A
// view must be published before its name is loaded.
std::mutex publishedMutex;
std::map<std::string, std::shared_ptr<const SoundfontSubset>> published;
unsigned long long nextNumber = 0;

// An open subset: the view, the file under it and the reading position.
struct OpenSubset {
    // Shared ownership keeps the view alive for a handle still open when its name is withdrawn.
    std::shared_ptr<const SoundfontSubset> subset;
    std::FILE* stream = nullptr;
    std::uint64_t position = 0;
};

void* openSubset(const char* name)
{
    std::shared_ptr<const SoundfontSubset> subset;
    {
        // Held only for the lookup, so opening the file does not keep other threads waiting.
        const std::lock_guard lock(publishedMutex);
        const auto found = published.find(name);
        if (found == published.end())
            return nullptr;
        subset = found->second;
    }
    std::FILE* stream = std::fopen(subset->file().c_str(), "rbe");
    if (stream == nullptr)
        return nullptr;
    return new OpenSubset{std::move(subset), stream, 0};
}

int readSubset(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* open = static_cast<OpenSubset*>(handle);
    // A negative count must be caught before the cast turns it into a huge one. The position moves
    // only after a complete read.
    if (count < 0
        || !open->subset->read(open->stream, open->position, static_cast<unsigned char*>(buffer),
                               static_cast<std::uint64_t>(count)))
        return FLUID_FAILED;
    open->position += static_cast<std::uint64_t>(count);
    return FLUID_OK;
}

int seekSubset(void* handle, fluid_long_long_t offset, int origin)
{
    auto* open = static_cast<OpenSubset*>(handle);
    fluid_long_long_t base = 0;
    if (origin == SEEK_CUR)
        base = static_cast<fluid_long_long_t>(open->position);
    else if (origin == SEEK_END)
        base = static_cast<fluid_long_long_t>(open->subset->size());
    else if (origin != SEEK_SET)
        return FLUID_FAILED;
    const fluid_long_long_t target = base + offset;
    // The end itself is a valid position. In a view of 1220 bytes, -8 from the end gives 1212.
    if (target < 0 || static_cast<std::uint64_t>(target) > open->subset->size())
        return FLUID_FAILED;
    open->position = static_cast<std::uint64_t>(target);
    return FLUID_OK;
}

fluid_long_long_t tellSubset(void* handle)
{
    return static_cast<fluid_long_long_t>(static_cast<OpenSubset*>(handle)->position);
}

int closeSubset(void* handle)
{
    auto* open = static_cast<OpenSubset*>(handle);
    std::fclose(open->stream);
    delete open;
    return FLUID_OK;
}

}  // namespace

// The name cannot be mistaken for a file: FluidSynth's own loader, tried
// after ours, fails on it rather than reading something else.
PublishedSubset::PublishedSubset(std::shared_ptr<const SoundfontSubset> subset)
{
    const std::lock_guard lock(publishedMutex);
    // The number tells apart two subsets of the same file. The name is built before the pointer is
    // moved away.
    name_ = subset->file().string() + "\n(presets of the piece " + std::to_string(nextNumber++) + ")";
    published.emplace(name_, std::move(subset));
}

PublishedSubset::~PublishedSubset()
{
    const std::lock_guard lock(publishedMutex);
    published.erase(name_);
}

bool addSubsetLoader(const FluidSynthLibrary& library, fluid_settings_t* settings, fluid_synth_t* synth)
{
    fluid_sfloader_t* loader = library.newDefaultSfloader(settings);
    if (loader == nullptr)
        return false;
    // The callbacks are in place before the synthesizer gets the loader.
    library.sfloaderSetCallbacks(loader, openSubset, readSubset, seekSubset, tellSubset, closeSubset);
    library.synthAddSfloader(synth, loader);
    return true;
}

}  // namespace mokaru::platform
