// The best-times table of the board's layout, its file and the player's name.

#include "tiles/window/main_form.h"

#include "tiles/records/best_times.h"
#include "tiles/window/edit_box.h"
#include "platform/error_box/error_box.h"
#include "platform/text_file/file_text_qt.h"

#include <QLabel>

namespace mokaru::tiles {

namespace {

AskAbort askThrough(platform::ErrorBox& errorBox)
{
    return [&errorBox](const std::string& caption, const std::string& text) {
        return errorBox.askAbort(platform::fileTextToQString(caption), platform::fileTextToQString(text));
    };
}

}  // namespace

void TMainForm::readhiscores() { applyHiscoresRead(tiles::readhiscores(Game, askThrough(*services_.errorBox))); }

void TMainForm::applyHiscoresRead(const HiscoresRead& read)
{
    switch (read.status) {
    case HiscoresStatus::Loaded: displayhiscores(); break;
    case HiscoresStatus::Missing: break;
    case HiscoresStatus::Aborted: endProgram(); break;
    case HiscoresStatus::Failed: showError(read.errorText); break;
    }
}

void TMainForm::checkhiscores()
{
    // A result reached with a hint or an undo is not the player's alone.
    if (!mayEnterBestTimes(aids))
        return;
    const HiscoresCheck check = tiles::checkhiscores(Game, askThrough(*services_.errorBox));
    // The table shown is the one the ranking read, not the one it may have written.
    if (check.read.status == HiscoresStatus::Loaded)
        showTable(check.tableRead);
    else
        applyHiscoresRead(check.read);
    if (check.ranking == RankingStatus::ConversionFailed || check.ranking == RankingStatus::WriteFailed)
        showError(check.errorText);
}

void TMainForm::displayhiscores() { showTable(Game.BestTimes); }

void TMainForm::showTable(const OneBased<BestTimeEntry, 5>& table)
{
    for (int i = 1; i <= 5; ++i) {
        hiname[i]->setText(platform::fileTextToQString(hinameText(table[i].name)));
        hitiles[i]->setText(platform::fileTextToQString(table[i].tiles));
        hitime[i]->setText(platform::fileTextToQString(table[i].time));
    }
}

void TMainForm::nameeditChange() { Game.PlayerName = platform::qStringToFileText(nameedit->text()); }

}  // namespace mokaru::tiles
