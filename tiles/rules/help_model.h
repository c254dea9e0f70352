// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help a player asks for on a board, as one model beside the GameState:
// the hint, undo and redo, the pause, numbered and winnable deals, "can I
// still win?", the warning before a losing move, the reshuffle of a lost
// board and the winning way shown after a loss. Each entry point takes the
// board in play as it stands and returns what the window is to do, which it
// only applies; searches are handed out as work for the solver's thread and
// come back through `searchDone`.
//
// The help is in one state at a time (`state`):
//
//   Playing, Lost, Won  nothing asked; the board as it stands: Lost when
//                       no free pair is left, Won when no tile is
//   Judging             the solver judges the board in play; a question
//                       asked meanwhile (the pending question) waits for it
//   Dealing             the solver looks for a winnable deal, a reshuffle or
//                       a winning way; the board is about to change
//   Replaying           a winning way is shown, over a copy of the board
//   Paused              the board is covered and its clock stopped
//
// A pause or a replay blocks every other help until it ends. A pause keeps
// what it interrupted: a search goes on and is answered after it, but a
// question or a deal whose answer comes while the board is covered is
// dropped. Any change to the board (a removal, an undo, a new board) drops
// what the solver was asked, the warned pair and the way back to a winnable
// board with it. Once the solver was asked about a board, it follows the
// board from then on, so that the next question finds its answer waiting.
//
// A board on which help was taken is assisted, and an assisted result never
// enters a best-times table: a hint given, a pair put back, "can I still
// win?", a warning given, a winnable deal, a reshuffle and a winning way.
// Pausing, redoing and dealing by number are no help.

