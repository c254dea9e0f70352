// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/play_aids.h"

#include "platform/accessibility/key_help.h"
#include "tiles/records/game_clock.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/selection.h"
#include "tiles/rules/tile_kind_names.h"
#include "tiles/rules/winnable_deal.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_solver.h"
#include "tiles/window/deal_number_dialog.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/hint_mark.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/pause_cover.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace mokaru::tiles {

namespace {

const QColor AssistedTimeColour(240, 196, 96);
const QColor TimeColour(192, 192, 192);

QString assistedNote()
{
    return QStringLiteral("A hint or an undo was used on this board, so its time is not ranked.");
}

// Answers stay a little longer than a hint: they are sentences to read.
constexpr int AnswerMilliseconds = 5000;
// Most layouts give a winnable deal within a few tries.
constexpr int WinnableDealTries = 100;
// Half the time a pair is shown before it goes, half the time it is gone.
constexpr int ReplayStepMilliseconds = 700;
// A quick answer comes without a word of thinking first.
constexpr int ThinkingDelayMilliseconds = 150;

QString lostNote(const BoardJudgement& judged, std::size_t pairsRemoved)
{
    if (!judged.winnableUntil)
        return QStringLiteral("This board can no longer be won: it could not be won from the deal.");
    const std::size_t ago = pairsRemoved - *judged.winnableUntil;
    return ago == 1 ? QStringLiteral("This board can no longer be won: it was lost 1 pair ago.")
                    : QStringLiteral("This board can no longer be won: it was lost %1 pairs ago.").arg(ago);
}

void setTimeBoxColour(EditBox* box, const QColor& colour)
{
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    box->setPalette(palette);
}

QRect tileRect(const GameState& game, const TilePlace& tile)
{
    const BoardGeometry geometry = boardGeometry(game);
    const PixelPoint at = geometry.tileOrigin(tile.layer, tile.row, tile.column);
    return {at.x, at.y, geometry.tileWidth, geometry.tileHeight};
}

// The name box gets the keys it got before this help existed: a player typing
// his name gets the letters H and P, and Ctrl+Z and its redo keys edit the
// name rather than the board. A line edit claims most of these itself, but
// whether it claims Ctrl+Y depends on the desktop's key bindings, so the name
// box claims them all here. Ctrl+H and Ctrl+P it must never claim: they are
// the way to the same help from the name box.
class NameBoxKeys : public QObject {
public:
    NameBoxKeys(QList<QKeySequence> kept, QList<QKeySequence> passed, QObject* parent)
        : QObject(parent), kept_(std::move(kept)), passed_(std::move(passed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        if (kept_.contains(keys)) {
            event->accept();
            return true;
        }
        if (passed_.contains(keys)) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QKeySequence> kept_;
    QList<QKeySequence> passed_;
};

QString spokenPlace(const TilePlace& tile)
{
    return QStringLiteral("row %1, column %2, layer %3").arg(tile.row).arg(tile.column).arg(tile.layer);
}

}  // namespace

PlayAids::PlayAids(PlayAidsWindow window) : QObject(window.window), window_(std::move(window))
{
    hintMark_ = new HintMark(window_.board);
    pauseCover_ = new PauseCover(window_.board, *window_.cloth);
    connect(pauseCover_, &PauseCover::resumeAsked, this, &PlayAids::resumeGame);
    dealNumberDialog_ = new DealNumberDialog(window_.window);
    connect(dealNumberDialog_, &QInputDialog::intValueSelected, this, &PlayAids::dealNumbered);
    settings_ = readHelpSettings(window_.helpSettingsPath);
    solver_ = new BoardSolver(this);
    replayTimer_ = new QTimer(this);
    replayTimer_->setInterval(ReplayStepMilliseconds);
    connect(replayTimer_, &QTimer::timeout, this, &PlayAids::replayStep);
    thinking_ = new QTimer(this);
    thinking_->setSingleShot(true);
    thinking_->setInterval(ThinkingDelayMilliseconds);
    connect(thinking_, &QTimer::timeout, this, &PlayAids::showThinking);
    addKeys();
}

void PlayAids::addKeys()
{
    const auto shortcut = [this](const QKeySequence& keys, const char* name, void (PlayAids::*action)()) {
        auto* key = new QShortcut(keys, window_.window);
        key->setObjectName(QLatin1String(name));
        connect(key, &QShortcut::activated, this, action);
        return keys;
    };
    const QList<QKeySequence> nameBoxKeys = {
        shortcut(QKeySequence(Qt::Key_H), "hintShortcut", &PlayAids::showHint),
        shortcut(QKeySequence(Qt::Key_P), "pauseShortcut", &PlayAids::pauseGame),
        shortcut(QKeySequence(Qt::Key_W), "canWinShortcut", &PlayAids::askCanWin),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), "undoShortcut", &PlayAids::undoMove),
        shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redoShortcut", &PlayAids::redoMove),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), "redoOtherShortcut", &PlayAids::redoMove),
    };
    const QList<QKeySequence> windowKeys = {
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_H), "hintCtrlShortcut", &PlayAids::showHint),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), "pauseCtrlShortcut", &PlayAids::pauseGame),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_W), "canWinCtrlShortcut", &PlayAids::askCanWin),
    };
    window_.nameBox->installEventFilter(new NameBoxKeys(nameBoxKeys, windowKeys, window_.nameBox));
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), "dealNumberShortcut", &PlayAids::askDealNumber);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), "winnableDealShortcut", &PlayAids::dealWinnable);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), "warningShortcut", &PlayAids::switchWarning);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "reshuffleShortcut", &PlayAids::reshuffle);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), "winningWayShortcut", &PlayAids::showWinningWay);
    if (auto* keyHelp = window_.window->findChild<platform::KeyHelp*>()) {
        keyHelp->addEntries(QStringLiteral("Ctrl+N"),
                            {{QStringLiteral("Ctrl+Shift+R"),
                              QStringLiteral("Retry this layout with a deal that can be won (the time is then not "
                                             "ranked)")}});
        keyHelp->addEntries(
            QStringLiteral("H or Ctrl+H"),
            {{QStringLiteral("W or Ctrl+W"),
              QStringLiteral("Can I still win? If not, Ctrl+Z goes back to where it was lost (the time is then not "
                             "ranked)")},
             {QStringLiteral("Ctrl+Shift+W"),
              QStringLiteral("Warn before a losing move: on or off (a warned board is not ranked)")},
             {QStringLiteral("Ctrl+Shift+S"),
              QStringLiteral("On a lost board: reshuffle the tiles left so it can be won (not ranked)")},
             {QStringLiteral("Ctrl+Shift+H"),
              QStringLiteral("After a loss: show how the deal could have been won; any key stops it")}});
    }
}

