// SPDX-License-Identifier: GPL-3.0-or-later

// The best-times table of the board's layout, its file and the player's name.

#include "tiles/window/best_times_panel.h"

#include "tiles/window/main_form.h"

#include "platform/accessibility/label_table_accessibility.h"
#include "platform/error_box/error_box.h"
#include "platform/text_file/file_text_qt.h"
#include "tiles/records/best_times.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/shown_sentence.h"
#include "tiles/window/window_font.h"
#include "tiles/window/tiles_text.h"

#include <QFrame>
#include <QLabel>

namespace mokaru::tiles {

namespace {

// Builds the best-times table at the window's side and keeps it in step with the board in play.
// When a board starts, readhiscores reads the table for Game and shows it; when a board is closed,
// checkhiscores has the result ranked and shows the table that was read. Both hand the outcome to
// applyHiscoresRead, whose false result ends the program. The reading and ranking functions know
// no window: a callback made here puts their abort question to the player through the error box.
AskAbort askThrough(platform::ErrorBox& errorBox)
{
    // The callable holds a reference, so the error box must outlive it. Both callers pass it
    // straight into one call and keep no copy.
    return [&errorBox](const Sentence& caption, const Sentence& text) {
        return errorBox.askAbort(shownSentence(caption, platform::fileTextToQString),
                                 shownSentence(text, platform::fileTextToQString));
    };
}

QLabel* tableLabel(QWidget* panel, const QString& name, const QString& caption, QRect place, Qt::Alignment alignment)
{
    // The panel is the label's Qt parent and deletes it, so the arrays of labels hold borrowed
    // pointers.
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    // Names come from a file: as plain text, a name such as <b>Al</b> is shown letter for letter
    // instead of being taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

// The table of the five best times of the board's layout, its rows 1 to 5 in
// the three columns (element 0 is unused).
QFrame* createBestTimesPanel(QWidget* form, std::array<QLabel*, 6>& hiname, std::array<QLabel*, 6>& hitiles,
                             std::array<QLabel*, 6>& hitime)
{
    auto* Panel1 = new QFrame(form);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(777, 72, 195, 131);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFont(tilesFont(TableFontPixels));
    // A child widget does not paint its own background by default; without this the white set
    // below would not show.
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(white);

    for (std::size_t i = 1; i <= 5; ++i) {
        const QString number = QString::number(i);
        // Row 1 starts at 0 and row 5 at 96. With a height of 25 each label reaches one pixel into
        // the next row, and the last ends at 121, inside the panel's 131.
        const int top = 24 * static_cast<int>(i - 1);
        hiname[i] = tableLabel(Panel1, QStringLiteral("hiname") + number, QStringLiteral("hiname") + number,
                               QRect(6, top, 105, 25), Qt::AlignLeft);
        hitiles[i] = tableLabel(Panel1, QStringLiteral("hitiles") + number, QStringLiteral("120"),
                                QRect(96, top, 42, 25), Qt::AlignRight);
        hitime[i] = tableLabel(Panel1, QStringLiteral("hitime") + number, QStringLiteral("00:00"),
                               QRect(128, top, 62, 25), Qt::AlignRight);
    }
    return Panel1;
}

// After the table's file is read: false when the player chose Abort.
bool applyHiscoresRead(const HiscoresRead& read, BestTimesPanel& table, const OneBased<BestTimeEntry, 5>& shown,
                       platform::ErrorBox& errorBox)
{
    // Only Aborted stops the game. Missing leaves the labels as they stand, and Failed tells the
    // player but lets play go on without new figures.
    switch (read.status) {
    case HiscoresStatus::Loaded: table.displayhiscores(shown); break;
    case HiscoresStatus::Missing: break;
    case HiscoresStatus::Aborted: return false;
    case HiscoresStatus::Failed: errorBox.showError(shownSentence(read.errorText)); break;
    }
    return true;
}

}  // namespace

BestTimesPanel::BestTimesPanel(QWidget* window) { Panel1 = createBestTimesPanel(window, hiname, hitiles, hitime); }

// Replaces the text of all fifteen labels, the start-up placeholders included. Names pass through
// hinameText first; tiles and times are shown as the file has them.
void BestTimesPanel::displayhiscores(const OneBased<BestTimeEntry, 5>& table)
{
    for (std::size_t i = 1; i <= 5; ++i) {
        hiname[i]->setText(platform::fileTextToQString(hinameText(table[i].name)));
        hitiles[i]->setText(platform::fileTextToQString(table[i].tiles));
        hitime[i]->setText(platform::fileTextToQString(table[i].time));
    }
}

void BestTimesPanel::describe()
{
    platform::LabelTable table{TilesText::tr("Best times"),
                               {TilesText::tr("Name"), TilesText::tr("Tiles left"), TilesText::tr("Time")},
                               {},
                               true};
    // The order of the labels in a row must match the order of the headings above.
    for (std::size_t i = 1; i <= 5; ++i)
        table.rows.append({hiname[i], hitiles[i], hitime[i]});
    platform::describeAsTable(Panel1, table);
}

void TMainForm::readhiscores()
{
    // The namespace must be written out: inside the class the plain name would find this member
    // function instead.
    const HiscoresRead read = tiles::readhiscores(Game, askThrough(*services_.errorBox));
    if (!applyHiscoresRead(read, *bestTimes_, Game.BestTimes, *services_.errorBox))
        endProgram(true);
}

// Runs while Game still holds the board being closed, before a new layout is put in its place.
void TMainForm::checkhiscores()
{
    // A result reached with a hint or an undo is not the player's alone.
    if (!playAids_->help().mayEnterBestTimes())
        return;
    const HiscoresCheck check = tiles::checkhiscores(Game, askThrough(*services_.errorBox));
    // The table shown is the one the ranking read, not the one it may have written.
    if (check.read.status == HiscoresStatus::Loaded)
        bestTimes_->displayhiscores(check.tableRead);
    else if (!applyHiscoresRead(check.read, *bestTimes_, Game.BestTimes, *services_.errorBox))
        endProgram(true);
    // A result that could not be ranked or written is reported, but this alone does not end the
    // program.
    if (check.ranking == RankingStatus::ConversionFailed || check.ranking == RankingStatus::WriteFailed)
        services_.errorBox->showError(shownSentence(check.errorText));
}

// Game keeps the name in the file's text form, so it is converted here and not when a result is
// ranked.
void TMainForm::nameeditChange() { Game.PlayerName = platform::qStringToFileText(nameedit->text()); }

}  // namespace mokaru::tiles
