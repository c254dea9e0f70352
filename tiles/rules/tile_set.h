// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A set of tiles of a position, by their index in the position, as a row of
// bits: the solver's key for a position is the set of tiles removed from it.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace mokaru::tiles {

template <int Words>
struct TileSet {
    std::array<std::uint64_t, Words> bits{};

    bool contains(int tile) const { return (bits[word(tile)] >> bit(tile)) & 1U; }
    void insert(int tile) { bits[word(tile)] |= std::uint64_t{1} << bit(tile); }
    void erase(int tile) { bits[word(tile)] &= ~(std::uint64_t{1} << bit(tile)); }
    bool empty() const { return *this == TileSet{}; }
    int count() const
    {
        int count = 0;
        for (const std::uint64_t word : bits)
            count += std::popcount(word);
        return count;
    }

    // The lowest tile of the set, or -1 when it is empty.
    int first() const
    {
        for (std::size_t w = 0; w < bits.size(); ++w)
            if (bits[w] != 0)
                return static_cast<int>(w * 64) + std::countr_zero(bits[w]);
        return -1;
    }

    // Calls `visit` with each tile of the set, lowest first.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (std::size_t w = 0; w < bits.size(); ++w)
            for (std::uint64_t rest = bits[w]; rest != 0; rest &= rest - 1)
                visit(static_cast<int>(w * 64) + std::countr_zero(rest));
    }

    TileSet operator&(const TileSet& other) const
    {
        TileSet both;
        for (std::size_t w = 0; w < bits.size(); ++w)
            both.bits[w] = bits[w] & other.bits[w];
        return both;
    }
    TileSet& operator|=(const TileSet& other)
    {
        for (std::size_t w = 0; w < bits.size(); ++w)
            bits[w] |= other.bits[w];
        return *this;
    }
    // The tiles of this set that are not in `other`.
    TileSet without(const TileSet& other) const
    {
        TileSet rest;
        for (std::size_t w = 0; w < bits.size(); ++w)
            rest.bits[w] = bits[w] & ~other.bits[w];
        return rest;
    }

    bool operator==(const TileSet& other) const
    {
        std::uint64_t differ = 0;
        for (std::size_t w = 0; w < bits.size(); ++w)
            differ |= bits[w] ^ other.bits[w];
        return differ == 0;
    }

    std::uint64_t hash() const
    {
        std::uint64_t hash = 0;
        for (const std::uint64_t word : bits)
            hash = mix(hash ^ word);
        return hash;
    }

private:
    static std::size_t word(int tile) { return static_cast<std::size_t>(tile) / 64; }
    static unsigned bit(int tile) { return static_cast<unsigned>(tile) % 64; }

    // The finaliser of SplitMix64: every input bit changes half the output bits.
    static std::uint64_t mix(std::uint64_t x)
    {
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9U;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebU;
        return x ^ (x >> 31);
    }
};

}  // namespace mokaru::tiles