bool PlayAids::helpBlocked() const { return window_.programEnded() || paused() || replaying(); }

// A board asked for by number is dealt from that number; any other from a
// number the game's generator draws, so every board has one.
int PlayAids::takeDealNumber(RandomSource& random)
{
    if (askedDealNumber_) {
        const int asked = *askedDealNumber_;
        askedDealNumber_.reset();
        return asked;
    }
    return drawDealNumber(random);
}

void PlayAids::startBoard(int dealNumber)
{
    startBoardAids(aids_, dealNumber);
    boardChanged();
    following_ = false;
    if (settings_.warnBeforeLosingMove)
        judge();
    hintMark_->clear();
    if (pause_) {
        pause_.reset();
        pauseCover_->uncover();
        window_.access->setCovered(false);
    }
    setTimeBoxColour(window_.timeBox, TimeColour);
    window_.timeBox->setToolTip(QString());
    window_.timeBox->setAccessibleDescription(QString());
    if (auto* keyHelp = window_.window->findChild<platform::KeyHelp*>())
        keyHelp->setNote(
            QStringLiteral("This board: layout %1, deal %2.").arg(window_.game->LayoutNumber).arg(dealNumber));
}

void PlayAids::keepRemovedPair(const BoardCells& before)
{
    if (before == window_.game->Board)
        return;
    tiles::recordClick(aids_, before, *window_.game);
    boardChanged();
    hintMark_->clear();
    if (following_)
        judge();
}

