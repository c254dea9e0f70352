// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The background music and its two buttons; which button shows is the only
// record of whether the music is on.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace mokaru::platform {
class MidiPlayer;
struct MusicError;
}

namespace mokaru::tiles {

class PictureButton;

class MusicButtons final : public QObject {
public:
    using CreatePlayer = std::function<std::unique_ptr<platform::MidiPlayer>()>;
    using ShowError = std::function<void(const QString& error)>;

    // The two buttons in their place in `window`, both hidden until the music
    // opens. A failure of the music's start is kept in the settings file at
    // `settingsPath` until the music plays: a machine without a sound device
    // hears of it at one start, not at each.
    MusicButtons(QWidget* window, CreatePlayer createPlayer, ShowError showError, std::string settingsPath);
    ~MusicButtons() override;

    // Opens the piece at `path` when it is there, on when `atStart`; an
    // error leaves the game silent, without either button.
    void openMusic(const std::string& path, bool atStart);
    // The music switched on at start waits for the window's first frame.
    bool startPending() const { return musicStartPending_; }
    void startPendingMusic();
    // The button shown is pressed, as by a click.
    void switchMusic();

    void musicoffbuttonClick();
    void musiconbuttonClick();

private:
    void dropMusic(const platform::MusicError& error);
    void forgetMusicFailure();
    void showMusicButton(PictureButton* shown);

    PictureButton* musiconbutton = nullptr;
    PictureButton* musicoffbutton = nullptr;
    CreatePlayer createPlayer_;
    ShowError showError_;
    std::string settingsPath_;
    std::unique_ptr<platform::MidiPlayer> MediaPlayer1;
    bool musicStartPending_ = false;
};

}  // namespace mokaru::tiles
