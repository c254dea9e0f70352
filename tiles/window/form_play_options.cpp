// SPDX-License-Identifier: GPL-3.0-or-later

// Options of play for a player who asks for them, each behind a key: the
// deal in play again from its first position, winnable deals only, and a
// tint over the selected tile and its partners. The last two are kept in
// mt_help.txt; a player who uses none of them plays as before.

#include "tiles/window/play_options.h"

#include "platform/accessibility/key_help.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/winnable_deal.h"
#include "tiles/window/board_access.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/tiles_text.h"

#include <QShortcut>

#include <utility>

namespace mokaru::tiles {

namespace {

constexpr std::string_view WinnableDealsSetting = "winnable deals only:";
constexpr std::string_view SelectionTintSetting = "tint the selected tile:";

}  // namespace

PlayOptions::PlayOptions(QWidget* window, PlayAidsWindow& host, PlayAids& playAids, BoardAccess& access,
                         std::string helpSettingsPath)
    : window_(window), host_(host), playAids_(playAids), access_(access), helpSettingsPath_(std::move(helpSettingsPath))
{
    readPlayOptions();
    addPlayOptionKeys();
}

void PlayOptions::readPlayOptions()
{
    const std::string& settings = helpSettingsPath_;
    winnableDealsOnly_ = readHelpSwitch(settings, WinnableDealsSetting);
    tintSelection_ = readHelpSwitch(settings, SelectionTintSetting);
}

void PlayOptions::addPlayOptionKeys()
{
    const auto shortcut = [this](const QKeySequence& keys, const char* name, void (PlayOptions::*action)()) {
        auto* key = new QShortcut(keys, window_);
        key->setObjectName(QLatin1String(name));
        QObject::connect(key, &QShortcut::activated, window_, [this, action] { (this->*action)(); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_E), "restartShortcut", &PlayOptions::restartDeal);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), "winnableDealsShortcut",
             &PlayOptions::switchWinnableDeals);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), "selectionTintShortcut",
             &PlayOptions::switchSelectionTint);
    {
        platform::KeyHelp* keyHelp = &access_.keyHelp();
        keyHelp->addEntries(TilesText::tr("Ctrl+R"),
                            {{TilesText::tr("Ctrl+E"),
                              TilesText::tr("Restart this deal: the same tiles from the first position (ranked)")}});
        keyHelp->addEntries(
            TilesText::tr("Ctrl+Shift+R"),
            {{TilesText::tr("Ctrl+Shift+D"),
              TilesText::tr("Winnable deals only: on or off (every board is then one the solver can clear, "
                            "and ranked)")}});
        keyHelp->addEntries(TilesText::tr("Ctrl+Shift+H"),
                            {{TilesText::tr("Ctrl+Shift+T"),
                              TilesText::tr("Tint the selected tile and the free tiles of its kind: on or off")}});
    }
}

// With winnable deals only, a board not asked for by number is drawn among
// the deals the solver proves winnable; should none be proved within the
// tries, the board is dealt as any other.
int PlayOptions::nextDealNumber(RandomSource& random)
{
    if (winnableDealsOnly_ && !playAids_.help().dealNumberAsked())
        if (const auto deal = drawWinnableDeal(host_.boardInPlay().LayoutNumber, random))
            return deal->dealNumber;
    return playAids_.takeDealNumber(random);
}

// The same deal, from its first position: the board in play is closed and
// ranked as by the same-board button, and the new one is ranked as any other.
void PlayOptions::restartDeal() { playAids_.ask(HelpAsk::Restart); }

void PlayOptions::switchWinnableDeals()
{
    if (host_.programEnded() || playAids_.help().paused() || playAids_.help().replaying())
        return;
    winnableDealsOnly_ = !winnableDealsOnly_;
    showOptionNotice(winnableDealsOnly_ ? TilesText::tr("Winnable deals only: on, from the next board")
                                        : TilesText::tr("Winnable deals only: off, from the next board"),
                     writeHelpSwitch(helpSettingsPath_, WinnableDealsSetting, winnableDealsOnly_));
}

void PlayOptions::switchSelectionTint()
{
    if (host_.programEnded() || playAids_.help().paused() || playAids_.help().replaying())
        return;
    tintSelection_ = !tintSelection_;
    host_.drawBoard();
    showOptionNotice(tintSelection_ ? TilesText::tr("Tint of the selected tile: on")
                                    : TilesText::tr("Tint of the selected tile: off"),
                     writeHelpSwitch(helpSettingsPath_, SelectionTintSetting, tintSelection_));
}

// A setting that cannot be kept still holds until the program ends.
void PlayOptions::showOptionNotice(QString note, const std::optional<platform::FileError>& notKept)
{
    if (notKept)
        note += TilesText::tr(" (not kept: %1: %2)")
                    .arg(QString::fromLatin1(HelpSettingsFileName), QString::fromStdString(notKept->text));
    note += QLatin1Char('.');
    playAids_.showNotice(note);
    access_.announce(note);
}

}  // namespace mokaru::tiles