// Whatever the solver was asked of the board before is of no use now.
void PlayAids::boardChanged()
{
    solver_->cancel();
    judging_ = false;
    judged_.reset();
    asked_ = Question::None;
    thinking_->stop();
    pairsBackToWinnable_.reset();
    warnedPair_.reset();
    dealing_ = false;
}

// A pair that keeps the board winnable once the solver knows the board;
// otherwise, or when it cannot be won any more, any free pair.
void PlayAids::showHint()
{
    if (helpBlocked())
        return;
    const auto hint = askHint(aids_, *window_.game);
    if (!hint) {
        const QString none = QStringLiteral("No pair of free tiles is left.");
        hintMark_->showNotice(none);
        window_.access->announce(none);
        return;
    }
    showAssisted();
    ask(Question::Hint);
}

void PlayAids::askCanWin()
{
    if (helpBlocked())
        return;
    markAssisted(Aid::CanWin);
    ask(Question::CanWin);
}

void PlayAids::ask(Question question)
{
    // The board is about to go.
    if (dealing_)
        return;
    asked_ = question;
    if (judged_) {
        answer();
        return;
    }
    thinking_->start();
    judge();
}

// Once the solver was asked about a board, it follows the board from then on,
// so that the next question finds its answer waiting.
void PlayAids::judge()
{
    following_ = true;
    if (judging_ || judged_ || dealing_ || window_.programEnded())
        return;
    judging_ = true;
    solver_->start([this, judge = solver_->judge(), board = window_.game->Board, removed = aids_.history.removedPairs(),
                    warn = settings_.warnBeforeLosingMove](std::stop_token stop) -> std::function<void()> {
        auto judged = std::make_shared<const BoardJudgement>(judge(board, removed, warn, std::move(stop)));
        return [this, judged] {
            judging_ = false;
            judged_ = judged;
            answer();
        };
    });
}

void PlayAids::showThinking()
{
    if (asked_ == Question::None || paused())
        return;
    hintMark_->showLastingNotice(QStringLiteral("Thinking..."));
    window_.access->announce(QStringLiteral("Thinking."));
}

void PlayAids::answer()
{
    thinking_->stop();
    const Question question = std::exchange(asked_, Question::None);
    if (question == Question::None)
        return;
    if (helpBlocked()) {
        hintMark_->clear();
        return;
    }
    if (question == Question::CanWin) {
        showVerdict(*judged_);
        return;
    }
    if (judged_->verdict == Verdict::Winnable && !judged_->pairs.empty()) {
        const RemovedPair& keeps = judged_->pairs.front();
        showPair({keeps.kind, keeps.first, keeps.second});
    } else if (const auto any = findHint(*window_.game)) {
        showPair(*any);
    }
}

void PlayAids::showVerdict(const BoardJudgement& judged)
{
    pairsBackToWinnable_.reset();
    QString note;
    switch (judged.verdict) {
    case Verdict::Winnable: note = QStringLiteral("This board can still be won."); break;
    case Verdict::NotWinnable: {
        const std::size_t removed = aids_.history.removedPairs().size();
        note = lostNote(judged, removed);
        if (judged.winnableUntil)
            pairsBackToWinnable_ = removed - *judged.winnableUntil;
        break;
    }
    case Verdict::Unknown:
        note = QStringLiteral("This board is too hard to judge in time: it may or may not still be won.");
        break;
    }
    hintMark_->showNotice(note, AnswerMilliseconds);
    window_.access->announce(pairsBackToWinnable_ ? note + QStringLiteral(" Ctrl+Z goes back there.") : note);
}

void PlayAids::showPair(const HintPair& pair)
{
    const GameState& game = *window_.game;
    hintMark_->showPair(tileRect(game, pair.first), tileRect(game, pair.second));
    const std::string_view kind = tileKindName(pair.kind);
    window_.access->announce(QStringLiteral("Hint: %1 at %2 and at %3.")
                                 .arg(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())),
                                      spokenPlace(pair.first), spokenPlace(pair.second)));
}

