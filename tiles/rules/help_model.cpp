// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/help_model.h"

#include "tiles/rules/deal_number.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/selection.h"
#include "tiles/rules/tile_kind_names.h"
#include "tiles/rules/winnable_deal.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace mokaru::tiles {

namespace {

// Most layouts give a winnable deal within a few tries.
constexpr int WinnableDealTries = 100;

Sentence spokenPlace(const TilePlace& tile)
{
    return said(MOKARU_TEXT("MokaruTiles", "row %1, column %2, layer %3"),
                {plainNumber(tile.row), plainNumber(tile.column), plainNumber(tile.layer)});
}

Sentence kindName(int kind) { return said(tileKindName(kind).data()); }

// Which pair an undo or a redo moved: "fan at row 3, column 7, layer 2 and at row 5, column 1, layer 1".
Sentence spokenPair(const RemovedPair& pair)
{
    return said(MOKARU_TEXT("MokaruTiles", "%1 at %2 and at %3"),
                {kindName(pair.kind), spokenPlace(pair.first), spokenPlace(pair.second)});
}

// The marked pair and the spoken sentence are made from the same pair, so a player who listens
// gets the same hint as one who looks.
void showPair(const HintPair& pair, HelpOutcome& outcome)
{
    outcome.mark = HelpMark::Pair;
    outcome.pair = pair;
    outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "Hint: %1 at %2 and at %3."),
                          {kindName(pair.kind), spokenPlace(pair.first), spokenPlace(pair.second)});
}

// With `spoken` false, outcome.spoken is left as it was and the text is only shown.
void showNotice(Sentence text, int milliseconds, HelpOutcome& outcome, bool spoken = true)
{
    outcome.mark = HelpMark::Notice;
    outcome.noticeMilliseconds = milliseconds;
    // Copied before the text is moved into the notice below, which would leave nothing reliable to
    // copy.
    if (spoken)
        outcome.spoken = text;
    outcome.notice = std::move(text);
}

// Sets no duration and no spoken text: the notice covers the wait for a search, and endDealing
// clears it when the answer arrives.
void showLastingNotice(Sentence text, HelpOutcome& outcome)
{
    outcome.mark = HelpMark::LastingNotice;
    outcome.notice = std::move(text);
}

// Two pairs are the same whichever tile was chosen first. Kinds need no comparison, since on one
// board the places settle them.
bool samePair(const RemovedPair& a, const RemovedPair& b)
{
    return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
}

// A board over is neither dealt again, reshuffled nor replayed while it has a move.
bool lost(const GameState& game) { return game.TilesLeft != 0 && !findHint(game); }

// Works on its own copy of the board. Kind 0 takes the pair away, the pair's own kind puts it
// back.
BoardCells withPair(BoardCells board, const RemovedPair& pair, TileKind kind)
{
    for (const TilePlace& tile : {pair.first, pair.second})
        board[tile.layer][tile.row][tile.column] = kind;
    return board;
}

}  // namespace

// Uses only its arguments and no state of the model. The question travels back inside the result,
// because searchDone must know what was asked to make sense of the answer.
HelpSearchResult runHelpSearch(const HelpSearch& search, std::stop_token stop, const BoardJudge& judge)
{
    HelpSearchResult result{search, {}, {}, {}, {}};
    SolverLimits limits;
    limits.stop = stop;
    switch (search.kind) {
    case HelpSearch::Kind::Judgement:
        result.judgement = judge(search.board, search.removed, search.findLosingPairs, std::move(stop));
        break;
    case HelpSearch::Kind::WinnableDeal:
        // When no try gives a winnable deal, dealNumber stays empty, which searchDone reports as a
        // failure.
        if (const auto found = findWinnableDeal(search.layout, search.fromDeal, WinnableDealTries, limits))
            result.dealNumber = found->dealNumber;
        break;
    case HelpSearch::Kind::Reshuffle: result.reshuffled = winnableReshuffle(search.board, search.seed, stop); break;
    case HelpSearch::Kind::WinningWay: result.way = solveBoard(search.board, limits); break;
    }
    return result;
}

