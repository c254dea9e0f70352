// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/removal_search.h"

#include "tiles/rules/lost_positions.h"
#include "tiles/rules/tile_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>

namespace mokaru::tiles {

namespace {

struct Pair {
    int first = NoTile;
    int second = NoTile;
    bool operator==(const Pair&) const = default;
};

// Whether the tiles of one kind can go as the two pairs {a, b} and {c, d}.
// Within a pile the upper tile goes first, so neither pair may hold two tiles
// of one pile, and the pairs may not each need to go before the other.
bool pairingPossible(const SolverPosition& position, int a, int b, int c, int d)
{
    const auto& t = position.tiles;
    if (samePile(t[a], t[b]) || samePile(t[c], t[d]))
        return false;
    bool firstBeforeSecond = false;
    bool secondBeforeFirst = false;
    for (const int upper : {a, b})
        for (const int lower : {c, d}) {
            if (!samePile(t[upper], t[lower]))
                continue;
            (t[upper].place.layer > t[lower].place.layer ? firstBeforeSecond : secondBeforeFirst) = true;
        }
    return !(firstBeforeSecond && secondBeforeFirst);
}

template <int Words>
class RemovalSearch {
public:
    RemovalSearch(const SolverPosition& position, const SolverLimits& limits)
        : position_(position), limits_(limits), lost_(limits.tableBytes),
          deadline_(std::chrono::steady_clock::now() + limits.time)
    {
        for (int kind = 1; kind <= KindCount; ++kind) {
            left_[kind] = static_cast<int>(position.tilesOfKind[kind].size());
            for (const int tile : position.tilesOfKind[kind])
                ofKind_[kind].insert(tile);
        }
        tilesLeft_ = static_cast<int>(position.tiles.size());
        for (int tile = 0; tile < tilesLeft_; ++tile)
            if (isFree(tile))
                free_.insert(tile);
        path_.reserve(position.tiles.size() / 2 + 1);
        freeBefore_.reserve(position.tiles.size() / 2 + 1);
        moves_.resize(position.tiles.size() / 2 + 1);  // each depth removes a pair
        asleep_.resize(position.tiles.size() / 2 + 2);
        waiting_.reserve(position.tiles.size() * 4);
    }

    // Tries orders of moves one after another, each with twice the nodes of
    // the last, until one search runs to its end. Every later try starts from
    // the lost positions of the ones before, so no work is wasted, and the
    // orders differ a little at random (from a fixed seed: the same board
    // always gets the same answer in the same number of nodes).
    // The Luby sequence 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...
    static std::uint64_t luby(int i)
    {
        for (int k = 1;; ++k) {
            const int full = (1 << k) - 1;
            if (i == full)
                return std::uint64_t{1} << (k - 1);
            if (i < full)
                return luby(i - (1 << (k - 1)) + 1);
        }
    }

    SearchOutcome run()
    {
        if (anyKindDead())
            return SearchOutcome::Lost;
        for (int attempt = 1;; ++attempt) {
            tryLimit_ = nodes_ + FirstTryNodes * luby(attempt);
            const SearchOutcome outcome = search(0);
            if (outcome != SearchOutcome::GaveUp || gaveUp_)
                return outcome;
            ++tries_;
        }
    }
    std::vector<std::pair<int, int>> pairs() const
    {
        std::vector<std::pair<int, int>> pairs;
        for (const Pair& pair : path_)
            pairs.emplace_back(pair.first, pair.second);
        return pairs;
    }
    std::uint64_t nodes() const { return nodes_; }

private:
    using Tiles = TileSet<Words>;

    bool isRemoved(int tile) const { return tile == NoTile || removed_.contains(tile); }

    bool isFree(int index) const
    {
        const SolverTile& tile = position_.tiles[index];
        return isRemoved(tile.above) && (isRemoved(tile.left) || isRemoved(tile.right));
    }

    // Removing a pair can set free only the tiles under it and its neighbours
    // on its layer, so only those are judged again; the free tiles before the
    // removal are kept to be put back as they were.
    void remove(const Pair& pair)
    {
        const int kind = position_.tiles[pair.first].kind;
        freeBefore_.push_back(free_);
        path_.push_back(pair);
        for (const int index : {pair.first, pair.second}) {
            removed_.insert(index);
            free_.erase(index);
        }
        for (const int index : {pair.first, pair.second}) {
            const SolverTile& tile = position_.tiles[index];
            for (const int neighbour : {tile.below, tile.left, tile.right})
                if (!isRemoved(neighbour) && isFree(neighbour))
                    free_.insert(neighbour);
        }
        left_[kind] -= 2;
        tilesLeft_ -= 2;
    }

