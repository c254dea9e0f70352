// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/play_aids.h"

#include "platform/accessibility/key_help.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_solver.h"
#include "tiles/window/deal_number_dialog.h"
#include "tiles/window/hint_mark.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/pause_cover.h"
#include "tiles/window/shown_sentence.h"
#include "tiles/window/tiles_text.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace mokaru::tiles {

namespace {

// Half the time a pair is shown before it goes, half the time it is gone.
constexpr int ReplayStepMilliseconds = 700;
// With a screen reader listening, each pair is said before the next one is
// marked: its sentence of some twenty words takes about four seconds.
constexpr int SpokenReplayStepMilliseconds = 4000;
// A quick answer comes without a word of thinking first.
constexpr int ThinkingDelayMilliseconds = 150;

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
        // Qt sends this event before it looks for a matching shortcut. A widget that accepts it
        // gets the keys as an ordinary key press instead, and the shortcut does not fire.
        if (event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        if (kept_.contains(keys)) {
            event->accept();
            return true;
        }
        if (passed_.contains(keys)) {
            // Returning true keeps the event from the line edit, which might claim it; leaving it
            // ignored lets the window's shortcut fire.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QKeySequence> kept_;
    QList<QKeySequence> passed_;
};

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
        // Queued, because stopReplay() deletes this filter and a direct call would destroy it
        // while it is still handling the event. A second press before the queued call runs does no
        // harm: stopReplay() returns when no replay is on.
        case QEvent::MouseButtonPress: QMetaObject::invokeMethod(parent(), stop_, Qt::QueuedConnection); return true;
        // The other halves of a press are swallowed too, so that a widget below does not see a
        // release without its press.
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return true;
        default: return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void()> stop_;
};

// Minimising the window pauses the board in play.
class MinimisedWindow final : public QObject {
public:
    MinimisedWindow(QWidget* window, std::function<void()> minimised, QObject* parent)
        : QObject(parent), window_(window), minimised_(std::move(minimised))
    {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized())
            minimised_();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    std::function<void()> minimised_;
};

}  // namespace

PlayAids::PlayAids(QWidget* window, PlayAidsWindow& host, BoardAccess& access, BoardPaintBox* board, QWidget* nameBox,
                   const QImage& cloth, std::string helpSettingsPath, BoardJudge judge)
    : QObject(window), window_(window), host_(host), access_(access), helpSettingsPath_(std::move(helpSettingsPath)),
      help_(readHelpSettings(helpSettingsPath_).warnBeforeLosingMove)
{
    hintMark_ = new HintMark(board);
    new MinimisedWindow(
        window, [this] { ask(HelpAsk::PauseOnMinimise); }, this);
    pauseCover_ = new PauseCover(board, cloth);
    connect(pauseCover_, &PauseCover::resumeAsked, this, [this] { ask(HelpAsk::Resume); });
    dealNumberDialog_ = new DealNumberDialog(window);
    connect(dealNumberDialog_, &QInputDialog::intValueSelected, this,
            [this](int dealNumber) { apply(help_.dealNumbered(dealNumber)); });
    solver_ = new BoardSolver(
        this,
        [judge = std::move(judge)](const HelpSearch& search, std::stop_token stop) {
            return runHelpSearch(search, std::move(stop), judge);
        },
        [this](const HelpSearchResult& result) {
            if (!host_.programEnded())
                apply(help_.searchDone(result, host_.boardInPlay()));
        });
    replayTimer_ = new QTimer(this);
    connect(replayTimer_, &QTimer::timeout, this, [this] { apply(help_.replayStep()); });
    thinking_ = new QTimer(this);
    thinking_->setSingleShot(true);
    thinking_->setInterval(ThinkingDelayMilliseconds);
    connect(thinking_, &QTimer::timeout, this, [this] { apply(help_.thinkingDue()); });
    addKeys(nameBox);
}

PlayAids::~PlayAids() = default;