// Carries out what the model only describes: its methods get the game as const and return a
// BoardChange. The free tiles are recounted once at the end, when the cells are final, so the
// count returned fits the new board.
EdgeCount applyBoardChange(GameState& game, const BoardChange& change)
{
    for (const RemovedPair& pair : change.putBack)
        putPairBack(game, pair);
    if (change.takenAgain)
        takePairAgain(game, *change.takenAgain);
    // The selection goes first because it records a kind, and the reshuffle may lay another kind
    // on that place. TilesLeft needs no change, as a reshuffle keeps the number of tiles.
    if (change.reshuffled) {
        dropselection(game);
        game.Board = *change.reshuffled;
    }
    return find_all_edges(game);
}

// The order of the tests is the precedence: a board paused while the solver judges it is Paused,
// not Judging. Whether it is lost is asked last, since that takes a search for a pair.
HelpState HelpModel::state(const GameState& game) const
{
    if (activity_ != HelpState::Playing)
        return activity_;
    if (judging_)
        return HelpState::Judging;
    if (game.TilesLeft == 0)
        return HelpState::Won;
    return lost(game) ? HelpState::Lost : HelpState::Playing;
}

// A board asked for by number is dealt from that number; any other from a
// number the game's generator draws, so every board has one.
int HelpModel::takeDealNumber(RandomSource& random)
{
    // Read before the exchange below empties askedDeal_. startBoard uses the flag later to mark
    // the new board.
    nextDealAssisted_ = askedDeal_ && askedDeal_->assisted;
    if (askedDeal_)
        return std::exchange(askedDeal_, std::nullopt)->dealNumber;
    return drawDealNumber(random);
}

// The old board's aids, answers and questions go before follow is called, because follow starts no
// search while an old judgement is held or awaited.
HelpOutcome HelpModel::startBoard(const GameState& game, int dealNumber)
{
    HelpOutcome outcome;
    aids_ = BoardAids{};
    aids_.dealNumber = dealNumber;
    boardChanged(outcome);
    // With the warning off, the solver stays idle on a new board until the player asks something;
    // with it on, follow sets this again at once.
    following_ = false;
    if (warn_)
        follow(game.Board, outcome);
    outcome.mark = HelpMark::Clear;
    // A new board ends a pause. Unlike resume, this does not set resumeClock, as a board start
    // sets the clock going itself.
    if (activity_ == HelpState::Paused) {
        activity_ = HelpState::Playing;
        outcome.paused = false;
    }
    // Set before markAssisted, which turns it to true for a deal the solver picked; the other
    // order would lose that mark.
    outcome.assisted = false;
    if (std::exchange(nextDealAssisted_, false))
        markAssisted(Aid::WinnableDeal, outcome);
    outcome.dealShown = dealNumber;
    return outcome;
}

HelpOutcome HelpModel::recordClick(const BoardCells& before, const GameState& game)
{
    HelpOutcome outcome;
    // A click that removed nothing, such as one that selects a tile, keeps the marks and the
    // solver's answer, which still fit the board.
    if (before == game.Board)
        return outcome;
    // Recorded before follow runs, since the search takes the list of removed pairs from the
    // history.
    if (const auto pair = pairRemovedBetween(before, game.Board))
        aids_.history.recordRemoval(*pair);
    boardChanged(outcome);
    outcome.mark = HelpMark::Clear;
    if (following_)
        follow(game.Board, outcome);
    return outcome;
}