// Deals on the layout in play until the solver proves a deal winnable; the
// board in play is closed and ranked as by the same-board button.
void PlayAids::dealWinnable()
{
    if (helpBlocked())
        return;
    boardChanged();
    dealing_ = true;
    hintMark_->showLastingNotice(QStringLiteral("Looking for a deal that can be won..."));
    // From a number the deal in play draws, so that each board leads elsewhere.
    DealRandom numbers(aids_.dealNumber);
    solver_->start([this, layout = window_.game->LayoutNumber,
                    from = drawDealNumber(numbers)](std::stop_token stop) -> std::function<void()> {
        SolverLimits limits;
        limits.stop = std::move(stop);
        const auto found = findWinnableDeal(layout, from, WinnableDealTries, limits);
        const std::optional<int> deal = found ? std::optional<int>(found->dealNumber) : std::nullopt;
        return [this, deal] {
            dealing_ = false;
            hintMark_->clear();
            if (helpBlocked())
                return;
            if (!deal) {
                hintMark_->showNotice(QStringLiteral("No deal that can be won was found this time."),
                                      AnswerMilliseconds);
                return;
            }
            dealNumbered(*deal);
            markAssisted(Aid::WinnableDeal);
            window_.access->announce(QStringLiteral("Deal %1 can be won.").arg(*deal));
        };
    });
}

// Only a lost board is reshuffled: its tiles stay on their places and only
// their kinds move, so the board keeps its shape and its count.
void PlayAids::reshuffle()
{
    const GameState& game = *window_.game;
    if (helpBlocked() || game.TilesLeft == 0 || findHint(game))
        return;
    boardChanged();
    dealing_ = true;
    hintMark_->showLastingNotice(QStringLiteral("Reshuffling..."));
    solver_->start([this, board = game.Board, seed = static_cast<unsigned>(aids_.dealNumber)](
                       const std::stop_token& stop) -> std::function<void()> {
        const std::optional<BoardCells> dealt = winnableReshuffle(board, seed, stop);
        return [this, dealt] {
            dealing_ = false;
            hintMark_->clear();
            if (helpBlocked())
                return;
            if (!dealt) {
                const QString none = QStringLiteral("No arrangement of the tiles left can be won.");
                hintMark_->showNotice(none, AnswerMilliseconds);
                window_.access->announce(none);
                return;
            }
            GameState& state = *window_.game;
            dropselection(state);
            state.Board = *dealt;
            // The pairs taken before lay on other kinds: they cannot be put back.
            aids_.history.clear();
            markAssisted(Aid::Reshuffle);
            window_.showHistoryStep(find_all_edges(state));
            window_.access->announce(QStringLiteral("Reshuffled: this board can be won."));
        };
    });
}