void PlayAids::addKeys(QWidget* nameBox)
{
    const auto shortcut = [this](const QKeySequence& keys, const char* name, HelpAsk asked) {
        auto* key = new QShortcut(keys, window_);
        key->setObjectName(QLatin1String(name));
        connect(key, &QShortcut::activated, this, [this, asked] { ask(asked); });
        return keys;
    };
    const QList<QKeySequence> nameBoxKeys = {
        shortcut(QKeySequence(Qt::Key_H), "hintShortcut", HelpAsk::Hint),
        shortcut(QKeySequence(Qt::Key_P), "pauseShortcut", HelpAsk::Pause),
        shortcut(QKeySequence(Qt::Key_W), "canWinShortcut", HelpAsk::CanWin),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), "undoShortcut", HelpAsk::Undo),
        shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redoShortcut", HelpAsk::Redo),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), "redoOtherShortcut", HelpAsk::Redo),
    };
    const QList<QKeySequence> windowKeys = {
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_H), "hintCtrlShortcut", HelpAsk::Hint),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), "pauseCtrlShortcut", HelpAsk::Pause),
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_W), "canWinCtrlShortcut", HelpAsk::CanWin),
    };
    nameBox->installEventFilter(new NameBoxKeys(nameBoxKeys, windowKeys, nameBox));
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), "dealNumberShortcut", HelpAsk::DealNumber);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), "winnableDealShortcut", HelpAsk::WinnableDeal);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), "warningShortcut", HelpAsk::Warning);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "reshuffleShortcut", HelpAsk::Reshuffle);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), "winningWayShortcut", HelpAsk::WinningWay);
    platform::KeyHelp& keyHelp = access_.keyHelp();
    keyHelp.addEntries(TilesText::tr("Ctrl+N"),
                       {{TilesText::tr("Ctrl+Shift+R"),
                         TilesText::tr("Retry this layout with a deal that can be won (the time is then not "
                                       "ranked)")}});
    keyHelp.addEntries(
        TilesText::tr("H or Ctrl+H"),
        {{TilesText::tr("W or Ctrl+W"),
          TilesText::tr("Can I still win? If not, Ctrl+Z goes back to where it was lost (the time is then not "
                        "ranked)")},
         {TilesText::tr("Ctrl+Shift+W"),
          TilesText::tr("Warn before a losing move: on or off (a warned board is not ranked)")},
         {TilesText::tr("Ctrl+Shift+S"),
          TilesText::tr("On a lost board: reshuffle the tiles left so it can be won (not ranked)")},
         {TilesText::tr("Ctrl+Shift+H"),
          TilesText::tr("After a loss: show how the deal could have been won; any key stops it")}});
}

void PlayAids::startBoard(int dealNumber) { apply(help_.startBoard(host_.boardInPlay(), dealNumber)); }

void PlayAids::keepRemovedPair(const BoardCells& before) { apply(help_.recordClick(before, host_.boardInPlay())); }

// Only a player who asked for warnings pays for the click tried on a copy.
bool PlayAids::allowsClick(const std::function<void(GameState&)>& click)
{
    if (!help_.warnsBeforeLosingMove())
        return true;
    const GameState& game = host_.boardInPlay();
    GameState tried = game;
    click(tried);
    const HelpOutcome outcome = help_.tryRemoval(game.Board, tried.Board);
    apply(outcome);
    return !outcome.refused;
}

void PlayAids::showNotice(const QString& text) { hintMark_->showNotice(text); }

void PlayAids::ask(HelpAsk asked)
{
    if (asked != HelpAsk::Resume && host_.programEnded())
        return;
    const GameState& game = host_.boardInPlay();
    switch (asked) {
    case HelpAsk::Hint: apply(help_.hint(game)); break;
    case HelpAsk::Undo: apply(help_.undo(game)); break;
    case HelpAsk::Redo: apply(help_.redo(game)); break;
    case HelpAsk::Pause: apply(help_.pause(host_.clockRunning())); break;
    case HelpAsk::PauseOnMinimise: apply(help_.pause(host_.clockRunning(), false)); break;
    case HelpAsk::Resume: apply(help_.resume()); break;
    case HelpAsk::DealNumber: apply(help_.askDealNumber()); break;
    case HelpAsk::CanWin: apply(help_.canWin(game)); break;
    case HelpAsk::WinnableDeal: apply(help_.dealWinnable(game)); break;
    case HelpAsk::Warning: apply(help_.switchWarning(game)); break;
    case HelpAsk::Reshuffle: apply(help_.reshuffle(game)); break;
    case HelpAsk::WinningWay: apply(help_.showWinningWay(game)); break;
    case HelpAsk::Restart: apply(help_.restart()); break;
    }
}