// Warns only from an answer already in hand. While the solver is still thinking, or could not
// decide, the removal goes through without a warning, so a click never waits.
HelpOutcome HelpModel::tryRemoval(const BoardCells& before, const BoardCells& after)
{
    HelpOutcome outcome;
    const auto pair = pairRemovedBetween(before, after);
    if (!warn_ || !pair || !judged_ || judged_->verdict != Verdict::Winnable)
        return outcome;
    const bool losing = std::ranges::any_of(judged_->losingPairs,
                                            [&](const RemovedPair& candidate) { return samePair(candidate, *pair); });
    // Choosing the warned pair again lets it through. Just one pair is remembered: after a warning
    // for pair A and then one for pair B, choosing A warns again.
    if (!losing || (warnedPair_ && samePair(*warnedPair_, *pair)))
        return outcome;
    warnedPair_ = pair;
    // The warning gives away what the solver knows, so it counts as help even if the player then
    // removes the pair.
    markAssisted(Aid::Warning, outcome);
    showNotice(said(MOKARU_TEXT("MokaruTiles", "This pair would lose the board: choose it again to remove it anyway.")),
               HelpOutcome::AnswerMilliseconds, outcome);
    outcome.refused = true;
    return outcome;
}

// A pair that keeps the board winnable once the solver knows the board;
// otherwise, or when it cannot be won any more, any free pair.
HelpOutcome HelpModel::hint(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    // Tested before the board is marked as assisted, so that asking in vain does not cost the
    // player the ranking.
    if (!findHint(game)) {
        showNotice(said(MOKARU_TEXT("MokaruTiles", "No pair of free tiles is left.")), HelpOutcome::NoticeMilliseconds,
                   outcome);
        return outcome;
    }
    markAssisted(Aid::Hint, outcome);
    ask(HelpQuestion::Hint, game, outcome);
    return outcome;
}

HelpOutcome HelpModel::canWin(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    markAssisted(Aid::CanWin, outcome);
    ask(HelpQuestion::CanWin, game, outcome);
    return outcome;
}

// Right after "lost N pairs ago" it goes back those N pairs at once.
HelpOutcome HelpModel::undo(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    // Copied now, because boardChanged below resets the field. If the verdict said the board was
    // lost 3 pairs ago, this is 3; without such a verdict it is 1.
    const std::size_t steps = pairsBackToWinnable_.value_or(1);
    BoardChange change;
    BoardCells after = game.Board;
    // The game cannot be changed here, so `after` follows along as the board that will result. It
    // is what the solver must judge, not game.Board. A history that runs out early ends the loop
    // with the pairs found so far.
    for (std::size_t step = 0; step < steps; ++step) {
        const auto pair = aids_.history.stepBack();
        if (!pair)
            break;
        change.putBack.push_back(*pair);
        after = withPair(after, *pair, static_cast<TileKind>(pair->kind));
    }
    if (change.putBack.empty()) {
        showNotice(said(MOKARU_TEXT("MokaruTiles", "There is no pair to put back.")), HelpOutcome::NoticeMilliseconds,
                   outcome);
        return outcome;
    }
    // game.TilesLeft is still the count before the change: with 60 tiles left and three pairs put
    // back, the sentence says 66.
    const int tilesLeft = game.TilesLeft + 2 * static_cast<int>(change.putBack.size());
    // Also forgets the distance to the winnable board, so the next undo goes back a single pair.
    boardChanged(outcome);
    markAssisted(Aid::Undo, outcome);
    outcome.mark = HelpMark::Clear;
    if (following_)
        follow(after, outcome);
    // The local `change` is empty after this move, which is why the sentence below takes the pair
    // from outcome.change.
    outcome.change = std::move(change);
    outcome.spoken = steps > 1
        ? said(MOKARU_TEXT("MokaruTiles", "%1 pairs put back, to where the board could still be won, %2 tiles left."),
               {plainNumber(static_cast<long long>(steps)), plainNumber(tilesLeft)})
        : said(MOKARU_TEXT("MokaruTiles", "Pair put back, %1 tiles left: %2."),
               {plainNumber(tilesLeft), spokenPair(outcome.change->putBack.front())});
    return outcome;
}

