// SPDX-License-Identifier: GPL-3.0-or-later

// The background music and its two buttons; which button shows is the only
// record of whether the music is on.

#include "tiles/window/main_form.h"

#include "platform/midi/midi_player.h"
#include "tiles/window/picture_button.h"

#include <QFileInfo>

namespace mokaru::tiles {

namespace {

constexpr const char* MusicFileName = "tiles1.mid";

}  // namespace

void TMainForm::openMusic()
{
    const std::string path = services_.inWorkingFolder(MusicFileName);
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return;
    MediaPlayer1 = services_.createMidiPlayer();
    MediaPlayer1->setFileName(path);
    if (const auto error = MediaPlayer1->open()) {
        dropMusic(*error);
        return;
    }
    // Loading the synthesizer, its libraries and the soundfont takes longer
    // than building the window, so the music is on from here but starts
    // right after the window's first frame is on the screen.
    if (Game.MusicAtStart) {
        showMusicButton(musicoffbutton);
        musicStartPending_ = true;
    } else {
        showMusicButton(musiconbutton);
    }
}

// Switching the music off or on before it started settles it instead, and a
// window closed by then plays nothing.
void TMainForm::startPendingMusic()
{
    if (!musicStartPending_ || programEnded_)
        return;
    musiconbuttonClick();
}

void TMainForm::musicoffbuttonClick()
{
    musicStartPending_ = false;
    MediaPlayer1->stop();
    MediaPlayer1->rewind();
    showMusicButton(musiconbutton);
}

// The sound device and the soundfont are first needed here, so a player
// whose music starts off learns of a missing device only when turning it on.
void TMainForm::musiconbuttonClick()
{
    musicStartPending_ = false;
    if (const auto error = MediaPlayer1->play()) {
        dropMusic(*error);
        return;
    }
    showMusicButton(musicoffbutton);
}

// The game goes on silently, without either button.
void TMainForm::dropMusic(const std::string& error)
{
    showError(error);
    MediaPlayer1.reset();
    showMusicButton(nullptr);
}

void TMainForm::showMusicButton(PictureButton* shown)
{
    musiconbutton->setVisible(shown == musiconbutton);
    musicoffbutton->setVisible(shown == musicoffbutton);
}

}  // namespace mokaru::tiles