    void putBack(std::size_t pathLength)
    {
        while (path_.size() > pathLength) {
            const Pair pair = path_.back();
            path_.pop_back();
            removed_.erase(pair.first);
            removed_.erase(pair.second);
            free_ = freeBefore_.back();
            freeBefore_.pop_back();
            left_[position_.tiles[pair.first].kind] += 2;
            tilesLeft_ += 2;
        }
    }

    bool outOfBudget()
    {
        ++nodes_;
        if (nodes_ >= tryLimit_)
            return true;
        if (nodes_ % 1024 != 0)
            return false;
        if (nodes_ >= limits_.nodes || limits_.stop.stop_requested() || std::chrono::steady_clock::now() >= deadline_)
            gaveUp_ = true;
        return gaveUp_;
    }

    // Removes every kind whose tiles left are all free, and the pairs forced
    // by a free tile that holds nothing, until there are none.
    void removeSafeKinds()
    {
        for (bool removedAny = true; removedAny;) {
            removedAny = false;
            for (int kind = 1; kind <= KindCount; ++kind) {
                if (left_[kind] == 0 || left_[kind] % 2 != 0)
                    continue;
                const Tiles free = free_ & ofKind_[kind];
                if (free == ofKind_[kind].without(removed_)) {
                    int first = NoTile;
                    free.forEach([&](int tile) {
                        if (first == NoTile) {
                            first = tile;
                            return;
                        }
                        remove(Pair{first, tile});
                        first = NoTile;
                    });
                    removedAny = true;
                } else if (left_[kind] == 4 && removeBesideIdleTile(free)) {
                    removedAny = true;
                }
            }
        }
    }

    // A tile holds nothing when no tile left lies under it or beside it on its
    // layer: whether it is there or not changes no other tile's freedom.
    bool holdsNothing(int index) const
    {
        const SolverTile& tile = position_.tiles[index];
        return tile.below == NoTile && isRemoved(tile.left) && isRemoved(tile.right);
    }

    // Of four tiles of a kind left, three free, one of which holds nothing:
    // the other two free ones go at once. Any win pairs that idle tile a with
    // one tile x of the others and the last two y, z together. Taking the two
    // free tiles other than a now and giving a to the blocked one instead, at
    // the turn its pair went in that win, keeps the win: until then every
    // tile is as free as before or freer (a frees nothing, the others go
    // earlier), and a stays free all along.
    bool removeBesideIdleTile(const Tiles& free)
    {
        std::array<int, 4> tiles{};
        int count = 0;
        int idle = NoTile;
        free.forEach([&](int tile) {
            if (count < 4)
                tiles[static_cast<std::size_t>(count)] = tile;
            ++count;
            if (idle == NoTile && holdsNothing(tile))
                idle = tile;
        });
        if (count != 3 || idle == NoTile)
            return false;
        std::array<int, 2> others{};
        int found = 0;
        for (int i = 0; i < 3; ++i)
            if (tiles[static_cast<std::size_t>(i)] != idle)
                others[static_cast<std::size_t>(found++)] = tiles[static_cast<std::size_t>(i)];
        remove(Pair{others[0], others[1]});
        return true;
    }

    bool kindIsDead(int kind) const
    {
        std::array<int, 4> left{};
        int count = 0;
        for (const int tile : position_.tilesOfKind[kind])
            if (!removed_.contains(tile)) {
                if (count == 4)
                    return false;
                left[count++] = tile;
            }
        const auto& t = position_.tiles;
        if (count == 2)
            return samePile(t[left[0]], t[left[1]]);
        if (count != 4)
            return false;
        const auto [a, b, c, d] = left;
        return !pairingPossible(position_, a, b, c, d) && !pairingPossible(position_, a, c, b, d)
            && !pairingPossible(position_, a, d, b, c);
    }

    bool anyKindDead() const
    {
        for (int kind = 1; kind <= KindCount; ++kind)
            if (left_[kind] > 0 && kindIsDead(kind))
                return true;
        return false;
    }