HelpOutcome HelpModel::redo(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    // Moves the history forward at once, so the caller must apply the change returned here, or
    // board and history no longer agree. The board is not marked as assisted: a pair can be taken
    // again only after an undo, which has marked it.
    const auto pair = aids_.history.stepForward();
    if (!pair) {
        showNotice(said(MOKARU_TEXT("MokaruTiles", "There is no pair to take again.")), HelpOutcome::NoticeMilliseconds,
                   outcome);
        return outcome;
    }
    boardChanged(outcome);
    outcome.mark = HelpMark::Clear;
    // The pair still lies on game.Board, so the solver is given a copy without it.
    if (following_)
        follow(withPair(game.Board, *pair, 0), outcome);
    outcome.change = BoardChange{{}, *pair, std::nullopt};
    outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "Pair removed again, %1 tiles left: %2."),
                          {plainNumber(game.TilesLeft - 2), spokenPair(*pair)});
    return outcome;
}

HelpOutcome HelpModel::pause(bool clockRunning, bool asked)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    // A stopped clock leaves nothing to pause. The player is told so only when the pause was asked
    // for; otherwise nothing happens.
    if (!clockRunning) {
        if (asked)
            showNotice(said(MOKARU_TEXT("MokaruTiles", "This board is over: its clock has stopped already.")),
                       HelpOutcome::NoticeMilliseconds, outcome);
        return outcome;
    }
    // Remembers whether a search for a deal was under way. It is not cancelled by the pause, and
    // endDealing corrects this field if its answer comes while the board is covered.
    pausedFrom_ = activity_;
    activity_ = HelpState::Paused;
    outcome.paused = true;
    outcome.mark = HelpMark::Clear;
    outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "Paused. Press any key to play on."));
    return outcome;
}

HelpOutcome HelpModel::resume()
{
    HelpOutcome outcome;
    if (activity_ != HelpState::Paused)
        return outcome;
    // Goes back to Dealing if that search is still running, and to Playing if it ended during the
    // pause.
    activity_ = pausedFrom_;
    outcome.paused = false;
    outcome.resumeClock = true;
    outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "Playing on."));
    return outcome;
}

// Offers the number of the board in play as the starting value; while blocked the field stays
// empty and nothing is asked.
HelpOutcome HelpModel::askDealNumber() const
{
    HelpOutcome outcome;
    if (!blocked())
        outcome.askDealNumber = aids_.dealNumber;
    return outcome;
}

// As the same-board buttons do: the board in play is closed and ranked, and
// the layout stays.
HelpOutcome HelpModel::dealNumbered(int dealNumber)
{
    // Only stored here: takeDealNumber uses it up at the board start that dealAgain brings about.
    // The false says that the solver did not choose this deal.
    askedDeal_ = AskedDeal{dealNumber, false};
    HelpOutcome outcome;
    outcome.dealAgain = true;
    return outcome;
}

HelpOutcome HelpModel::restart()
{
    if (blocked())
        return {};
    // The same number on the same layout gives the same tiles in the same places, so dealing it
    // again restarts the board.
    return dealNumbered(aids_.dealNumber);
}

// Deals on the layout in play until the solver proves a deal winnable; the
// board in play is closed and ranked as by the same-board button.
HelpOutcome HelpModel::dealWinnable(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    // Must come before activity_ is set, because boardChanged turns Dealing back into Playing. It
    // also drops a judgement of the board that is about to be replaced.
    boardChanged(outcome);
    activity_ = HelpState::Dealing;
    showLastingNotice(said(MOKARU_TEXT("MokaruTiles", "Looking for a deal that can be won...")), outcome);
    // From a number the deal in play draws, so that each board leads elsewhere.
    DealRandom numbers(aids_.dealNumber);
    HelpSearch search;
    search.kind = HelpSearch::Kind::WinnableDeal;
    search.layout = game.LayoutNumber;
    // The generator is seeded with the deal in play, so asking again from the same board starts at
    // the same number.
    search.fromDeal = drawDealNumber(numbers);
    outcome.search = std::move(search);
    return outcome;
}

