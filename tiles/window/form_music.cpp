// SPDX-License-Identifier: GPL-3.0-or-later

// The background music and its two buttons; which button shows is the only
// record of whether the music is on.

#include "tiles/window/main_form.h"

#include "platform/midi/midi_player.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/window/picture_button.h"

#include <QFileInfo>

namespace mokaru::tiles {

namespace {

constexpr const char* MusicFileName = "tiles1.mid";
// The failure of the music's start last told, kept until the music plays:
// a machine without a sound device hears of it once, not at every start.
constexpr std::string_view MusicFailureSetting = "music could not start:";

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
// window closed by then plays nothing. A start that fails as the last one did
// leaves the music off without a word; the on button says it again.
void TMainForm::startPendingMusic()
{
    if (!musicStartPending_ || programEnded_)
        return;
    musicStartPending_ = false;
    const auto error = MediaPlayer1->play();
    if (!error) {
        forgetMusicFailure();
        showMusicButton(musicoffbutton);
        return;
    }
    const std::string settings = services_.inWorkingFolder(HelpSettingsFileName);
    if (readHelpSetting(settings, MusicFailureSetting) == *error) {
        showMusicButton(musiconbutton);
        return;
    }
    writeHelpSetting(settings, MusicFailureSetting, *error);
    dropMusic(*error);
}

void TMainForm::forgetMusicFailure()
{
    const std::string settings = services_.inWorkingFolder(HelpSettingsFileName);
    if (readHelpSetting(settings, MusicFailureSetting))
        writeHelpSetting(settings, MusicFailureSetting, std::nullopt);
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
        writeHelpSetting(services_.inWorkingFolder(HelpSettingsFileName), MusicFailureSetting, *error);
        dropMusic(*error);
        return;
    }
    forgetMusicFailure();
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
