// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/music_buttons.h"

#include "platform/midi/midi_player.h"
#include "platform/midi/music_error_qt.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/window/picture_button.h"
#include "tiles/window/tiles_text.h"

#include <QAbstractButton>
#include <QFileInfo>

#include <string_view>
#include <utility>

namespace mokaru::tiles {

namespace {

PictureButton* musicButton(QWidget* window, const char* name, const QString& words)
{
    auto* button = new PictureButton(name, words, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(774, 475, 168, 33);
    button->hide();
    return button;
}

// The failure of the music's start last told, kept until the music plays.
constexpr std::string_view MusicFailureSetting = "music could not start:";

}  // namespace

MusicButtons::MusicButtons(QWidget* window, CreatePlayer createPlayer, ShowError showError, std::string settingsPath)
    : QObject(window), createPlayer_(std::move(createPlayer)), showError_(std::move(showError)),
      settingsPath_(std::move(settingsPath))
{
    musiconbutton = musicButton(window, "musiconbutton", TilesText::tr("Turn music on"));
    musicoffbutton = musicButton(window, "musicoffbutton", TilesText::tr("Turn music off"));
    connect(musiconbutton, &QAbstractButton::clicked, this, &MusicButtons::musiconbuttonClick);
    connect(musicoffbutton, &QAbstractButton::clicked, this, &MusicButtons::musicoffbuttonClick);
}

MusicButtons::~MusicButtons() = default;

void MusicButtons::openMusic(const std::string& path, bool atStart)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return;
    MediaPlayer1 = createPlayer_();
    MediaPlayer1->setFileName(path);
    if (const auto error = MediaPlayer1->open()) {
        dropMusic(*error);
        return;
    }
    // Loading the synthesizer, its libraries and the soundfont takes longer
    // than building the window, so the music is on from here but starts
    // right after the window's first frame is on the screen.
    if (atStart) {
        showMusicButton(musicoffbutton);
        musicStartPending_ = true;
    } else {
        showMusicButton(musiconbutton);
    }
}

// Switching the music off or on before it started settles it instead. A
// start that fails as the last one did leaves the music off without a word;
// the on button says it again.
void MusicButtons::startPendingMusic()
{
    if (!musicStartPending_)
        return;
    musicStartPending_ = false;
    const auto error = MediaPlayer1->play();
    if (!error) {
        forgetMusicFailure();
        showMusicButton(musicoffbutton);
        return;
    }
    // Remembered in English, so that it counts as told in every language.
    const std::string told = platform::englishText(*error);
    if (readHelpSetting(settingsPath_, MusicFailureSetting) == told) {
        showMusicButton(musiconbutton);
        return;
    }
    writeHelpSetting(settingsPath_, MusicFailureSetting, told);
    dropMusic(*error);
}

void MusicButtons::forgetMusicFailure()
{
    if (readHelpSetting(settingsPath_, MusicFailureSetting))
        writeHelpSetting(settingsPath_, MusicFailureSetting, std::nullopt);
}

void MusicButtons::switchMusic()
{
    for (PictureButton* button : {musiconbutton, musicoffbutton})
        if (button->isVisible()) {
            button->click();
            return;
        }
}

void MusicButtons::musicoffbuttonClick()
{
    musicStartPending_ = false;
    MediaPlayer1->stop();
    MediaPlayer1->rewind();
    showMusicButton(musiconbutton);
}

// The sound device and the soundfont are first needed here, so a player
// whose music starts off learns of a missing device only when turning it on.
void MusicButtons::musiconbuttonClick()
{
    musicStartPending_ = false;
    if (const auto error = MediaPlayer1->play()) {
        writeHelpSetting(settingsPath_, MusicFailureSetting, platform::englishText(*error));
        dropMusic(*error);
        return;
    }
    forgetMusicFailure();
    showMusicButton(musicoffbutton);
}

// The game goes on silently, without either button.
void MusicButtons::dropMusic(const platform::MusicError& error)
{
    showError_(platform::shownMusicError(error));
    MediaPlayer1.reset();
    showMusicButton(nullptr);
}

void MusicButtons::showMusicButton(PictureButton* shown)
{
    musiconbutton->setVisible(shown == musiconbutton);
    musicoffbutton->setVisible(shown == musicoffbutton);
}

}  // namespace mokaru::tiles
