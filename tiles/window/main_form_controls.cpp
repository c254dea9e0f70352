// SPDX-License-Identifier: GPL-3.0-or-later

// The window definition: every control with its place, size and handler.

#include "tiles/window/main_form.h"

#include "platform/error_box/error_box.h"
#include "platform/fitted_text/fitted_text.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/window/best_times_panel.h"
#include "tiles/window/board_clock.h"
#include "tiles/window/form_board_start_side.h"
#include "tiles/window/hidden_counts.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/lose_notice_keys.h"
#include "tiles/window/music_buttons.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/window_font.h"
#include "tiles/window/window_palette.h"
#include "tiles/window/window_controls.h"
#include "tiles/window/window_picture.h"
#include "tiles/window/tiles_text.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace mokaru::tiles {

namespace {

// Builds the main window's child controls at fixed places in the design and connects them to the
// form's handlers. createControls calls createSideControls part-way, because the board clock made
// at its end is handed the time box that createSideControls makes. The win and lose notices come
// from one helper and start hidden. A count that finds no pair left shows the lose notice and
// stops the clock.
QFrame* createNotice(QWidget* form, const char* name, const char* pictureName, QLabel*& caption)
{
    auto* panel = new QFrame(form);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(149, 257, 481, 161);
    // The panel's own caption lies under the picture.
    caption = new QLabel(TilesText::tr("No more matches left"), panel);
    caption->setGeometry(panel->rect());
    caption->setAlignment(Qt::AlignCenter);
    // A child created later is stacked higher, so the picture covers the caption but for the last
    // column and row of pixels: 480 by 160 on a panel of 481 by 161.
    auto* picture = new PictureView(pictureName, panel);
    picture->setObjectName(QLatin1String(pictureName));
    picture->setGeometry(0, 0, 480, 160);
    panel->hide();
    return panel;
}

}  // namespace

void TMainForm::createControls()
{
    setWindowTitle(QStringLiteral("MokaruTiles v2.09"));
    setFont(tilesFont(WindowFontPixels));
    setPalette(tilesPalette());

    PaintBox = new BoardPaintBox(imagebuffer, this);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    connect(PaintBox, &BoardPaintBox::mouseMoved, this, &TMainForm::PaintBoxMouseMove);
    connect(PaintBox, &BoardPaintBox::mouseDown, this, &TMainForm::PaintBoxMouseDown);

    bestTimes_ = std::make_unique<BestTimesPanel>(this);
    createSideControls();
    boardStartSide_ = std::make_unique<BoardStartSide>(*this);
    boardStart_ = std::make_unique<BoardStarter>(this, *boardStartSide_);
    winpanel1024 = createNotice(this, "winpanel1024", "winbox1024", winCaption_);
    losepanel1024 = createNotice(this, "losepanel1024", "losebox1024", loseCaption_);
    // No pointer is kept, since the strip makes itself a child of the notice's parent, this form,
    // which deletes it. It has to come after the notice, whose place and width it reads.
    new LoseNoticeKeys(losepanel1024);
    boardStart_->createHiddenControls(this);
    // Both callbacks look up their members only when called. Neither may run during this
    // construction: counts_ is assigned once make_unique returns, and clock_ is still null until
    // the end of this method.
    counts_ = std::make_unique<HiddenCounts>(
        this, [this] { counts_->edgesbuttonClick(Game); },
        [this] {
            losepanel1024->show();
            clock_->stoptimer(Game);
        });

    clock_ = std::make_unique<BoardClock>(this, *services_.clock, timeedit, [this] { Timer1Timer(); });
}

void TMainForm::createSideControls()
{
    layoutnumedit2 = editBox(this, "layoutnumedit2", QRect(941, 39, 33, 26), SideFontPixels, false);
    layoutnumedit2->setMaxLength(2);
    piecesleftedit = editBox(this, "piecesleftedit", QRect(906, 210, 65, 26), SideFontPixels, false);
    nameedit = editBox(this, "nameedit", QRect(890, 256, 78, 27), SideFontPixels, true);
    // Set before the connect below, so this first text does not reach nameeditChange; a later
    // change of the text does, whether typed or set by code.
    nameedit->setText(QStringLiteral("no name"));
    nameedit->setTypedLimit(8);
    platform::fitLongValues(*nameedit, platform::NameStretch);
    connect(nameedit, &QLineEdit::textChanged, this, &TMainForm::nameeditChange);
    timeedit = editBox(this, "timeedit", QRect(890, 282, 78, 27), SideFontPixels, false);

    chosenimage = new PictureBox(QSize(67, 81), this);
    chosenimage->setObjectName(QStringLiteral("chosenimage"));
    // The size is that of one tile, the 67 by 81 that FormCreate stores in Game.TileWidth and
    // Game.TileHeight and resizes this box to, so the numbers have to change together.
    chosenimage->setGeometry(839, 355, 67, 81);
    remainingedit = editBox(this, "remainingedit", QRect(800, 435, 20, 20), RemainingFontPixels, false);
    remainingedit->setAlignment(Qt::AlignRight);

    // The error callback goes through services_ when an error comes, so services_.errorBox has to
    // stay valid as long as the music buttons can report one.
    music_ = new MusicButtons(
        this, services_.createMidiPlayer, [this](const QString& error) { services_.errorBox->showError(error); },
        services_.inWorkingFolder(HelpSettingsFileName));
}

}  // namespace mokaru::tiles
