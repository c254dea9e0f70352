// The background music and its two buttons; which button shows is the only
// record of whether the music is on.

#include "main_form.h"

#include "midi_player.h"
#include "picture_button.h"

#include <QFileInfo>

namespace {

constexpr const char* MusicFileName = "tiles1.mid";

} // namespace

void TMainForm::openMusic()
{
    const std::string path = inWorkingFolder(MusicFileName);
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return;
    MediaPlayer1 = services_.createMidiPlayer();
    MediaPlayer1->setFileName(path);
    if (const auto error = MediaPlayer1->open()) {
        // The game goes on silently, without either button.
        showError(*error);
        MediaPlayer1.reset();
        return;
    }
    if (Game.MusicAtStart) {
        MediaPlayer1->play();
        showMusicButton(musicoffbutton);
    } else {
        showMusicButton(musiconbutton);
    }
}

void TMainForm::musicoffbuttonClick()
{
    MediaPlayer1->stop();
    MediaPlayer1->rewind();
    showMusicButton(musiconbutton);
}

void TMainForm::musiconbuttonClick()
{
    MediaPlayer1->play();
    showMusicButton(musicoffbutton);
}

void TMainForm::showMusicButton(PictureButton* shown)
{
    musiconbutton->setVisible(shown == musiconbutton);
    musicoffbutton->setVisible(shown == musicoffbutton);
}
