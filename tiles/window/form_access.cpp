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
#include "tiles/window/edit_box.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/music_buttons.h"
#include "tiles/window/picture_button.h"
#include "tiles/window/tiles_text.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QSpinBox>

namespace mokaru::tiles {

namespace {

// A letter or a sign typed without Ctrl is no part of a board number.
bool meaninglessInNumberBox(const QKeyEvent& key)
{
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)).toInt() != 0 || key.text().isEmpty())
        return false;
    const QChar typed = key.text().front();
    return typed.isPrint() && !typed.isDigit() && !typed.isSpace();
}

// Return in the board-number box deals that board, as the button beside it
// does, and the keys go back to the board. A key that means nothing in a
// number (H, P, W ...) does what it does on the board, and is never typed.
class NumberBoxKeys final : public QObject {
public:
    NumberBoxKeys(QAbstractButton* button, QWidget* board, QObject* parent)
        : QObject(parent), button_(button), board_(board)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && meaninglessInNumberBox(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* pressed = static_cast<QKeyEvent*>(event);
            if (pressed->key() == Qt::Key_Return || pressed->key() == Qt::Key_Enter) {
                button_->click();
                board_->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (meaninglessInNumberBox(*pressed))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
    QWidget* board_;
};

template <typename Action>
void addShortcut(QWidget* window, const QKeySequence& keys, const char* name, Action action)
{
    auto* key = new QShortcut(keys, window);
    key->setObjectName(QLatin1String(name));
    QObject::connect(key, &QShortcut::activated, window, action);
}

}  // namespace

void TMainForm::describeControls()
{
    // Tab from the name box reaches the board.
    QWidget::setTabOrder(nameedit, PaintBox);
    chooseboardspin->installEventFilter(new NumberBoxKeys(chooseboard1024, PaintBox, chooseboardspin));
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_R), "retryShortcut", [this] { sameboardbutton1024->click(); });
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_N), "randomShortcut", [this] { randombutton1024->click(); });
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_G), "boardNumberShortcut", [this] {
        chooseboardspin->setFocus(Qt::ShortcutFocusReason);
        chooseboardspin->selectAll();
    });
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
    chooseboardspin->setAccessibleName(TilesText::tr("Board number"));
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