// A deal being looked for goes on: its board is about to go anyway.
HelpOutcome HelpModel::switchWarning(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    warn_ = !warn_;
    outcome.saveSettings = true;
    showNotice(warn_ ? said(MOKARU_TEXT("MokaruTiles", "Warning before a losing move: on."))
                     : said(MOKARU_TEXT("MokaruTiles", "Warning before a losing move: off.")),
               HelpOutcome::NoticeMilliseconds, outcome);
    if (warn_ && activity_ != HelpState::Dealing) {
        // The answer in hand, if any, has no losing pairs in it.
        outcome.cancelSearch = true;
        // follow starts no search while either of these is set, so both must go first. A question
        // already waiting is kept in question_ and is answered by the new search.
        judging_ = false;
        judged_.reset();
        follow(game.Board, outcome);
    }
    return outcome;
}

// Only a lost board is reshuffled: its tiles stay on their places and only
// their kinds move, so the board keeps its shape and its count.
HelpOutcome HelpModel::reshuffle(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    if (!lost(game)) {
        showNotice(
            game.TilesLeft == 0
                ? said(MOKARU_TEXT("MokaruTiles", "The board is clear: there is nothing to reshuffle."))
                : said(MOKARU_TEXT("MokaruTiles", "Reshuffling is for a lost board: this one still has a free pair.")),
            HelpOutcome::NoticeMilliseconds, outcome);
        return outcome;
    }
    // Comes before Dealing is set, as in dealWinnable, or the state would fall back to Playing.
    boardChanged(outcome);
    activity_ = HelpState::Dealing;
    showLastingNotice(said(MOKARU_TEXT("MokaruTiles", "Reshuffling...")), outcome);
    HelpSearch search;
    search.kind = HelpSearch::Kind::Reshuffle;
    search.board = game.Board;
    // With this seed the tries repeat exactly for the same board and deal number, so a failed
    // reshuffle of an unchanged board fails again unless the solver's limits decide otherwise.
    search.seed = static_cast<unsigned>(aids_.dealNumber);
    outcome.search = std::move(search);
    return outcome;
}

HelpOutcome HelpModel::showWinningWay(const GameState& game)
{
    HelpOutcome outcome;
    if (blocked())
        return outcome;
    if (!lost(game)) {
        showNotice(game.TilesLeft == 0
                       ? said(MOKARU_TEXT("MokaruTiles", "The board is clear: it was won."))
                       : said(MOKARU_TEXT("MokaruTiles",
                                          "The winning way is shown after a loss: this board still has a free pair.")),
                   HelpOutcome::NoticeMilliseconds, outcome);
        return outcome;
    }
    boardChanged(outcome);
    activity_ = HelpState::Dealing;
    markAssisted(Aid::WinningWay, outcome);
    showLastingNotice(said(MOKARU_TEXT("MokaruTiles", "Thinking...")), outcome);
    HelpSearch search;
    search.kind = HelpSearch::Kind::WinningWay;
    // Solves the deal rather than the lost board, by way of the pairs removed so far. After a
    // reshuffle the history holds only later pairs, so the way shown starts from the reshuffled
    // board.
    search.board = dealOf(game.Board, aids_.history.removedPairs());
    outcome.search = std::move(search);
    return outcome;
}