// In the order of the outcome's fields.
void PlayAids::apply(HelpOutcome outcome)
{
    // A setting that cannot be kept still holds until the program ends; the
    // player hears so the first time, in the notice that says the switch.
    if (outcome.saveSettings) {
        // Read again, so that what the window keeps there (its size, the tile
        // set and the cloth) stays as the window last wrote it.
        HelpSettings kept = readHelpSettings(helpSettingsPath_);
        kept.warnBeforeLosingMove = help_.warnsBeforeLosingMove();
        const auto notKept = writeHelpSettings(helpSettingsPath_, kept);
        QString notice = shownSentence(outcome.notice);
        if (notKept && !toldSettingsNotKept_ && (notice.endsWith(u'.') || notice.endsWith(u'。'))) {
            toldSettingsNotKept_ = true;
            notice.insert(notice.size() - 1,
                          TilesText::tr(" (not kept: %1: %2)")
                              .arg(QLatin1String(HelpSettingsFileName), QString::fromStdString(notKept->text)));
            outcome.notice = plainWords(notice.toStdString());
            outcome.spoken = outcome.notice;
        }
    }
    if (outcome.cancelSearch)
        solver_->cancel();
    if (outcome.thinking)
        *outcome.thinking ? thinking_->start() : thinking_->stop();
    if (outcome.paused == true) {
        pause_ = host_.stopClock();
        pauseCover_->cover(help_.aids().dealNumber);
        // A screen reader meets no tiles either while the board is covered.
        access_.setCovered(true);
    } else if (outcome.paused == false && pause_) {
        const ClockPause pause = *std::exchange(pause_, std::nullopt);
        pauseCover_->uncover();
        access_.setCovered(false);
        if (outcome.resumeClock)
            host_.resumeClock(pause);
    }
    if (outcome.assisted)
        host_.showAssisted(*outcome.assisted);
    showMark(outcome);
    if (outcome.replaying)
        showReplay(*outcome.replaying);
    if (outcome.caption)
        hintMark_->setCaption(shownSentence(*outcome.caption));
    if (outcome.lostNotice)
        host_.showLostNotice(*outcome.lostNotice);
    if (outcome.drawBoard)
        host_.drawBoard();
    if (outcome.change)
        host_.changeBoard(*outcome.change);
    if (outcome.search)
        solver_->start(*outcome.search);
    if (outcome.dealAgain)
        host_.dealAgain();
    if (outcome.askDealNumber) {
        dealNumberDialog_->setIntValue(*outcome.askDealNumber);
        dealNumberDialog_->open();
    }
    if (outcome.dealShown)
        access_.keyHelp().setNote(TilesText::tr("This board: layout %1, deal %2.")
                                      .arg(host_.boardInPlay().LayoutNumber)
                                      .arg(*outcome.dealShown));
    tell(outcome);
}

// Each pair of a winning way is said as it is marked, after the words that start the showing.
void PlayAids::tell(const HelpOutcome& outcome)
{
    QString spoken = shownSentence(outcome.spoken);
    if (const GameState* replay = help_.replayBoard(); replay != nullptr && outcome.mark == HelpMark::Pair) {
        const QString pair = spokenReplayedPair(outcome.pair, replayPairs_ - replay->TilesLeft / 2 + 1, replayPairs_);
        spoken = spoken.isEmpty() ? pair : spoken + u' ' + pair;
    }
    if (!spoken.isEmpty())
        access_.announce(spoken);
}

void PlayAids::showMark(const HelpOutcome& outcome)
{
    switch (outcome.mark) {
    case HelpMark::Keep: break;
    case HelpMark::Clear: hintMark_->clear(); break;
    case HelpMark::Pair: {
        const GameState* replay = help_.replayBoard();
        const GameState& shown = replay != nullptr ? *replay : host_.boardInPlay();
        hintMark_->showPair(tileRect(shown, outcome.pair.first), tileRect(shown, outcome.pair.second));
        break;
    }
    case HelpMark::Notice: hintMark_->showNotice(shownSentence(outcome.notice), outcome.noticeMilliseconds); break;
    case HelpMark::LastingNotice: hintMark_->showLastingNotice(shownSentence(outcome.notice)); break;
    }
}

void PlayAids::showReplay(bool replaying)
{
    if (replaying) {
        replayKeys_ = new ReplayKeys([this] { apply(help_.stopReplay()); }, this);
        QCoreApplication::instance()->installEventFilter(replayKeys_);
        replayPairs_ = help_.replayBoard()->TilesLeft / 2;
        replayTimer_->setInterval(QAccessible::isActive() ? SpokenReplayStepMilliseconds : ReplayStepMilliseconds);
        replayTimer_->start();
    } else {
        replayTimer_->stop();
        delete std::exchange(replayKeys_, nullptr);
    }
}

}  // namespace mokaru::tiles
