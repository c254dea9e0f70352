// SPDX-License-Identifier: GPL-3.0-or-later

// The window definition: every control with its place, size and handler.

#include "tiles/window/main_form.h"

#include "platform/error_box/error_box.h"
#include "platform/fitted_text/fitted_text.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/window/best_times_panel.h"
#include "tiles/window/board_clock.h"
#include "tiles/window/board_number_spin.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/lose_notice_keys.h"
#include "tiles/window/music_buttons.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/picture_button.h"
#include "tiles/window/window_font.h"
#include "tiles/window/window_palette.h"
#include "tiles/window/window_picture.h"
#include "tiles/window/tiles_text.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace mokaru::tiles {

namespace {

EditBox* editBox(QWidget* parent, const char* name, QRect place, int fontPixels, bool enabled)
{
    auto* edit = new EditBox(fontPixels, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    edit->setEnabled(enabled);
    return edit;
}

PictureButton* pictureButton(QWidget* parent, const char* name, const QString& words, QRect place)
{
    auto* button = new PictureButton(name, words, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

QPushButton* hiddenButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->hide();
    return button;
}

QFrame* hiddenPanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->hide();
    return panel;
}

QFrame* createNotice(QWidget* form, const char* name, const char* pictureName, QLabel*& caption)
{
    auto* panel = new QFrame(form);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(149, 257, 481, 161);
    // The panel's own caption lies under the picture.
    caption = new QLabel(TilesText::tr("No more matches left"), panel);
    caption->setGeometry(panel->rect());
    caption->setAlignment(Qt::AlignCenter);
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
    createBoardButtons();
    winpanel1024 = createNotice(this, "winpanel1024", "winbox1024", winCaption_);
    losepanel1024 = createNotice(this, "losepanel1024", "losebox1024", loseCaption_);
    new LoseNoticeKeys(losepanel1024);
    createHiddenControls();

    clock_ = std::make_unique<BoardClock>(this, *services_.clock, timeedit, [this] { Timer1Timer(); });
}

void TMainForm::createSideControls()
{
    layoutnumedit2 = editBox(this, "layoutnumedit2", QRect(941, 39, 33, 26), SideFontPixels, false);
    layoutnumedit2->setMaxLength(2);
    piecesleftedit = editBox(this, "piecesleftedit", QRect(906, 210, 65, 26), SideFontPixels, false);
    nameedit = editBox(this, "nameedit", QRect(890, 256, 78, 27), SideFontPixels, true);
    nameedit->setText(QStringLiteral("no name"));
    nameedit->setTypedLimit(8);
    platform::fitLongValues(*nameedit, platform::NameStretch);
    connect(nameedit, &QLineEdit::textChanged, this, &TMainForm::nameeditChange);
    timeedit = editBox(this, "timeedit", QRect(890, 282, 78, 27), SideFontPixels, false);

    chosenimage = new PictureBox(QSize(67, 81), this);
    chosenimage->setObjectName(QStringLiteral("chosenimage"));
    chosenimage->setGeometry(839, 355, 67, 81);
    remainingedit = editBox(this, "remainingedit", QRect(800, 435, 20, 20), RemainingFontPixels, false);
    remainingedit->setAlignment(Qt::AlignRight);

    music_ = new MusicButtons(
        this, services_.createMidiPlayer, [this](const QString& error) { services_.errorBox->showError(error); },
        services_.inWorkingFolder(HelpSettingsFileName));
}

void TMainForm::createBoardButtons()
{
    sameboardbutton1024
        = pictureButton(this, "sameboardbutton1024", TilesText::tr("Retry this board"), QRect(775, 514, 199, 26));
    randombutton1024
        = pictureButton(this, "randombutton1024", TilesText::tr("Choose random board"), QRect(775, 543, 196, 26));
    chooseboard1024
        = pictureButton(this, "chooseboard1024", TilesText::tr("Choose board number :"), QRect(775, 573, 168, 26));
    connect(sameboardbutton1024, &QAbstractButton::clicked, this, &TMainForm::NewBoard_buttonClick);
    connect(randombutton1024, &QAbstractButton::clicked, this, &TMainForm::randomboardbuttonClick);
    connect(chooseboard1024, &QAbstractButton::clicked, this, &TMainForm::chooseboardbuttonClick);

    chooseboardspin = new BoardNumberSpin(this);
    chooseboardspin->setObjectName(QStringLiteral("chooseboardspin"));
    chooseboardspin->setGeometry(945, 573, 41, 26);
    chooseboardspin->setFont(tilesFont(SideFontPixels));
    chooseboardspin->setValue(1);
    QPalette palette = chooseboardspin->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    palette.setColor(QPalette::Text, QColor(64, 0, 64));
    chooseboardspin->setPalette(palette);
}

void TMainForm::createHiddenControls()
{
    newboard_speedbutton = hiddenButton(this, "newboard_speedbutton", TilesText::tr("Same board"));
    randomboardbutton = hiddenButton(this, "randomboardbutton", TilesText::tr("Random board"));
    chooseboardbutton = hiddenButton(this, "chooseboardbutton", TilesText::tr("Choose board"));
    connect(newboard_speedbutton, &QPushButton::clicked, this, &TMainForm::NewBoard_buttonClick);
    connect(randomboardbutton, &QPushButton::clicked, this, &TMainForm::randomboardbuttonClick);
    connect(chooseboardbutton, &QPushButton::clicked, this, &TMainForm::chooseboardbuttonClick);

    win_panel = hiddenPanel(this, "win_panel");
    lose_panel = hiddenPanel(this, "lose_panel");

    edgesbutton = hiddenButton(this, "edgesbutton", TilesText::tr("edges"));
    connect(edgesbutton, &QPushButton::clicked, this, &TMainForm::edgesbuttonClick);

    layoutnumedit = editBox(this, "layoutnumedit", QRect(0, 0, 121, 26), SideFontPixels, true);
    layoutnumedit->hide();
    e_label = new QLabel(this);
    e_label->setObjectName(QStringLiteral("e_label"));
    e_label->hide();
    ve_label = new QLabel(this);
    ve_label->setObjectName(QStringLiteral("ve_label"));
    ve_label->hide();
}

}  // namespace mokaru::tiles
