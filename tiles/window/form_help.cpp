// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/form_help.h"

#include "tiles/records/game_clock.h"
#include "tiles/window/edit_box.h"

#include <QFrame>
#include <QTimer>

namespace mokaru::tiles {

namespace {

const QColor AssistedTimeColour(240, 196, 96);
const QColor TimeColour(192, 192, 192);

}  // namespace

bool TMainForm::HelpSide::clockRunning() const { return form_.Timer1->isActive(); }

ClockPause TMainForm::HelpSide::stopClock()
{
    form_.Timer1->stop();
    return pausetimer(*form_.services_.clock);
}

void TMainForm::HelpSide::resumeClock(const ClockPause& pause)
{
    form_.timeedit->setText(QString::fromStdString(resumetimer(form_.Game, pause, *form_.services_.clock)));
    form_.Timer1->start();
}

// Amber, with a tooltip that says why, for a board whose time is not ranked.
void TMainForm::HelpSide::showAssisted(bool assisted)
{
    EditBox* box = form_.timeedit;
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, assisted ? AssistedTimeColour : TimeColour);
    box->setPalette(palette);
    const QString note
        = assisted ? QStringLiteral("A hint or an undo was used on this board, so its time is not ranked.") : QString();
    box->setToolTip(note);
    box->setAccessibleDescription(note);
}

void TMainForm::HelpSide::changeBoard(const BoardChange& change)
{
    form_.showHistoryStep(applyBoardChange(form_.Game, change));
}

void TMainForm::HelpSide::showLostNotice(bool shown) { form_.losepanel1024->setVisible(shown); }

}  // namespace mokaru::tiles
