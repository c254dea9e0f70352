// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/pairing_search.h"

#include "tiles/rules/tile_set.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace mokaru::tiles {

namespace {

template <int Words>
class PairingSearch {
public:
    using Tiles = TileSet<Words>;
    using Domains = OneBased<Tiles, KindCount>;  // by kind: the partners its lowest open tile may still take

    PairingSearch(const SolverPosition& position, const SolverLimits& limits)
        : position_(position), limits_(limits), deadline_(std::chrono::steady_clock::now() + limits.time),
          partner_(position.tiles.size(), NoTile), allowed_(position.tiles.size()), step_(position.tiles.size(), 0)
    {
        const Tiles none;
        for (int tile = 0; tile < tileCount(); ++tile)
            if (isFreeAmong(tile, none))
                startFree_.push_back(tile);
        for (int kind = 1; kind <= KindCount; ++kind)
            for (const int tile : position.tilesOfKind[kind]) {
                open_[kind].insert(tile);
                ++openCount_[kind];
            }
        work_.reserve(position.tiles.size() * 4);
        conflicts_.fill(1);
    }

    SearchOutcome run()
    {
        pairSafeKinds();
        for (int kind = 1; kind <= KindCount; ++kind)
            if (openCount_[kind] == 2 && !fixLowestTwo(kind))
                return SearchOutcome::Lost;
        Domains domains{};
        for (int kind = 1; kind <= KindCount; ++kind)
            domains[kind] = fullDomain(kind);
        domains_.assign(position_.tiles.size() / 2 + 2, Domains{});
        domains_[0] = domains;
        return search(0);
    }

