#include "tiles/rules/solver.h"

#include "tiles/rules/lost_positions.h"
#include "tiles/rules/tile_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>

namespace mokaru::tiles {

namespace {

constexpr int NoTile = -1;
constexpr int CellCount = LayerCount * RowCount * ColumnCount;

// One tile of the position, with the tiles whose presence keeps it from
// being free: the one lying on it and its two neighbours on its layer.
struct SolverTile {
    int kind = 0;
    TilePlace place;
    int above = NoTile;
    int below = NoTile;
    int left = NoTile;
    int right = NoTile;
};

struct Position {
    std::vector<SolverTile> tiles;
    OneBased<std::vector<int>, KindCount> tilesOfKind;
    OneBased<OneBased<OneBased<int, ColumnCount>, RowCount>, LayerCount> cellTile{};  // NoTile where empty
};

Position positionOf(const BoardCells& board)
{
    Position position;
    auto& indexAt = position.cellTile;
    for (auto& layer : indexAt)
        for (auto& row : layer)
            row.fill(NoTile);
    for (int layer = 1; layer <= LayerCount; ++layer)
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column) {
                const int kind = board[layer][row][column];
                if (kind == 0)
                    continue;
                indexAt[layer][row][column] = static_cast<int>(position.tiles.size());
                position.tilesOfKind[kind].push_back(static_cast<int>(position.tiles.size()));
                position.tiles.push_back(SolverTile{kind, TilePlace{layer, row, column}});
            }
    for (SolverTile& tile : position.tiles) {
        const auto [layer, row, column] = tile.place;
        if (layer < LayerCount)
            tile.above = indexAt[layer + 1][row][column];
        if (layer > 1)
            tile.below = indexAt[layer - 1][row][column];
        if (column > 1)
            tile.left = indexAt[layer][row][column - 1];
        if (column < ColumnCount)
            tile.right = indexAt[layer][row][column + 1];
    }
    return position;
}

bool samePile(const SolverTile& a, const SolverTile& b)
{
    return a.place.row == b.place.row && a.place.column == b.place.column;
}

struct Pair {
    int first = NoTile;
    int second = NoTile;
};

// Whether the tiles of one kind can go as the two pairs {a, b} and {c, d}.
// Within a pile the upper tile goes first, so neither pair may hold two tiles
// of one pile, and the pairs may not each need to go before the other.
bool pairingPossible(const Position& position, int a, int b, int c, int d)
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

enum class Outcome { Won, Lost, GaveUp };

template <int Words>
class Search {
public:
    Search(const Position& position, const SolverLimits& limits)
        : position_(position), limits_(limits), lost_(limits.tableBytes),
          deadline_(std::chrono::steady_clock::now() + limits.time)
    {
        for (int kind = 1; kind <= KindCount; ++kind)
            left_[kind] = static_cast<int>(position.tilesOfKind[kind].size());
        tilesLeft_ = static_cast<int>(position.tiles.size());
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

    Outcome run()
    {
        for (int attempt = 1;; ++attempt) {
            tryLimit_ = nodes_ + FirstTryNodes * luby(attempt);
            const Outcome outcome = search();
            if (outcome != Outcome::GaveUp || gaveUp_)
                return outcome;
            ++tries_;
        }
    }
    const std::vector<Pair>& path() const { return path_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    using Removed = TileSet<Words>;

    bool isRemoved(int tile) const { return tile == NoTile || removed_.contains(tile); }

    bool isFree(int index) const
    {
        const SolverTile& tile = position_.tiles[index];
        return isRemoved(tile.above) && (isRemoved(tile.left) || isRemoved(tile.right));
    }

    void remove(const Pair& pair)
    {
        const int kind = position_.tiles[pair.first].kind;
        removed_.insert(pair.first);
        removed_.insert(pair.second);
        left_[kind] -= 2;
        tilesLeft_ -= 2;
        path_.push_back(pair);
    }

    void putBack(std::size_t pathLength)
    {
        while (path_.size() > pathLength) {
            const Pair pair = path_.back();
            path_.pop_back();
            removed_.erase(pair.first);
            removed_.erase(pair.second);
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

    // The free tiles that are left, kind by kind: those of kind k are
    // tiles[start[k]] up to tiles[start[k + 1]].
    struct FreeTiles {
        std::array<int, CellCount> tiles{};
        std::array<int, KindCount + 2> start{};
        int count(int kind) const { return start[kind + 1] - start[kind]; }
    };

    void findFree(FreeTiles& free) const
    {
        int found = 0;
        for (int kind = 1; kind <= KindCount; ++kind) {
            free.start[kind] = found;
            for (const int tile : position_.tilesOfKind[kind])
                if (!removed_.contains(tile) && isFree(tile))
                    free.tiles[found++] = tile;
        }
        free.start[KindCount + 1] = found;
    }

    // Removes every kind whose tiles left are all free, until none is.
    void removeSafeKinds()
    {
        FreeTiles free;
        for (bool removedAny = true; removedAny;) {
            removedAny = false;
            findFree(free);
            for (int kind = 1; kind <= KindCount; ++kind) {
                if (left_[kind] == 0 || free.count(kind) != left_[kind] || left_[kind] % 2 != 0)
                    continue;
                for (int i = free.start[kind]; i < free.start[kind + 1]; i += 2)
                    remove(Pair{free.tiles[i], free.tiles[i + 1]});
                removedAny = true;
            }
        }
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

    // A kind with two tiles left goes in one pair, and some pairs must go
    // before others: a tile lying on another in its pile goes first, and on its
    // layer's row a tile is reached only when every tile on one side of it is
    // gone (when its match lies on the same stretch, the tiles beyond both
    // must go first, the tiles between them after). When these links between
    // such kinds close a circle, none of its kinds can ever go.
    bool lastPairsBlockEachOther() const
    {
        KindLinks links;
        for (int kind = 1; kind <= KindCount; ++kind)
            if (left_[kind] == 2)
                links.lastPair |= bitOf(kind);
        if (links.lastPair == 0)
            return false;
        linkPiles(links);
        linkRows(links, false);
        if (links.closeAndFindCircle())
            return true;
        linkRows(links, true);
        return links.closeAndFindCircle();
    }

    struct KindLinks {
        std::uint32_t lastPair = 0;                        // kinds with two tiles left
        std::array<std::uint32_t, KindCount + 1> after{};  // kinds that must go after kind k

        void link(int first, int then) { after[first] |= bitOf(then); }

        // Closes the links over every chain; a kind after itself is a circle.
        bool closeAndFindCircle()
        {
            for (bool grew = true; grew;) {
                grew = false;
                for (int kind = 1; kind <= KindCount; ++kind) {
                    std::uint32_t reach = after[kind];
                    for (std::uint32_t rest = after[kind]; rest != 0; rest &= rest - 1)
                        reach |= after[std::countr_zero(rest)];
                    if (reach != after[kind]) {
                        after[kind] = reach;
                        grew = true;
                    }
                }
            }
            for (int kind = 1; kind <= KindCount; ++kind)
                if (after[kind] & bitOf(kind))
                    return true;
            return false;
        }
    };

    static std::uint32_t bitOf(int kind) { return std::uint32_t{1} << kind; }

    bool isLastPair(const KindLinks& links, int tile) const
    {
        return (links.lastPair & bitOf(position_.tiles[tile].kind)) != 0;
    }

    void linkPiles(KindLinks& links) const
    {
        for (int kind = 1; kind <= KindCount; ++kind) {
            if (left_[kind] != 2)
                continue;
            for (const int tile : position_.tilesOfKind[kind]) {
                if (removed_.contains(tile))
                    continue;
                for (int under = position_.tiles[tile].below; under != NoTile; under = position_.tiles[under].below)
                    if (isLastPair(links, under))
                        links.link(kind, position_.tiles[under].kind);
            }
        }
    }

    // The stretches of tiles left side by side on one layer's row. The first
    // pass links matches on one stretch; the second, once the links are
    // closed, a tile whose one side holds a kind that must go after it: the
    // other side must then go before it.
    void linkRows(KindLinks& links, bool throughSides) const
    {
        std::array<int, ColumnCount> stretch{};
        for (int layer = 1; layer <= LayerCount; ++layer)
            for (int row = 1; row <= RowCount; ++row) {
                int length = 0;
                for (int column = 1; column <= ColumnCount + 1; ++column) {
                    const int tile = column <= ColumnCount ? position_.cellTile[layer][row][column] : NoTile;
                    if (tile != NoTile && !removed_.contains(tile)) {
                        stretch[length++] = tile;
                        continue;
                    }
                    if (length > 2)
                        linkStretch(links, stretch, length, throughSides);
                    length = 0;
                }
            }
    }

    void linkStretch(KindLinks& links, const std::array<int, ColumnCount>& stretch, int length, bool throughSides) const
    {
        for (int at = 1; at + 1 < length; ++at) {
            if (!isLastPair(links, stretch[at]))
                continue;
            const int kind = position_.tiles[stretch[at]].kind;
            std::uint32_t leftKinds = 0;
            std::uint32_t rightKinds = 0;
            for (int i = 0; i < length; ++i)
                if (i != at && isLastPair(links, stretch[i]))
                    (i < at ? leftKinds : rightKinds) |= bitOf(position_.tiles[stretch[i]].kind);
            const bool matchLeft = (leftKinds & bitOf(kind)) != 0;
            const bool matchRight = (rightKinds & bitOf(kind)) != 0;
            if (!throughSides) {
                if (matchRight)
                    linkMatchesOnOneStretch(links, stretch, length, at);
                continue;
            }
            if (matchLeft || matchRight)
                continue;
            const std::uint32_t later = links.after[kind];
            if (leftKinds & later)
                linkAllBefore(links, rightKinds, kind);
            if (rightKinds & later)
                linkAllBefore(links, leftKinds, kind);
        }
    }

    void linkMatchesOnOneStretch(KindLinks& links, const std::array<int, ColumnCount>& stretch, int length,
                                 int first) const
    {
        const int kind = position_.tiles[stretch[first]].kind;
        int second = first + 1;
        while (position_.tiles[stretch[second]].kind != kind)
            ++second;
        for (int i = 0; i < length; ++i) {
            if (i == first || i == second || !isLastPair(links, stretch[i]))
                continue;
            const int other = position_.tiles[stretch[i]].kind;
            if (i > first && i < second)
                links.link(kind, other);
            else
                links.link(other, kind);
        }
    }

    static void linkAllBefore(KindLinks& links, std::uint32_t kinds, int kind)
    {
        for (; kinds != 0; kinds &= kinds - 1)
            links.link(std::countr_zero(kinds), kind);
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
                if (neighbour != NoTile && !removed_.contains(neighbour) && isFree(neighbour))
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

    std::vector<Move> orderedMoves()
    {
        FreeTiles free;
        findFree(free);
        std::vector<Move> moves;
        for (int kind = 1; kind <= KindCount; ++kind)
            for (int i = free.start[kind]; i < free.start[kind + 1]; ++i)
                for (int j = i + 1; j < free.start[kind + 1]; ++j) {
                    const Pair pair{free.tiles[i], free.tiles[j]};
                    const int depth
                        = position_.tiles[pair.first].place.layer + position_.tiles[pair.second].place.layer;
                    const int noise = tries_ == 0 ? 0 : static_cast<int>(random_() % 1024);
                    moves.push_back(Move{pair, tilesFreedBy(pair) * 16 + depth + noise});
                }
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.score > b.score; });
        return moves;
    }

    Outcome search()
    {
        if (outOfBudget())
            return Outcome::GaveUp;
        const std::size_t entryLength = path_.size();
        removeSafeKinds();
        if (tilesLeft_ == 0)
            return Outcome::Won;
        if (lost_.contains(removed_) || anyKindDead() || lastPairsBlockEachOther()) {
            putBack(entryLength);
            return Outcome::Lost;
        }
        for (const Move& move : orderedMoves()) {
            const std::size_t before = path_.size();
            remove(move.pair);
            const Outcome outcome = search();
            if (outcome == Outcome::Won)
                return outcome;
            putBack(before);
            if (outcome == Outcome::GaveUp) {
                putBack(entryLength);
                return outcome;
            }
        }
        lost_.insert(removed_);
        putBack(entryLength);
        return Outcome::Lost;
    }

    const Position& position_;
    const SolverLimits& limits_;
    LostPositions<Words> lost_;
    std::chrono::steady_clock::time_point deadline_;
    Removed removed_;
    OneBased<int, KindCount> left_{};
    int tilesLeft_ = 0;
    std::vector<Pair> path_;
    std::uint64_t nodes_ = 0;
    bool gaveUp_ = false;
    std::uint64_t tryLimit_ = 0;
    int tries_ = 0;
    std::minstd_rand random_;
    static constexpr std::uint64_t FirstTryNodes = 200;
};

template <int Words>
SolverAnswer solveWith(const Position& position, const SolverLimits& limits)
{
    Search<Words> search(position, limits);
    const Outcome outcome = search.run();
    SolverAnswer answer;
    answer.nodes = search.nodes();
    if (outcome == Outcome::GaveUp)
        return answer;
    answer.verdict = outcome == Outcome::Won ? Verdict::Winnable : Verdict::NotWinnable;
    if (outcome == Outcome::Won)
        for (const Pair& pair : search.path()) {
            const SolverTile& first = position.tiles[pair.first];
            answer.pairs.push_back(RemovedPair{first.kind, first.place, position.tiles[pair.second].place});
        }
    return answer;
}

}  // namespace

SolverAnswer solveBoard(const BoardCells& board, const SolverLimits& limits)
{
    const Position position = positionOf(board);
    if (position.tiles.size() <= 128)
        return solveWith<2>(position, limits);
    static_assert(CellCount <= 5 * 64);
    return solveWith<5>(position, limits);
}

}  // namespace mokaru::tiles