    // Kinds with two tiles left go in one pair each. If every other tile
    // could go alone as soon as it is free, the game would be easier: any
    // win of the board is a win of it. That game needs no search: taking a
    // tile or a last pair never makes another tile less free, so taking
    // whatever can go, until nothing can, clears it whenever it can be
    // cleared. When it leaves a last pair behind, the board is lost.
    bool lastPairsStuck()
    {
        OneBased<Pair, KindCount> lastPair{};
        int lastPairsLeft = lastPairs(lastPair);
        if (lastPairsLeft == 0)
            return false;
        Tiles gone = removed_;
        OneBased<Tiles, KindCount> waitingForPartner{};
        const auto take = [&](int tile) {
            gone.insert(tile);
            const SolverTile& at = position_.tiles[tile];
            for (const int neighbour : {at.below, at.left, at.right})
                if (!isGoneAmong(neighbour, gone))
                    waiting_.push_back(neighbour);
        };
        waiting_.clear();
        free_.forEach([&](int tile) { waiting_.push_back(tile); });
        while (!waiting_.empty() && lastPairsLeft > 0) {
            const int tile = waiting_.back();
            waiting_.pop_back();
            if (gone.contains(tile) || !isFreeAmong(tile, gone))
                continue;
            const int kind = position_.tiles[tile].kind;
            if (left_[kind] == 2) {
                const Pair& pair = lastPair[kind];
                if (!isFreeAmong(pair.first == tile ? pair.second : pair.first, gone))
                    continue;  // looked at again when the other one comes free
                take(pair.first);
                take(pair.second);
                --lastPairsLeft;
                continue;
            }
            if (!hasPartnerAmong(tile, gone)) {
                waitingForPartner[kind].insert(tile);  // looked at again when another of its kind goes
                continue;
            }
            take(tile);
            waitingForPartner[kind].forEach([&](int each) { waiting_.push_back(each); });
            waitingForPartner[kind] = Tiles{};
        }
        return lastPairsLeft > 0;
    }

    // The two tiles left of each kind that has two left; how many such kinds there are.
    int lastPairs(OneBased<Pair, KindCount>& lastPair) const
    {
        int count = 0;
        for (int kind = 1; kind <= KindCount; ++kind) {
            if (left_[kind] != 2)
                continue;
            ++count;
            Pair& pair = lastPair[kind];
            ofKind_[kind].without(removed_).forEach(
                [&pair](int tile) { (pair.first == NoTile ? pair.first : pair.second) = tile; });
        }
        return count;
    }

    static bool isGoneAmong(int tile, const Tiles& gone) { return tile == NoTile || gone.contains(tile); }

    bool isFreeAmong(int tile, const Tiles& gone) const
    {
        const SolverTile& at = position_.tiles[tile];
        return isGoneAmong(at.above, gone) && (isGoneAmong(at.left, gone) || isGoneAmong(at.right, gone));
    }

    // Whether another tile of the kind, not in the tile's pile, is gone or free:
    // one the tile could be taken with.
    bool hasPartnerAmong(int tile, const Tiles& gone) const
    {
        const SolverTile& at = position_.tiles[tile];
        bool partner = false;
        ofKind_[at.kind].without(removed_).forEach([&](int each) {
            partner = partner
                || (each != tile && !samePile(position_.tiles[each], at)
                    && (gone.contains(each) || isFreeAmong(each, gone)));
        });
        return partner;
    }

    // How many tiles the removal of the pair sets free at once: the tiles under
    // it and its neighbours that were held only by it.
    int tilesFreedBy(const Pair& pair)
    {
        removed_.insert(pair.first);
        removed_.insert(pair.second);
        int freed = 0;
        for (const int index : {pair.first, pair.second}) {
            const SolverTile& tile = position_.tiles[index];
            for (const int neighbour : {tile.below, tile.left, tile.right})
                if (!isRemoved(neighbour) && !free_.contains(neighbour) && isFree(neighbour))
                    ++freed;
        }
        removed_.erase(pair.first);
        removed_.erase(pair.second);
        return freed;
    }

    struct Move {
        Pair pair;
        int score = 0;
    };