    const std::vector<std::pair<int, int>>& pairs() const { return taken_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    int tileCount() const { return static_cast<int>(position_.tiles.size()); }
    const SolverTile& tile(int index) const { return position_.tiles[static_cast<std::size_t>(index)]; }

    static bool isGoneAmong(int index, const Tiles& gone) { return index == NoTile || gone.contains(index); }

    bool isFreeAmong(int index, const Tiles& gone) const
    {
        const SolverTile& at = tile(index);
        return isGoneAmong(at.above, gone) && (isGoneAmong(at.left, gone) || isGoneAmong(at.right, gone));
    }

    // Kinds whose tiles are all free at the start pair up as they come: any
    // win can take them first. Taking them may free whole kinds in turn.
    void pairSafeKinds()
    {
        Tiles gone;
        for (bool pairedAny = true; pairedAny;) {
            pairedAny = false;
            for (int kind = 1; kind <= KindCount; ++kind) {
                if (openCount_[kind] == 0 || openCount_[kind] % 2 != 0)
                    continue;
                bool allFree = true;
                open_[kind].forEach([&](int each) { allFree = allFree && isFreeAmong(each, gone); });
                if (!allFree)
                    continue;
                while (openCount_[kind] > 0 && fixLowestTwo(kind)) {}
                for (const int each : position_.tilesOfKind[kind])
                    gone.insert(each);
                pairedAny = true;
            }
        }
    }

    // The partners the lowest open tile of the kind could take.
    Tiles fullDomain(int kind) const
    {
        Tiles domain;
        if (openCount_[kind] < 2)
            return domain;
        const int first = open_[kind].first();
        open_[kind].forEach([&](int each) {
            if (each != first && !samePile(tile(each), tile(first)))
                domain.insert(each);
        });
        return domain;
    }

    void fix(int first, int second)
    {
        partner_[static_cast<std::size_t>(first)] = second;
        partner_[static_cast<std::size_t>(second)] = first;
        const int kind = tile(first).kind;
        open_[kind].erase(first);
        open_[kind].erase(second);
        openCount_[kind] -= 2;
        trail_.push_back(first);
    }

    void undoTo(std::size_t trailLength)
    {
        while (trail_.size() > trailLength) {
            const int first = trail_.back();
            trail_.pop_back();
            const auto firstAt = static_cast<std::size_t>(first);
            const int second = partner_[firstAt];
            partner_[firstAt] = NoTile;
            partner_[static_cast<std::size_t>(second)] = NoTile;
            const int kind = tile(first).kind;
            open_[kind].insert(first);
            open_[kind].insert(second);
            openCount_[kind] += 2;
        }
    }

    // Pairs the lowest open tile of the kind with `partner`; when two open
    // tiles are left after that, they pair with each other. False when that
    // last pair lies in one pile.
    bool choose(int kind, int partner)
    {
        fix(open_[kind].first(), partner);
        return openCount_[kind] != 2 || fixLowestTwo(kind);
    }

    // Pairs the two lowest open tiles of the kind; false when they lie in one pile.
    bool fixLowestTwo(int kind)
    {
        Tiles rest = open_[kind];
        const int first = rest.first();
        rest.erase(first);
        const int second = rest.first();
        if (samePile(tile(first), tile(second)))
            return false;
        fix(first, second);
        return true;
    }

    // Of a kind with four open tiles, the two that pair up when `first`
    // takes `partner`.
    std::array<int, 2> otherTwo(int kind, int first, int partner) const
    {
        std::array<int, 2> rest{};
        int found = 0;
        open_[kind].forEach([&](int each) {
            if (each != first && each != partner)
                rest[static_cast<std::size_t>(found++)] = each;
        });
        return rest;
    }

    // The tiles each open tile may still pair with: of a kind of four tiles
    // none of which is chosen yet, those of the pairings left in `domains`;
    // of any other, every open tile of its kind.
    void findAllowedPartners(const Domains& domains)
    {
        for (int kind = 1; kind <= KindCount; ++kind) {
            if (openCount_[kind] == 0)
                continue;
            const bool choiceOfThree = openCount_[kind] == 4 && position_.tilesOfKind[kind].size() == 4;
            if (!choiceOfThree) {
                open_[kind].forEach([&](int each) {
                    Tiles& allowed = allowed_[static_cast<std::size_t>(each)];
                    allowed = open_[kind];
                    allowed.erase(each);
                });
                continue;
            }
            const int first = open_[kind].first();
            open_[kind].forEach([&](int each) { allowed_[static_cast<std::size_t>(each)] = Tiles{}; });
            domains[kind].forEach([&](int partner) {
                const std::array<int, 2> rest = otherTwo(kind, first, partner);
                allowed_[static_cast<std::size_t>(first)].insert(partner);
                allowed_[static_cast<std::size_t>(partner)].insert(first);
                allowed_[static_cast<std::size_t>(rest[0])].insert(rest[1]);
                allowed_[static_cast<std::size_t>(rest[1])].insert(rest[0]);
            });
        }
    }

    // Whether a tile the open tile may pair with, not in its pile, is free or
    // gone (a tile that went was free, and nothing covers it again).
    bool partnerAvailable(int index, const Tiles& gone) const
    {
        const SolverTile& at = tile(index);
        bool available = false;
        allowed_[static_cast<std::size_t>(index)].forEach(
            [&](int each) { available = available || (!samePile(tile(each), at) && isFreeAmong(each, gone)); });
        return available;
    }

    // Plays the easier game: chosen pairs go together once both are free,
    // open tiles alone once free with a partner at hand. Whether it clears
    // the board; `step_` gets the turn each tile went, and with `record`
    // `taken_` the chosen pairs in the order they went.
    bool clearsEasierGame(bool record, const Domains& domains)
    {
        ++nodes_;
        findAllowedPartners(domains);
        Tiles gone;
        OneBased<Tiles, KindCount> waiting{};
        int goneCount = 0;
        int turn = 0;
        work_.assign(startFree_.begin(), startFree_.end());
        if (record)
            taken_.clear();
        const auto take = [&](int index) {
            gone.insert(index);
            ++goneCount;
            step_[static_cast<std::size_t>(index)] = turn;
            const SolverTile& at = tile(index);
            for (const int neighbour : {at.below, at.left, at.right})
                if (!isGoneAmong(neighbour, gone))
                    work_.push_back(neighbour);
        };
        while (!work_.empty()) {
            const int index = work_.back();
            work_.pop_back();
            if (gone.contains(index) || !isFreeAmong(index, gone))
                continue;
            const int partner = partner_[static_cast<std::size_t>(index)];
            if (partner != NoTile) {
                if (!isFreeAmong(partner, gone))
                    continue;  // looked at again when the partner comes free
                ++turn;
                take(index);
                take(partner);
                if (record)
                    taken_.emplace_back(index, partner);
                continue;
            }
            const int kind = tile(index).kind;
            if (!partnerAvailable(index, gone)) {
                waiting[kind].insert(index);  // looked at again when another of its kind goes
                continue;
            }
            ++turn;
            take(index);
            waiting[kind].forEach([&](int each) { work_.push_back(each); });
            waiting[kind] = Tiles{};
        }
        return goneCount == tileCount();
    }

    // The clock and the stop token are read every 64 games, from the first on.
    bool outOfBudget()
    {
        if (gaveUp_)
            return true;
        if (nodes_ >= limits_.nodes)
            gaveUp_ = true;
        else if (nodes_ >= nextCheck_) {
            nextCheck_ = nodes_ + 64;
            gaveUp_ = limits_.stop.stop_requested() || std::chrono::steady_clock::now() >= deadline_;
        }
        return gaveUp_;
    }

    // Drops from each open kind the pairings the easier game cannot clear,
    // and takes those left alone, until nothing changes. False when a kind
    // has none left.
    bool narrow(Domains& domains)
    {
        for (bool changed = true; changed;) {
            changed = false;
            for (int kind = 1; kind <= KindCount; ++kind) {
                if (openCount_[kind] == 0)
                    continue;
                Tiles& domain = domains[kind];
                domain.forEach([&](int partner) {
                    const std::size_t trailLength = trail_.size();
                    const bool cleared = choose(kind, partner) && clearsEasierGame(false, domains);
                    undoTo(trailLength);
                    if (!cleared)
                        domain.erase(partner);
                });
                const int left = domain.count();
                if (left == 0) {
                    ++conflicts_[kind];
                    return false;
                }
                if (left == 1) {
                    if (!choose(kind, domain.first()))
                        return false;
                    domain = fullDomain(kind);
                    changed = true;
                }
            }
            if (outOfBudget())
                return true;
        }
        return true;
    }

    // The partners of the kind's lowest open tile, those the easier game took
    // closest to it first (and, with four open, the other two closest too).
    std::vector<int> orderedPartners(int kind, const Tiles& domain) const
    {
        const int first = open_[kind].first();
        const auto turnOf = [&](int index) { return step_[static_cast<std::size_t>(index)]; };
        std::vector<std::pair<int, int>> scored;
        domain.forEach([&](int partner) {
            int distance = std::abs(turnOf(first) - turnOf(partner));
            if (openCount_[kind] == 4) {
                const std::array<int, 2> rest = otherTwo(kind, first, partner);
                distance += std::abs(turnOf(rest[0]) - turnOf(rest[1]));
            }
            scored.emplace_back(distance, partner);
        });
        std::sort(scored.begin(), scored.end());
        std::vector<int> partners;
        partners.reserve(scored.size());
        for (const auto& [distance, partner] : scored)
            partners.push_back(partner);
        return partners;
    }

    // The open kind with the fewest pairings left for the conflicts it was
    // in, of those the one whose last tile the easier game took latest (its
    // tiles lie deepest); none when all are chosen.
    int kindToChoose(const Domains& domains) const
    {
        int best = 0;
        std::int64_t bestCount = 0;
        std::int64_t bestConflicts = 1;
        int bestLastTurn = 0;
        for (int kind = 1; kind <= KindCount; ++kind) {
            if (openCount_[kind] == 0)
                continue;
            const std::int64_t count = domains[kind].count();
            const std::int64_t conflicts = conflicts_[kind];
            int lastTurn = 0;
            open_[kind].forEach(
                [&](int each) { lastTurn = std::max(lastTurn, step_[static_cast<std::size_t>(each)]); });
            // count / conflicts against bestCount / bestConflicts, without rounding
            const std::int64_t fewer = bestCount * conflicts - count * bestConflicts;
            if (best == 0 || fewer > 0 || (fewer == 0 && lastTurn > bestLastTurn)) {
                best = kind;
                bestCount = count;
                bestConflicts = conflicts;
                bestLastTurn = lastTurn;
            }
        }
        return best;
    }

    SearchOutcome search(std::size_t depth)
    {
        if (outOfBudget())
            return SearchOutcome::GaveUp;
        const std::size_t trailLength = trail_.size();
        Domains& domains = domains_[depth];
        if (!clearsEasierGame(false, domains) || !narrow(domains)) {
            undoTo(trailLength);
            return SearchOutcome::Lost;
        }
        if (gaveUp_)
            return SearchOutcome::GaveUp;
        clearsEasierGame(false, domains);  // the turns of the narrowed game order the choices
        const int kind = kindToChoose(domains);
        if (kind == 0) {
            if (clearsEasierGame(true, domains))
                return SearchOutcome::Won;
            undoTo(trailLength);
            return SearchOutcome::Lost;
        }
        for (const int partner : orderedPartners(kind, domains[kind])) {
            const std::size_t before = trail_.size();
            if (choose(kind, partner)) {
                Domains& next = domains_[depth + 1];
                next = domains;
                next[kind] = fullDomain(kind);
                const SearchOutcome outcome = search(depth + 1);
                if (outcome == SearchOutcome::Won)
                    return outcome;
                if (outcome == SearchOutcome::GaveUp) {
                    undoTo(trailLength);
                    return outcome;
                }
            }
            undoTo(before);
            domains[kind].erase(partner);
        }
        undoTo(trailLength);
        return SearchOutcome::Lost;
    }

    const SolverPosition& position_;
    const SolverLimits& limits_;
    std::chrono::steady_clock::time_point deadline_;
    std::vector<int> partner_;  // by tile: its chosen partner, NoTile while open
    OneBased<Tiles, KindCount> open_{};
    OneBased<int, KindCount> openCount_{};
    std::vector<int> trail_;        // the first tile of each chosen pair, in the order chosen
    std::vector<Domains> domains_;  // by depth
    std::vector<Tiles> allowed_;    // by tile, see findAllowedPartners
    std::vector<int> startFree_;
    std::vector<int> work_;
    std::vector<int> step_;
    std::vector<std::pair<int, int>> taken_;
    OneBased<int, KindCount> conflicts_{};  // by kind: one more than the times its pairings ran out
    std::uint64_t nodes_ = 0;
    std::uint64_t nextCheck_ = 0;
    bool gaveUp_ = false;
};

}  // namespace

PositionAnswer searchPairings(const SolverPosition& position, const SolverLimits& limits)
{
    return runSearch<PairingSearch>(position, limits);
}

}  // namespace mokaru::tiles
