// SPDX-License-Identifier: GPL-3.0-or-later

// The player's history: each board is kept when it is left or the window
// closes, and the Statistics window opens by Ctrl+T or from the best-times
// table's menu.

#include "tiles/window/board_history.h"

#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"
#include "tiles/records/game_clock.h"
#include "tiles/records/history/history_recorder.h"
#include "tiles/rules/help_model.h"
#include "tiles/window/statistics_opener.h"
#include "tiles/window/shown_sentence.h"
#include "tiles/window/tiles_services.h"
#include "tiles/window/tiles_text.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QWidget>

namespace mokaru::tiles {

namespace {

// How long the Statistics window waits for the board just left to be written.
constexpr std::chrono::milliseconds WaitForTheLastBoard{200};

}  // namespace

BoardHistory::BoardHistory(QWidget* window, QWidget* table, platform::KeyHelp& keyHelp, const GameState& game,
                           const TilesServices& services)
    : window_(window), game_(game), services_(services)
{
    addStatisticsAccess(table, keyHelp);
}

BoardHistory::~BoardHistory() = default;

// Nothing of the history is opened before the first board ends, so the
// game starts as quickly as before.
void BoardHistory::addStatisticsAccess(QWidget* table, platform::KeyHelp& keyHelp)
{
    QWidget* Panel1 = table;
    auto* statistics = new QAction(TilesText::tr("Statistics…"), window_);
    statistics->setObjectName(QStringLiteral("statisticsAction"));
    statistics->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    QObject::connect(statistics, &QAction::triggered, window_, [this] { openStatistics(); });
    // The table's own menu, for the mouse: the window keeps its look.
    Panel1->addAction(statistics);
    Panel1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Panel1->setToolTip(TilesText::tr("Right-click for your statistics (Ctrl+T)"));
    keyHelp.addEntries(TilesText::tr("Ctrl+M"),
                       {{TilesText::tr("Ctrl+T"),
                         TilesText::tr("Statistics of every board you played (also on the best-times "
                                       "table's right-click menu)")}});
}

void BoardHistory::recordBoardEnd(BoardResult unfinished, bool lost, const BoardAids& aids)
{
    if (!history_) {
        // Faults come from the recorder's thread and are shown on this one.
        QPointer<QWidget> window(window_);
        history_ = std::make_unique<HistoryRecorder>(
            services_.inWorkingFolder(HistoryFileName),
            [window, errorBox = services_.errorBox](const Sentence& text) {
                QMetaObject::invokeMethod(
                    qApp,
                    [window, errorBox, text] {
                        if (window)
                            errorBox->showError(shownSentence(text));
                    },
                    Qt::QueuedConnection);
            },
            judgeDeal, [clock = services_.clock] { return clock->now().wholeSeconds; });
    }
    BoardRecord board;
    board.endedAt = services_.clock->now().wholeSeconds;
    board.layout = game_.LayoutNumber;
    board.deal = aids.dealNumber;
    board.result = game_.TilesLeft == 0 ? BoardResult::Won : lost ? BoardResult::Lost : unfinished;
    board.tilesLeft = game_.TilesLeft;
    board.seconds = game_.ElapsedSeconds;
    board.aids = aidNames(aids);
    board.winnableOnly = usedAid(aids, Aid::WinnableDeal);
    if (board.winnableOnly)
        board.verdict = Verdict::Winnable;
    history_->record(std::move(board));
}

void BoardHistory::openStatistics()
{
    if (history_)
        history_->settle(WaitForTheLastBoard);
    if (!statistics_)
        statistics_ = std::make_unique<StatisticsOpener>(services_.statisticsLibrary.empty()
                                                             ? statisticsLibraryPath()
                                                             : QString::fromStdString(services_.statisticsLibrary));
    StatisticsRequest request;
    request.parent = window_;
    request.historyPath = services_.inWorkingFolder(HistoryFileName);
    request.layout = game_.LayoutNumber;
    request.services.showError = [errorBox = services_.errorBox](const QString& text) { errorBox->showError(text); };
    if (const auto failed = statistics_->open(request))
        services_.errorBox->showError(*failed);
}

}  // namespace mokaru::tiles