HelpOutcome HelpModel::searchDone(const HelpSearchResult& result, const GameState& game)
{
    HelpOutcome outcome;
    if (result.asked.kind == HelpSearch::Kind::Judgement) {
        // boardChanged clears judging_, so an answer that comes when none is awaited belongs to a
        // board that is gone and is dropped.
        if (!judging_)
            return outcome;
        judging_ = false;
        // Stored before answer is called, which reads the verdict from judged_. It is kept for
        // later questions about the same board.
        judged_ = result.judgement;
        answer(game, outcome);
        return outcome;
    }
    // Read before endDealing changes the activity. It is false when the search was called off or
    // the board is paused; the answer is then dropped.
    const bool dealing = activity_ == HelpState::Dealing;
    endDealing(outcome);
    if (!dealing)
        return outcome;
    switch (result.asked.kind) {
    case HelpSearch::Kind::WinnableDeal:
        if (!result.dealNumber) {
            showNotice(said(MOKARU_TEXT("MokaruTiles", "No deal that can be won was found this time.")),
                       HelpOutcome::AnswerMilliseconds, outcome, false);
            break;
        }
        // The true makes takeDealNumber pass on that the solver chose this deal, and startBoard
        // then marks the new board as assisted.
        askedDeal_ = AskedDeal{*result.dealNumber, true};
        outcome.dealAgain = true;
        outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "Deal %1 can be won."), {plainNumber(*result.dealNumber)});
        break;
    case HelpSearch::Kind::Reshuffle:
        if (!result.reshuffled) {
            showNotice(said(MOKARU_TEXT("MokaruTiles", "No arrangement of the tiles left can be won.")),
                       HelpOutcome::AnswerMilliseconds, outcome);
            break;
        }
        // The pairs taken before lay on other kinds: they cannot be put back.
        aids_.history.clear();
        markAssisted(Aid::Reshuffle, outcome);
        outcome.change = BoardChange{{}, std::nullopt, result.reshuffled};
        outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "Reshuffled: this board can be won."));
        break;
    case HelpSearch::Kind::WinningWay:
        // A way to replay exists only for a winnable deal. Proof that there is none and running
        // out of time get different sentences, since the second says nothing about the deal.
        if (result.way.verdict != Verdict::Winnable) {
            showNotice(result.way.verdict == Verdict::NotWinnable
                           ? said(MOKARU_TEXT("MokaruTiles", "This deal could not be won."))
                           : said(MOKARU_TEXT("MokaruTiles", "This deal is too hard to solve in time.")),
                       HelpOutcome::AnswerMilliseconds, outcome);
            break;
        }
        startReplay(game, result, outcome);
        break;
    case HelpSearch::Kind::Judgement: break;
    }
    return outcome;
}

// Says that the solver is at work only while a question waits. Once answered, question_ is None,
// so a call that comes late shows nothing over the answer.
HelpOutcome HelpModel::thinkingDue() const
{
    HelpOutcome outcome;
    if (question_ == HelpQuestion::None || paused())
        return outcome;
    showLastingNotice(said(MOKARU_TEXT("MokaruTiles", "Thinking...")), outcome);
    outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "Thinking."));
    return outcome;
}

// Each step takes the pair marked at the step before and marks the next.
HelpOutcome HelpModel::replayStep()
{
    HelpOutcome outcome;
    if (!replay_)
        return outcome;
    Replay& replay = *replay_;
    // step counts the calls made so far. With two pairs, call 1 marks the first, call 2 takes it
    // and marks the second, call 3 takes the second and marks nothing, and call 4 ends the replay.
    // The cleared board is thus seen for one step.
    if (replay.step > 0 && replay.step <= replay.pairs.size()) {
        const RemovedPair& taken = replay.pairs[replay.step - 1];
        // Changes the replay's own copy; the game in play keeps its lost board.
        replay.board.Board = withPair(replay.board.Board, taken, 0);
        replay.board.TilesLeft -= 2;
        outcome.drawBoard = true;
    }
    if (replay.step < replay.pairs.size()) {
        const RemovedPair& next = replay.pairs[replay.step];
        outcome.mark = HelpMark::Pair;
        outcome.pair = {next.kind, next.first, next.second};
    } else if (replay.step > replay.pairs.size()) {
        // stopReplay destroys the object that `replay` refers to, so this returns at once and must
        // not reach the increment below.
        return stopReplay();
    }
    ++replay.step;
    return outcome;
}

HelpOutcome HelpModel::stopReplay()
{
    HelpOutcome outcome;
    if (!replay_)
        return outcome;
    // From here on drawing uses the game's own board again, hence the redraw asked for below. The
    // lose notice comes back too, because a replay is started only from a lost board.
    replay_.reset();
    activity_ = HelpState::Playing;
    outcome.replaying = false;
    outcome.caption = Sentence{};
    outcome.mark = HelpMark::Clear;
    outcome.drawBoard = true;
    outcome.lostNotice = true;
    return outcome;
}

