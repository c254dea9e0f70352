// SPDX-License-Identifier: GPL-3.0-or-later

// The window for players who do not use the mouse or do not see the screen:
// the names a screen reader hears, the order of Tab and the keys of the
// window's buttons. The board's own access is BoardAccess.

#include "tiles/window/main_form.h"

#include "platform/accessibility/full_box_news.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/status_bar_accessibility.h"
#include "tiles/window/best_times_panel.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_starter.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/music_buttons.h"
#include "tiles/window/tiles_text.h"
#include "tiles/window/window_controls.h"

#include <QFrame>
#include <QLabel>

namespace mokaru::tiles {

void TMainForm::describeControls()
{
    // Tab from the name box reaches the board.
    QWidget::setTabOrder(nameedit, PaintBox);
    boardStart_->addKeys(this, PaintBox);
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_M), "musicShortcut", [this] { music_->switchMusic(); });
    platform::tellWhenFull(nameedit, 8, [this] { access_->announce(TilesText::tr("A name holds 8 letters.")); });
    // The time on demand, and where a screen reader's read-status-bar command finds it.
    addShortcut(this, QKeySequence(Qt::Key_T), "timeShortcut",
                [this] { access_->announce(spokenStatus(timeedit->text(), Game.TilesLeft)); });
    statusBar_ = new platform::SpokenStatusBar(this, timeedit->geometry(),
                                               [this] { return spokenStatus(timeedit->text(), Game.TilesLeft); });
    // Through the window's own close, so the board in play is ranked.
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Q), "quitShortcut", [this] { close(); });

    // The captions of the side fields are painted into the frame picture; a
    // screen reader hears these names instead.
    PaintBox->setAccessibleName(TilesText::tr("Board"));
    layoutnumedit2->setAccessibleName(TilesText::tr("Layout number"));
    piecesleftedit->setAccessibleName(TilesText::tr("Tiles left"));
    nameedit->setAccessibleName(TilesText::tr("Player name"));
    timeedit->setAccessibleName(TilesText::tr("Time taken"));
    remainingedit->setAccessibleName(TilesText::tr("Tiles of the selected kind remaining"));
    // Each notice is spoken when it appears, with the words its picture shows.
    winpanel1024->setAccessibleName(TilesText::tr("You win"));
    losepanel1024->setAccessibleName(TilesText::tr("You lose"));
    winCaption_->setText(TilesText::tr("Now clear the board in a faster time."));
    loseCaption_->setText(TilesText::tr("No matching tiles remain - please try again."));
    platform::describeAsNotice(losepanel1024);

    bestTimes_->describe();
    // The window opens with the keys on the board, so that H, P or W is never
    // a letter of the name unless the player clicks the name box first.
    PaintBox->setFocus(Qt::OtherFocusReason);
}

}  // namespace mokaru::tiles
