// SPDX-License-Identifier: GPL-3.0-or-later

// The best-times table of the board's layout, its file and the player's name.

#include "tiles/window/main_form.h"

#include "platform/error_box/error_box.h"
#include "platform/text_file/file_text_qt.h"
#include "tiles/records/best_times.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/shown_sentence.h"

#include <QLabel>

namespace mokaru::tiles {

namespace {

AskAbort askThrough(platform::ErrorBox& errorBox)
{
    return [&errorBox](const Sentence& caption, const Sentence& text) {
        return errorBox.askAbort(shownSentence(caption, platform::fileTextToQString),
                                 shownSentence(text, platform::fileTextToQString));
    };
}

using TableColumn = std::array<QLabel*, 6>;

void showTable(const TableColumn& names, const TableColumn& tiles, const TableColumn& times,
               const OneBased<BestTimeEntry, 5>& table)
{
    for (std::size_t i = 1; i <= 5; ++i) {
        names[i]->setText(platform::fileTextToQString(hinameText(table[i].name)));
        tiles[i]->setText(platform::fileTextToQString(table[i].tiles));
        times[i]->setText(platform::fileTextToQString(table[i].time));
    }
}

}  // namespace

void TMainForm::readhiscores() { applyHiscoresRead(tiles::readhiscores(Game, askThrough(*services_.errorBox))); }

void TMainForm::applyHiscoresRead(const HiscoresRead& read)
{
    switch (read.status) {
    case HiscoresStatus::Loaded: displayhiscores(); break;
    case HiscoresStatus::Missing: break;
    case HiscoresStatus::Aborted: endProgram(true); break;
    case HiscoresStatus::Failed: services_.errorBox->showError(shownSentence(read.errorText)); break;
    }
}

void TMainForm::checkhiscores()
{
    // A result reached with a hint or an undo is not the player's alone.
    if (!playAids_->help().mayEnterBestTimes())
        return;
    const HiscoresCheck check = tiles::checkhiscores(Game, askThrough(*services_.errorBox));
    // The table shown is the one the ranking read, not the one it may have written.
    if (check.read.status == HiscoresStatus::Loaded)
        showTable(hiname, hitiles, hitime, check.tableRead);
    else
        applyHiscoresRead(check.read);
    if (check.ranking == RankingStatus::ConversionFailed || check.ranking == RankingStatus::WriteFailed)
        services_.errorBox->showError(shownSentence(check.errorText));
}

void TMainForm::displayhiscores() { showTable(hiname, hitiles, hitime, Game.BestTimes); }

void TMainForm::nameeditChange() { Game.PlayerName = platform::qStringToFileText(nameedit->text()); }

}  // namespace mokaru::tiles