#include "tiles/rules/board_aids.h"
#include "tiles/rules/board_judgement.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/move_history.h"
#include "tiles/rules/random_source.h"
#include "tiles/rules/sentence.h"
#include "tiles/rules/solver.h"

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace mokaru::tiles {

enum class HelpState { Playing, Judging, Dealing, Replaying, Paused, Lost, Won };

enum class HelpQuestion { None, CanWin, Hint };

// Work for the solver's thread.
struct HelpSearch {
    enum class Kind { Judgement, WinnableDeal, Reshuffle, WinningWay };
    Kind kind = Kind::Judgement;
    // The board judged or reshuffled, or the deal whose way is looked for.
    BoardCells board{};
    std::vector<RemovedPair> removed;  // Judgement: the pairs taken from the deal to `board`
    bool findLosingPairs = false;      // Judgement
    int layout = 0;                    // WinnableDeal: the layout, and the deal number tried first
    int fromDeal = 0;
    unsigned seed = 0;  // Reshuffle
};

struct HelpSearchResult {
    HelpSearch asked;
    BoardJudgement judgement;              // Judgement
    std::optional<int> dealNumber;         // WinnableDeal: none when none was found
    std::optional<BoardCells> reshuffled;  // Reshuffle: none when no arrangement can be won
    SolverAnswer way;                      // WinningWay
};

// Runs on the solver's thread; `stop` is set when the answer is no longer wanted.
HelpSearchResult runHelpSearch(const HelpSearch& search, std::stop_token stop, const BoardJudge& judge);

// A change the help makes to the board in play.
struct BoardChange {
    std::vector<RemovedPair> putBack;       // undo: the pairs put back, the last removed first
    std::optional<RemovedPair> takenAgain;  // redo
    std::optional<BoardCells> reshuffled;   // the same places, other kinds
};

// Applies `change` to the board in play: the selection goes and the free
// tiles are counted again, as after a removed pair.
EdgeCount applyBoardChange(GameState& game, const BoardChange& change);

enum class HelpMark { Keep, Clear, Pair, Notice, LastingNotice };

// What the window does after a call, in this order of its fields.
struct HelpOutcome {
    static constexpr int NoticeMilliseconds = 2000;
    // Answers stay a little longer: they are sentences to read.
    static constexpr int AnswerMilliseconds = 5000;

    bool cancelSearch = false;     // the search running is of no use now
    std::optional<bool> thinking;  // a question waits for the solver (true) or not any more
    std::optional<bool> paused;    // cover the board and stop its clock, or uncover it
    bool resumeClock = false;      // with `paused` false: the clock goes on from the pause
    std::optional<bool> assisted;  // the time box shows the board assisted, or not
    HelpMark mark = HelpMark::Keep;
    HintPair pair;    // HelpMark::Pair: the two tiles framed
    Sentence notice;  // HelpMark::Notice and LastingNotice
    int noticeMilliseconds = NoticeMilliseconds;
    std::optional<bool> replaying;      // a winning way starts (its steps and its keys) or ends
    std::optional<Sentence> caption;    // over the replay while it runs; empty when it ends
    std::optional<bool> lostNotice;     // the lose notice hidden for a replay, or shown again
    bool drawBoard = false;             // draw the board shown: the replay's copy while one runs
    std::optional<BoardChange> change;  // apply to the board in play and show it
    std::optional<HelpSearch> search;   // start on the solver's thread, in place of any other
    bool dealAgain = false;             // close and rank the board in play and deal on its layout
    std::optional<int> askDealNumber;   // ask which deal to play, offering this one
    bool saveSettings = false;          // the warning switch changed
    std::optional<int> dealShown;       // a new board: its deal number, for the list of keys
    Sentence spoken;                    // told to a screen reader, last
    bool refused = false;               // the removal tried is not taken
};

class HelpModel {
public:
    explicit HelpModel(bool warnBeforeLosingMove = false) : warn_(warnBeforeLosingMove) {}

    HelpState state(const GameState& game) const;
    const BoardAids& aids() const { return aids_; }
    bool mayEnterBestTimes() const { return !aids_.assisted; }
    // Why the board's time is not ranked, naming the help used; empty when it is ranked.
    Sentence assistedNote() const;
    bool warnsBeforeLosingMove() const { return warn_; }
    bool paused() const { return activity_ == HelpState::Paused; }
    bool replaying() const { return replay_.has_value(); }
    HelpQuestion question() const { return question_; }
    // The board a winning way is shown on, while one is shown.
    const GameState* replayBoard() const { return replay_ ? &replay_->board : nullptr; }

    // The number of the next board: the one asked for, else one `random` draws.
    int takeDealNumber(RandomSource& random);
    bool dealNumberAsked() const { return askedDeal_.has_value(); }
    // A new board, dealt from `dealNumber`, starts without help.
    HelpOutcome startBoard(const GameState& game, int dealNumber);
    // After a click on the board that was `before`: a pair it removed can be put back.
    HelpOutcome recordClick(const BoardCells& before, const GameState& game);
    // With the warning on, a click that would take the board from `before`
    // to `after` asks here first: a pair that loses a winnable board is
    // refused once, and taken when tried again.
    HelpOutcome tryRemoval(const BoardCells& before, const BoardCells& after);

    HelpOutcome hint(const GameState& game);
    HelpOutcome canWin(const GameState& game);
    HelpOutcome undo(const GameState& game);
    HelpOutcome redo(const GameState& game);
    // Only a board whose clock runs is paused: a won or lost one's has stopped,
    // which a player who asked for the pause is told.
    HelpOutcome pause(bool clockRunning, bool asked = true);
    HelpOutcome resume();
    HelpOutcome askDealNumber() const;
    HelpOutcome dealNumbered(int dealNumber);
    // The deal in play again from its first position, ranked as any board.
    HelpOutcome restart();
    HelpOutcome dealWinnable(const GameState& game);
    HelpOutcome switchWarning(const GameState& game);
    HelpOutcome reshuffle(const GameState& game);
    HelpOutcome showWinningWay(const GameState& game);

    HelpOutcome searchDone(const HelpSearchResult& result, const GameState& game);
    // A question has waited a moment: the board says it is thinking.
    HelpOutcome thinkingDue() const;
    HelpOutcome replayStep();
    HelpOutcome stopReplay();

private:
    struct Replay {
        GameState board;
        std::vector<RemovedPair> pairs;
        std::size_t step = 0;
    };
    struct AskedDeal {
        int dealNumber = 0;
        bool assisted = false;  // found by the solver
    };

    bool blocked() const { return activity_ == HelpState::Paused || activity_ == HelpState::Replaying; }
    void boardChanged(HelpOutcome& outcome);
    void markAssisted(Aid aid, HelpOutcome& outcome);
    void follow(const BoardCells& board, HelpOutcome& outcome);
    void ask(HelpQuestion question, const GameState& game, HelpOutcome& outcome);
    void answer(const GameState& game, HelpOutcome& outcome);
    void showVerdict(HelpOutcome& outcome);
    void endDealing(HelpOutcome& outcome);
    void startReplay(const GameState& game, const HelpSearchResult& result, HelpOutcome& outcome);

    BoardAids aids_;
    bool warn_ = false;
    // Playing, Dealing, Replaying or Paused; Judging, Lost and Won are read
    // from the search and the board.
    HelpState activity_ = HelpState::Playing;
    HelpState pausedFrom_ = HelpState::Playing;
    HelpQuestion question_ = HelpQuestion::None;
    bool following_ = false;
    bool judging_ = false;
    std::optional<BoardJudgement> judged_;
    // After "lost N pairs ago", an undo goes back those N pairs at once.
    std::optional<std::size_t> pairsBackToWinnable_;
    // The losing pair refused once; taken when tried again.
    std::optional<RemovedPair> warnedPair_;
    std::optional<AskedDeal> askedDeal_;
    bool nextDealAssisted_ = false;
    std::optional<Replay> replay_;
};

}  // namespace mokaru::tiles