namespace {

// While a winning way is shown, any key or click only stops it.
class ReplayKeys : public QObject {
public:
    ReplayKeys(std::function<void()> stop, QObject* parent) : QObject(parent), stop_(std::move(stop)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed, so that no shortcut acts; the key press that follows stops.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress: QMetaObject::invokeMethod(parent(), stop_, Qt::QueuedConnection); return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return true;
        default: return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void()> stop_;
};

// The deal of a board: the board with every removed pair put back.
BoardCells dealOf(BoardCells board, const std::vector<RemovedPair>& removed)
{
    for (const RemovedPair& pair : removed)
        for (const TilePlace& tile : {pair.first, pair.second})
            board[tile.layer][tile.row][tile.column] = static_cast<TileKind>(pair.kind);
    return board;
}

}  // namespace

void PlayAids::showWinningWay()
{
    const GameState& game = *window_.game;
    if (helpBlocked() || game.TilesLeft == 0 || findHint(game))
        return;
    boardChanged();
    dealing_ = true;
    markAssisted(Aid::WinningWay);
    hintMark_->showLastingNotice(QStringLiteral("Thinking..."));
    const BoardCells deal = dealOf(game.Board, aids_.history.removedPairs());
    solver_->start([this, deal](std::stop_token stop) -> std::function<void()> {
        SolverLimits limits;
        limits.stop = std::move(stop);
        auto answer = std::make_shared<SolverAnswer>(solveBoard(deal, limits));
        return [this, deal, answer] {
            dealing_ = false;
            hintMark_->clear();
            if (helpBlocked())
                return;
            if (answer->verdict != Verdict::Winnable) {
                const QString none = answer->verdict == Verdict::NotWinnable
                    ? QStringLiteral("This deal could not be won.")
                    : QStringLiteral("This deal is too hard to solve in time.");
                hintMark_->showNotice(none, AnswerMilliseconds);
                window_.access->announce(none);
                return;
            }
            startReplay(deal, std::move(answer->pairs));
        };
    });
}

void PlayAids::startReplay(const BoardCells& deal, std::vector<RemovedPair> pairs)
{
    GameState& game = *window_.game;
    replay_ = Replay{game, std::move(pairs), 0, new ReplayKeys([this] { stopReplay(); }, this)};
    QCoreApplication::instance()->installEventFilter(replay_->keys);
    dropselection(game);
    game.Board = deal;
    game.TilesLeft = static_cast<std::int32_t>(2 * replay_->pairs.size());
    if (auto* lost = window_.window->findChild<QWidget*>(QStringLiteral("losepanel1024")))
        lost->hide();
    window_.drawBoard();
    window_.access->announce(QStringLiteral("How this deal could have been won. Any key stops."));
    replayStep();
    replayTimer_->start();
}

// Each step takes the pair marked at the step before and marks the next.
void PlayAids::replayStep()
{
    if (!replay_)
        return;
    GameState& game = *window_.game;
    Replay& replay = *replay_;
    if (replay.step > 0 && replay.step <= replay.pairs.size()) {
        const RemovedPair& taken = replay.pairs[replay.step - 1];
        for (const TilePlace& tile : {taken.first, taken.second})
            game.Board[tile.layer][tile.row][tile.column] = 0;
        game.TilesLeft -= 2;
        window_.drawBoard();
    }
    if (replay.step < replay.pairs.size()) {
        const RemovedPair& next = replay.pairs[replay.step];
        hintMark_->showPair(tileRect(game, next.first), tileRect(game, next.second));
    } else if (replay.step > replay.pairs.size()) {
        stopReplay();
        return;
    }
    ++replay.step;
}

void PlayAids::stopReplay()
{
    if (!replay_)
        return;
    replayTimer_->stop();
    delete replay_->keys;
    *window_.game = replay_->lost;
    replay_.reset();
    hintMark_->clear();
    window_.drawBoard();
    if (auto* lost = window_.window->findChild<QWidget*>(QStringLiteral("losepanel1024")))
        lost->show();
}

void PlayAids::switchWarning()
{
    if (helpBlocked())
        return;
    settings_.warnBeforeLosingMove = !settings_.warnBeforeLosingMove;
    // Read again, so that what the window keeps there (its size, the tile
    // set and the cloth) stays as the window last wrote it.
    HelpSettings kept = readHelpSettings(window_.helpSettingsPath);
    kept.warnBeforeLosingMove = settings_.warnBeforeLosingMove;
    const auto notKept = writeHelpSettings(window_.helpSettingsPath, kept);
    QString note = settings_.warnBeforeLosingMove ? QStringLiteral("Warning before a losing move: on")
                                                  : QStringLiteral("Warning before a losing move: off");
    // A setting that cannot be kept still holds until the program ends; the
    // player hears so the first time.
    if (notKept && !toldSettingsNotKept_) {
        toldSettingsNotKept_ = true;
        note += QStringLiteral(" (not kept: %1: %2)")
                    .arg(QString::fromLatin1(HelpSettingsFileName), QString::fromStdString(notKept->text));
    }
    note += QLatin1Char('.');
    hintMark_->showNotice(note);
    window_.access->announce(note);
    if (settings_.warnBeforeLosingMove) {
        // The answer in hand, if any, has no losing pairs in it.
        solver_->cancel();
        judging_ = false;
        judged_.reset();
        judge();
    }
}

namespace {

bool samePair(const RemovedPair& a, const RemovedPair& b)
{
    return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
}

}  // namespace

bool PlayAids::allowsRemoval(const BoardCells& before, const BoardCells& after)
{
    const auto pair = pairRemovedBetween(before, after);
    if (!settings_.warnBeforeLosingMove || !pair || !judged_ || judged_->verdict != Verdict::Winnable)
        return true;
    const bool losing = std::ranges::any_of(judged_->losingPairs,
                                            [&](const RemovedPair& candidate) { return samePair(candidate, *pair); });
    if (!losing || (warnedPair_ && samePair(*warnedPair_, *pair)))
        return true;
    warnedPair_ = pair;
    markAssisted(Aid::Warning);
    const QString note = QStringLiteral("This pair would lose the board. Take it again to take it anyway.");
    hintMark_->showNotice(note, AnswerMilliseconds);
    window_.access->announce(note);
    return false;
}

// Right after "lost N pairs ago" it goes back those N pairs at once.
void PlayAids::undoMove()
{
    if (helpBlocked())
        return;
    const std::size_t steps = pairsBackToWinnable_.value_or(1);
    std::optional<EdgeCount> edges;
    for (std::size_t step = 0; step < steps; ++step) {
        const auto undone = undoPair(aids_, *window_.game);
        if (!undone)
            break;
        edges = undone;
    }
    if (edges) {
        boardChanged();
        showAssisted();
        hintMark_->clear();
        if (following_)
            judge();
        window_.showHistoryStep(*edges);
        window_.access->announce(
            steps > 1 ? QStringLiteral("%1 pairs put back, to where the board could still be won, %2 tiles left.")
                            .arg(steps)
                            .arg(window_.game->TilesLeft)
                      : QStringLiteral("Pair put back, %1 tiles left.").arg(window_.game->TilesLeft));
    }
}

void PlayAids::redoMove()
{
    if (helpBlocked())
        return;
    if (const auto edges = redoPair(aids_, *window_.game)) {
        boardChanged();
        hintMark_->clear();
        if (following_)
            judge();
        window_.showHistoryStep(*edges);
        window_.access->announce(QStringLiteral("Pair removed again, %1 tiles left.").arg(window_.game->TilesLeft));
    }
}

void PlayAids::markAssisted(Aid aid)
{
    useAid(aids_, aid);
    showAssisted();
}

void PlayAids::showAssisted()
{
    setTimeBoxColour(window_.timeBox, AssistedTimeColour);
    window_.timeBox->setToolTip(assistedNote());
    window_.timeBox->setAccessibleDescription(assistedNote());
}

// Only a board in play is paused: a won or lost board's clock has stopped already.
void PlayAids::pauseGame()
{
    if (helpBlocked() || !window_.clockTimer->isActive())
        return;
    window_.clockTimer->stop();
    pause_ = pausetimer(*window_.clock);
    hintMark_->clear();
    pauseCover_->cover(aids_.dealNumber);
    // A screen reader meets no tiles either while the board is covered.
    window_.access->setCovered(true);
    window_.access->announce(QStringLiteral("Paused. Press any key to play on."));
}

void PlayAids::resumeGame()
{
    if (!pause_)
        return;
    const ClockPause pause = *pause_;
    pause_.reset();
    pauseCover_->uncover();
    window_.access->setCovered(false);
    window_.timeBox->setText(QString::fromStdString(resumetimer(*window_.game, pause, *window_.clock)));
    window_.clockTimer->start();
    window_.access->announce(QStringLiteral("Playing on."));
}

void PlayAids::askDealNumber()
{
    if (helpBlocked())
        return;
    dealNumberDialog_->setIntValue(aids_.dealNumber);
    dealNumberDialog_->open();
}

// As the same-board buttons do: the board in play is closed and ranked, and
// the layout stays.
void PlayAids::dealNumbered(int dealNumber)
{
    askedDealNumber_ = dealNumber;
    window_.dealAgain();
    askedDealNumber_.reset();
}

}  // namespace mokaru::tiles