// Whatever the solver was asked of the board before is of no use now.
void HelpModel::boardChanged(HelpOutcome& outcome)
{
    // Sets fields that follow and the callers may fill in afterwards, so it runs before a new
    // search or mark is put into the same outcome.
    outcome.cancelSearch = true;
    outcome.thinking = false;
    judging_ = false;
    judged_.reset();
    question_ = HelpQuestion::None;
    pairsBackToWinnable_.reset();
    warnedPair_.reset();
    if (activity_ == HelpState::Dealing)
        activity_ = HelpState::Playing;
    // A pause laid over a search must not resume into Dealing once that search has been cancelled.
    if (pausedFrom_ == HelpState::Dealing)
        pausedFrom_ = HelpState::Playing;
}

// "A hint and an undo were used on this board, so its time is not ranked."
Sentence HelpModel::assistedNote() const
{
    if (!aids_.assisted)
        return {};
    std::vector<Sentence> used;
    for (const AidName& aid : AidNames)
        if (usedAid(aids_, aid.aid))
            used.push_back(said(aid.told));
    // A board can be marked as assisted without any aid from the table being noted; the sentence
    // then speaks of help in general.
    if (used.empty())
        used.push_back(said(MOKARU_TEXT("MokaruTiles", "help")));
    // "a, b and c": the last two joined by "and", each before them by a comma.
    Sentence list = used.back();
    if (used.size() > 1) {
        list = said(MOKARU_TEXT("MokaruTiles", "%1 and %2"), {used[used.size() - 2], list});
        // Works from the back to the front: for a, b, c and d the list is "c and d", then "b, c
        // and d", then "a, b, c and d". With two aids the index starts at 0 and the loop does not
        // run.
        for (std::size_t i = used.size() - 2; i-- > 0;)
            list = said(MOKARU_TEXT("MokaruTiles", "%1, %2"), {used[i], list});
    }
    list.capital = true;
    // The number of aids chooses between the singular and the plural sentence.
    return counted(MOKARU_PLURAL_TEXT("MokaruTiles", "%1 were used on this board, so its time is not ranked."),
                   static_cast<int>(used.size()), {list});
}

// The aid is noted for assistedNote, and the outcome tells the window now that the time will not
// be ranked.
void HelpModel::markAssisted(Aid aid, HelpOutcome& outcome)
{
    useAid(aids_, aid);
    outcome.assisted = true;
}

// Once the solver was asked about a board, it follows the board from then on,
// so that the next question finds its answer waiting.
void HelpModel::follow(const BoardCells& board, HelpOutcome& outcome)
{
    following_ = true;
    // A search for a deal may also lie under a pause; either way the board is about to be replaced
    // and is not worth judging.
    const bool dealing
        = activity_ == HelpState::Dealing || (activity_ == HelpState::Paused && pausedFrom_ == HelpState::Dealing);
    // At most one judgement is held or awaited for a board. A caller with a changed board must
    // therefore call boardChanged first, or the old answer would stand for the new board.
    if (judging_ || judged_ || dealing)
        return;
    judging_ = true;
    HelpSearch search;
    search.board = board;
    search.removed = aids_.history.removedPairs();
    // Fixed when the search starts: turning the warning on later needs a new search, which
    // switchWarning asks for.
    search.findLosingPairs = warn_;
    outcome.search = std::move(search);
}

void HelpModel::ask(HelpQuestion question, const GameState& game, HelpOutcome& outcome)
{
    // The board is about to go.
    if (activity_ == HelpState::Dealing)
        return;
    // One question waits at a time: asking whether the board can be won while a hint is pending
    // replaces the hint.
    question_ = question;
    if (judged_) {
        answer(game, outcome);
        return;
    }
    // If a judgement is already on its way, follow adds no second search and the question is
    // answered when that one ends.
    outcome.thinking = true;
    follow(game.Board, outcome);
}