    // The moves of one depth of the search, in the order to try them; the
    // lists are kept from one node to the next so that no node allocates.
    std::vector<Move>& orderedMoves(std::size_t depth)
    {
        std::vector<Move>& moves = moves_[depth];
        moves.clear();
        const std::vector<Pair>& asleep = asleep_[depth];
        std::vector<int>& free = freeOfKind_;
        for (int kind = 1; kind <= KindCount; ++kind) {
            free.clear();
            (free_ & ofKind_[kind]).forEach([&](int tile) { free.push_back(tile); });
            for (std::size_t i = 0; i < free.size(); ++i)
                for (std::size_t j = i + 1; j < free.size(); ++j) {
                    const Pair pair{free[i], free[j]};
                    if (std::find(asleep.begin(), asleep.end(), pair) != asleep.end())
                        continue;
                    const int depthOfPair
                        = position_.tiles[pair.first].place.layer + position_.tiles[pair.second].place.layer;
                    const int noise = tries_ == 0 ? 0 : static_cast<int>(random_() % 1024);
                    moves.push_back(Move{pair, tilesFreedBy(pair) * 16 + depthOfPair + noise});
                }
        }
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.score > b.score; });
        return moves;
    }

    SearchOutcome search(std::size_t depth)
    {
        if (outOfBudget())
            return SearchOutcome::GaveUp;
        const std::size_t entryLength = path_.size();
        removeSafeKinds();
        if (tilesLeft_ == 0)
            return SearchOutcome::Won;
        if (lost_.contains(removed_) || lastPairsStuck()) {
            putBack(entryLength);
            return SearchOutcome::Lost;
        }
        std::vector<Pair>& asleep = asleep_[depth];
        std::erase_if(
            asleep, [&](const Pair& pair) { return removed_.contains(pair.first) || removed_.contains(pair.second); });
        const std::vector<Move>& moves = orderedMoves(depth);
        for (std::size_t tried = 0; tried < moves.size(); ++tried) {
            const Move& move = moves[tried];
            putToSleep(depth, moves, tried);
            const std::size_t before = path_.size();
            remove(move.pair);
            // Only the kind just taken can have become dead.
            const int kind = position_.tiles[move.pair.first].kind;
            const SearchOutcome outcome = kindIsDead(kind) ? SearchOutcome::Lost : search(depth + 1);
            if (outcome == SearchOutcome::Won)
                return outcome;
            putBack(before);
            if (outcome == SearchOutcome::GaveUp) {
                putBack(entryLength);
                return outcome;
            }
        }
        lost_.insert(removed_);
        putBack(entryLength);
        return SearchOutcome::Lost;
    }

    // The moves the search below the `tried`th move of this node need not
    // take: the moves of this node tried before it, and those asleep here,
    // that share no tile with it. Two removals of pairs without a common tile
    // can be made in either order, so a position reached by such a move
    // comes after the sleeping move too, below a node already found lost:
    // it is lost as well. (A sleeping move whose tiles go on the way, as a
    // safe removal, is woken at the next node.) Every position that goes in
    // the table of lost positions is thus truly lost.
    void putToSleep(std::size_t depth, const std::vector<Move>& moves, std::size_t tried)
    {
        const Pair& move = moves[tried].pair;
        const auto apart = [&](const Pair& other) {
            return other.first != move.first && other.first != move.second && other.second != move.first
                && other.second != move.second;
        };
        std::vector<Pair>& below = asleep_[depth + 1];
        below.clear();
        for (const Pair& pair : asleep_[depth])
            if (apart(pair))
                below.push_back(pair);
        for (std::size_t i = 0; i < tried; ++i)
            if (apart(moves[i].pair))
                below.push_back(moves[i].pair);
    }

    const SolverPosition& position_;
    const SolverLimits& limits_;
    LostPositions<Words> lost_;
    std::chrono::steady_clock::time_point deadline_;
    OneBased<Tiles, KindCount> ofKind_{};
    Tiles removed_;
    Tiles free_;  // free tiles left
    OneBased<int, KindCount> left_{};
    int tilesLeft_ = 0;
    std::vector<Pair> path_;
    std::vector<Tiles> freeBefore_;  // free_ before each removal of path_
    std::vector<std::vector<Move>> moves_;
    std::vector<std::vector<Pair>> asleep_;  // by depth, see putToSleep
    std::vector<int> freeOfKind_;
    std::uint64_t nodes_ = 0;
    bool gaveUp_ = false;
    std::uint64_t tryLimit_ = 0;
    int tries_ = 0;
    std::minstd_rand random_;
    static constexpr std::uint64_t FirstTryNodes = 200;
    std::vector<int> waiting_;  // the tiles still to look at in lastPairsStuck
};

}  // namespace

PositionAnswer searchRemovals(const SolverPosition& position, const SolverLimits& limits)
{
    return runSearch<RemovalSearch>(position, limits);
}

}  // namespace mokaru::tiles
