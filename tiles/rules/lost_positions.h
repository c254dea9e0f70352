#pragma once

// The solver's table of positions known to be lost, keyed by the set of
// removed tiles. Open addressing in one array that starts small (a search
// that ends quickly never touches more) and doubles while under its byte
// limit. Once full, a new position takes the place of an old one: forgetting
// a lost position costs only time, and the table holds only lost positions, so
// no answer ever depends on what it has forgotten.
//
// The empty set marks an empty slot: it is the start of the search, which is
// never looked up again.

#include "tiles/rules/tile_set.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace mokaru::tiles {

template <int Words>
class LostPositions {
public:
    using Key = TileSet<Words>;

    explicit LostPositions(std::size_t byteLimit)
        : capacityLimit_(std::max<std::size_t>(FirstCapacity, byteLimit / sizeof(Key))), slots_(FirstCapacity)
    {
    }

    bool contains(const Key& key) const
    {
        if (key.empty())
            return false;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t probe = 0, at = key.hash() & mask; probe < ProbeLimit; ++probe, at = (at + 1) & mask) {
            if (slots_[at] == key)
                return true;
            if (slots_[at].empty())
                return false;
        }
        return false;
    }

    void insert(const Key& key)
    {
        if (key.empty())
            return;
        if ((used_ + 1) * 2 > slots_.size() && slots_.size() * 2 <= capacityLimit_)
            grow();
        place(key);
    }

    std::size_t bytes() const { return slots_.size() * sizeof(Key); }

private:
    static constexpr std::size_t FirstCapacity = 1024;
    static constexpr std::size_t ProbeLimit = 8;

    void place(const Key& key)
    {
        const std::size_t mask = slots_.size() - 1;
        const std::size_t home = key.hash() & mask;
        for (std::size_t probe = 0, at = home; probe < ProbeLimit; ++probe, at = (at + 1) & mask) {
            if (slots_[at].empty()) {
                slots_[at] = key;
                ++used_;
                return;
            }
            if (slots_[at] == key)
                return;
        }
        slots_[home] = key;
    }

    void grow()
    {
        std::vector<Key> old(slots_.size() * 2);
        old.swap(slots_);
        used_ = 0;
        for (const Key& key : old)
            if (!key.empty())
                place(key);
    }

    std::size_t capacityLimit_;
    std::vector<Key> slots_;
    std::size_t used_ = 0;
};

}  // namespace mokaru::tiles