void HelpModel::answer(const GameState& game, HelpOutcome& outcome)
{
    outcome.thinking = false;
    // Taken out before anything else, so that a question is answered once at most, even if it
    // turns out that nothing may be shown.
    const HelpQuestion question = std::exchange(question_, HelpQuestion::None);
    // The solver also judges boards it merely follows; with no question waiting, its answer is
    // kept silently.
    if (question == HelpQuestion::None)
        return;
    if (blocked()) {
        outcome.mark = HelpMark::Clear;
        return;
    }
    if (question == HelpQuestion::CanWin) {
        showVerdict(outcome);
        return;
    }
    // The first pair of a winning sequence leaves the rest of that sequence playable, so taking it
    // keeps the board winnable. A lost or undecided board falls through to any free pair.
    if (judged_->verdict == Verdict::Winnable && !judged_->pairs.empty()) {
        const RemovedPair& keeps = judged_->pairs.front();
        showPair({keeps.kind, keeps.first, keeps.second}, outcome);
    } else if (const auto any = findHint(game)) {
        showPair(*any, outcome);
    }
}

void HelpModel::showVerdict(HelpOutcome& outcome)
{
    pairsBackToWinnable_.reset();
    Sentence note;
    switch (judged_->verdict) {
    case Verdict::Winnable: note = said(MOKARU_TEXT("MokaruTiles", "This board can still be won.")); break;
    case Verdict::NotWinnable: {
        const std::size_t removed = aids_.history.removedPairs().size();
        if (!judged_->winnableUntil) {
            note = said(MOKARU_TEXT("MokaruTiles", "This deal could not be won from the start."));
            break;
        }
        // With 12 pairs removed and the board winnable until 9 of them were gone, it was lost 3
        // pairs ago. The history still matches the judgement, because each change to it goes along
        // with dropping judged_.
        const std::size_t ago = removed - *judged_->winnableUntil;
        note = counted(MOKARU_PLURAL_TEXT("MokaruTiles", "This board can no longer be won: it was lost %n pairs ago."),
                       static_cast<int>(ago));
        // Lets the next undo put back all these pairs at once.
        pairsBackToWinnable_ = ago;
        break;
    }
    case Verdict::Unknown:
        note = said(
            MOKARU_TEXT("MokaruTiles", "This board is too hard to judge in time: it may or may not still be won."));
        break;
    }
    showNotice(note, HelpOutcome::AnswerMilliseconds, outcome);
    // Extends the sentence that showNotice has just put into outcome.spoken, so it must come after
    // it. The notice on the board stays without the key.
    if (pairsBackToWinnable_)
        outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "%1 Ctrl+Z goes back there."), {outcome.spoken});
}

// A deal's answer while the board is covered is dropped, and the pause then
// ends in play.
void HelpModel::endDealing(HelpOutcome& outcome)
{
    if (activity_ == HelpState::Dealing)
        activity_ = HelpState::Playing;
    else if (activity_ == HelpState::Paused && pausedFrom_ == HelpState::Dealing)
        pausedFrom_ = HelpState::Playing;
    else
        return;
    // Takes the lasting notice off the board. Without a search to end, the return above leaves the
    // marks alone.
    outcome.mark = HelpMark::Clear;
}

void HelpModel::startReplay(const GameState& game, const HelpSearchResult& result, HelpOutcome& outcome)
{
    // Copies the whole game, so that the replay has the geometry and can be drawn like the board
    // in play.
    Replay replay{game, result.way.pairs, 0};
    dropselection(replay.board);
    replay.board.Board = result.asked.board;
    // A winning way removes every tile in pairs, so its length gives the count: 60 pairs make 120
    // tiles.
    replay.board.TilesLeft = static_cast<std::int32_t>(2 * replay.pairs.size());
    replay_ = std::move(replay);
    activity_ = HelpState::Replaying;
    outcome.replaying = true;
    outcome.lostNotice = false;
    outcome.drawBoard = true;
    outcome.caption = said(MOKARU_TEXT("MokaruTiles", "Showing how the deal could have been won — any key stops"));
    outcome.spoken = said(MOKARU_TEXT("MokaruTiles", "How this deal could have been won. Any key stops."));
    // The first call takes no tile and only marks the first pair. Just the mark and the pair are
    // carried over, so that the fields set above are not overwritten by defaults.
    const HelpOutcome first = replayStep();
    outcome.mark = first.mark;
    outcome.pair = first.pair;
}

}  // namespace mokaru::tiles
