// SPDX-License-Identifier: GPL-3.0-or-later

// The player's history: each board is kept when it is left or the window
// closes, and the Statistics window opens by Ctrl+T or from the best-times
// table's menu.

#include "tiles/window/main_form.h"

#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"
#include "tiles/records/game_clock.h"
#include "tiles/records/history/history_recorder.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/statistics_opener.h"
#include "tiles/window/shown_sentence.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPointer>

namespace mokaru::tiles {

namespace {

// How long the Statistics window waits for the board just left to be written.
constexpr std::chrono::milliseconds WaitForTheLastBoard{200};

}  // namespace

// Nothing of the history is opened before the first board ends, so the
// game starts as quickly as before.
void TMainForm::addStatisticsAccess()
{
    auto* statistics = new QAction(QStringLiteral("Statistics…"), this);
    statistics->setObjectName(QStringLiteral("statisticsAction"));
    statistics->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(statistics, &QAction::triggered, this, &TMainForm::openStatistics);
    // The table's own menu, for the mouse: the window keeps its look.
    Panel1->addAction(statistics);
    Panel1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Panel1->setToolTip(QStringLiteral("Right-click for your statistics (Ctrl+T)"));
    if (auto* keyHelp = findChild<platform::KeyHelp*>())
        keyHelp->addEntries(QStringLiteral("Ctrl+M"),
                            {{QStringLiteral("Ctrl+T"),
                              QStringLiteral("Statistics of every board you played (also on the best-times "
                                             "table's right-click menu)")}});
}

void TMainForm::recordBoardEnd(BoardResult unfinished)
{
    if (!history_) {
        // Faults come from the recorder's thread and are shown on this one.
        QPointer<TMainForm> window(this);
        history_ = std::make_unique<HistoryRecorder>(
            services_.inWorkingFolder(HistoryFileName),
            [window](const Sentence& text) {
                QMetaObject::invokeMethod(
                    qApp,
                    [window, text] {
                        if (window)
                            window->services_.errorBox->showError(shownSentence(text));
                    },
                    Qt::QueuedConnection);
            },
            judgeDeal, [clock = services_.clock] { return clock->now().wholeSeconds; });
    }
    const BoardAids& aids = playAids_->help().aids();
    BoardRecord board;
    board.endedAt = services_.clock->now().wholeSeconds;
    board.layout = Game.LayoutNumber;
    board.deal = aids.dealNumber;
    board.result = Game.TilesLeft == 0 ? BoardResult::Won : !losepanel1024->isHidden() ? BoardResult::Lost : unfinished;
    board.tilesLeft = Game.TilesLeft;
    board.seconds = Game.ElapsedSeconds;
    board.aids = aidNames(aids);
    board.winnableOnly = usedAid(aids, Aid::WinnableDeal);
    if (board.winnableOnly)
        board.verdict = Verdict::Winnable;
    history_->record(std::move(board));
}

void TMainForm::openStatistics()
{
    if (history_)
        history_->settle(WaitForTheLastBoard);
    if (!statistics_)
        statistics_ = std::make_unique<StatisticsOpener>(services_.statisticsLibrary.empty()
                                                             ? statisticsLibraryPath()
                                                             : QString::fromStdString(services_.statisticsLibrary));
    StatisticsRequest request;
    request.parent = this;
    request.historyPath = services_.inWorkingFolder(HistoryFileName);
    request.layout = Game.LayoutNumber;
    request.services.showError = [errorBox = services_.errorBox](const QString& text) { errorBox->showError(text); };
    if (const auto failed = statistics_->open(request))
        services_.errorBox->showError(*failed);
}

}  // namespace mokaru::tiles
