// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "tiles/window/picture_button.h"

#include "platform/translation/translation.h"

#include <QTranslator>

using namespace mokaru::tiles;
using mokaru::platform::MusicError;

namespace {

// Each test sets up the folder and any failure to come before open(), then reads musicCalls, the
// ordered record of what the player was asked to do, beside the visible state of the two buttons.
// A normal start with music reads setFileName, open, play.
class Music : public WindowTest {
protected:
    void withMusicFile(const std::string& line7)
    {
        // The file holds just the four-byte tag that begins a MIDI file, with no tracks after it:
        // these tests look at the calls to the player, not at notes.
        folder.write("tiles1.mid", "MThd");
        writeConfiguration("Player", line7, "");
    }
    // The player is given the music file of the working folder.
    std::string musicFileCall() const { return "setFileName " + folder.file("tiles1.mid"); }
    // isVisible() is false for a child of a window that has not been shown, so these two helpers
    // tell something only once the window is up.
    bool onShown() const { return control<PictureButton>("musiconbutton")->isVisible(); }
    bool offShown() const { return control<PictureButton>("musicoffbutton")->isVisible(); }
};

TEST_F(Music, WithoutTheFileThereIsNoPlayerAndNoButton)
{
    writeConfiguration("Player", "1", "");
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(musicCalls.empty());
    EXPECT_FALSE(onShown());
    EXPECT_FALSE(offShown());
}

TEST_F(Music, LineSevenOfOnePlaysAtStartAndShowsTheOffButton)
{
    withMusicFile("1");
    ASSERT_NO_FATAL_FAILURE(open());
    // The play comes after the first paint and so may follow the return of open(): the comparison
    // is retried while events run.
    QTRY_COMPARE(musicCalls, (std::vector<std::string>{musicFileCall(), "open", "play"}));
    EXPECT_TRUE(offShown());
    EXPECT_FALSE(onShown());
}

// The music is on from the start, but the synthesizer is loaded only once
// the window has been painted.
TEST_F(Music, MusicAtStartPlaysOnceTheFirstFrameIsShown)
{
    withMusicFile("1");
    showWindow = false;
    ASSERT_NO_FATAL_FAILURE(open());
    // A play already waiting in the event queue would run here, so the two calls below show that
    // the start really waits for the window.
    QCoreApplication::processEvents();
    EXPECT_EQ(musicCalls, (std::vector<std::string>{musicFileCall(), "open"}));
    // isHidden() reads the button's own flag; isVisible() would be false here whichever button was
    // chosen, as the window itself is not shown yet.
    EXPECT_FALSE(control<PictureButton>("musicoffbutton")->isHidden());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTRY_COMPARE(musicCalls, (std::vector<std::string>{musicFileCall(), "open", "play"}));
    // A second paint, at once, with its events delivered: a start tied to every paint would add a
    // fourth call.
    form->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(musicCalls.size(), 3U) << "played once, not at every paint";
}

// Turned off before it started, the music stays off.
TEST_F(Music, OffBeforeTheFirstFrameKeepsTheMusicOff)
{
    withMusicFile("1");
    showWindow = false;
    ASSERT_NO_FATAL_FAILURE(open());
    QTest::mouseClick(control<PictureButton>("musicoffbutton"), Qt::LeftButton);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    // The click gives stop and rewind even though nothing has played, and no play follows them: it
    // has called off the start that was waiting for the first frame.
    EXPECT_EQ(musicCalls, (std::vector<std::string>{musicFileCall(), "open", "stop", "rewind"}));
    EXPECT_TRUE(onShown());
}

TEST_F(Music, AnyOtherLineSevenStaysSilentAndShowsTheOnButton)
{
    // The value must be exactly "1": the leading blank in " 1" is enough to keep the music off, as
    // is an empty line.
    for (const std::string line7 : {"0", "yes", " 1", ""}) {
        SCOPED_TRACE("line 7 \"" + line7 + "\"");
        musicCalls.clear();
        withMusicFile(line7);
        ASSERT_NO_FATAL_FAILURE(open());
        // The file is opened even when the music stays off, which leaves the on button with a
        // player ready to play.
        EXPECT_EQ(musicCalls, (std::vector<std::string>{musicFileCall(), "open"}));
        EXPECT_TRUE(onShown());
        EXPECT_FALSE(offShown());
    }
}

TEST_F(Music, OffStopsAndRewindsSoThatOnPlaysFromTheStart)
{
    withMusicFile("1");
    ASSERT_NO_FATAL_FAILURE(open());
    // The play at start has to arrive before the list is cleared, or it would land among the calls
    // of the off button.
    QTRY_COMPARE(musicCalls.size(), 3U);
    musicCalls.clear();
    QTest::mouseClick(control<PictureButton>("musicoffbutton"), Qt::LeftButton);
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"stop", "rewind"}));
    EXPECT_TRUE(onShown());
    EXPECT_FALSE(offShown());
    QTest::mouseClick(control<PictureButton>("musiconbutton"), Qt::LeftButton);
    // Turning the music on adds a bare play with no rewind of its own: starting from the beginning
    // rests on the rewind made when it was turned off.
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"stop", "rewind", "play"}));
    EXPECT_TRUE(offShown());
    EXPECT_FALSE(onShown());
}

TEST_F(Music, PlayerThatCannotOpenIsReportedAndTheGameGoesOnSilently)
{
    withMusicFile("1");
    musicOpenError = MusicError{MusicError::Sentence::NotMidiFile, "tiles1.mid"};
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("tiles1.mid is not a valid MIDI file.")});
    EXPECT_EQ(musicCalls, (std::vector<std::string>{musicFileCall(), "open"}));
    EXPECT_FALSE(onShown());
    EXPECT_FALSE(offShown());
    EXPECT_FALSE(form->programEnded());
    EXPECT_EQ(form->Game.TilesLeft, 120) << "the first board is still dealt";
}

TEST_F(Music, FolderUnderTheMusicFileNameIsReportedAndTheGameGoesOnSilently)
{
    // A directory takes the name, so the music is not passed over quietly as with a missing file,
    // but reported as a file that cannot be opened.
    std::filesystem::create_directory(folder.file("tiles1.mid"));
    writeConfiguration("Player", "1", "");
    systemMidiPlayer = true;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(errors.errors,
              QStringList{QString::fromStdString("Cannot open file " + folder.file("tiles1.mid") + ".")});
    EXPECT_FALSE(onShown());
    EXPECT_FALSE(offShown());
    EXPECT_EQ(form->Game.TilesLeft, 120) << "the first board is still dealt";
}

// The synthesizer and the sound device start with the first play, so their
// failure comes when the music is first turned on, right after the first
// frame or by the button.
TEST_F(Music, DeviceThatCannotStartAtTheFirstPlayIsReportedThenAndDropsTheButtons)
{
    // With "1" the play comes by itself after the first frame, with "0" it waits for the click;
    // both rounds must end in the same three calls and the same report.
    for (const std::string line7 : {"1", "0"}) {
        SCOPED_TRACE("line 7 \"" + line7 + "\"");
        musicCalls.clear();
        errors.errors.clear();
        withMusicFile(line7);
        musicPlayError = MusicError{MusicError::Sentence::NoSoundDevice, {}};
        ASSERT_NO_FATAL_FAILURE(open());
        if (line7 == "0") {
            EXPECT_TRUE(errors.errors.isEmpty()) << "nothing is reported while the music stays off";
            ASSERT_TRUE(onShown());
            QTest::mouseClick(control<PictureButton>("musiconbutton"), Qt::LeftButton);
        }
        QTRY_COMPARE(errors.errors, QStringList{QStringLiteral("No sound output device is available for the music.")});
        EXPECT_EQ(musicCalls, (std::vector<std::string>{musicFileCall(), "open", "play"}));
        EXPECT_FALSE(onShown());
        EXPECT_FALSE(offShown());
        EXPECT_FALSE(form->programEnded());
        EXPECT_EQ(form->Game.TilesLeft, 120) << "the board is still in play";
    }
}

// A machine without a sound device hears of it at one start, not at each:
// the next starts are silent with the on button, which tells it again, and
// a start on which the music plays again makes the next failure told anew.
TEST_F(Music, StartWithoutADeviceIsToldOnceUntilTheMusicPlaysAgain)
{
    withMusicFile("1");
    const QStringList told{QStringLiteral("No sound output device is available for the music.")};
    // The old window goes before the lists are cleared, so nothing it does while closing is
    // counted for the new start. The folder stays, and its settings file carries the memory from
    // one start to the next. A failed play is recorded too, so three calls are awaited either way;
    // std::nullopt lets the play succeed.
    const auto startAgain = [&](std::optional<MusicError> playError) {
        form.reset();
        errors.errors.clear();
        musicCalls.clear();
        musicPlayError = std::move(playError);
        open();
        QTRY_COMPARE(musicCalls.size(), 3U);
        QCoreApplication::processEvents();
    };
    const MusicError noDevice{MusicError::Sentence::NoSoundDevice, {}};
    const std::string rememberedNoDevice = "music could not start: No sound output device is available for the music";

    ASSERT_NO_FATAL_FAILURE(startAgain(noDevice));
    EXPECT_EQ(errors.errors, told);
    EXPECT_NE(folder.read("mt_help.txt").find(rememberedNoDevice), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(startAgain(noDevice));
    EXPECT_TRUE(errors.errors.isEmpty()) << "the second start is silent";
    ASSERT_TRUE(onShown());
    QTest::mouseClick(control<PictureButton>("musiconbutton"), Qt::LeftButton);
    EXPECT_EQ(errors.errors, told) << "turning the music on tells it again";

    ASSERT_NO_FATAL_FAILURE(startAgain(std::nullopt));
    EXPECT_TRUE(offShown()) << "the device is back";
    // A play that succeeds takes the remembered failure out of the settings, which is why the same
    // failure is told again at the next start.
    EXPECT_EQ(folder.read("mt_help.txt").find("music could not start"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(startAgain(noDevice));
    EXPECT_EQ(errors.errors, told) << "gone again after it came back: told again";
    // The settings now hold the missing device. What is remembered is the sentence, not the mere
    // fact of a failure, so a different one is told at once.
    ASSERT_NO_FATAL_FAILURE(startAgain(MusicError{MusicError::Sentence::SoundfontNotLoaded, "/x.sf2"}));
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("Cannot load the soundfont /x.sf2.")}) << "another failure";
}

// The box tells a failure in the player's language, but the settings remember it in English:
// told in one language, it is not told again in another, and a settings file of an older
// game keeps it quiet too.
TEST_F(Music, FailureIsToldInThePlayersLanguageAndRememberedInEnglish)
{
    const auto startIn = [&](const char* language) {
        // findChildren() returns a list of its own, so deleting the translators inside the loop
        // does not disturb it.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        mokaru::platform::installTranslations(QStringLiteral("tiles"), {QLatin1String(language)});
        form.reset();
        errors.errors.clear();
        musicCalls.clear();
        open();
        QTRY_COMPARE(musicCalls.size(), 3U);
        QCoreApplication::processEvents();
    };
    withMusicFile("1");
    musicPlayError = MusicError{MusicError::Sentence::NoSoundDevice, {}};
    const std::string remembered = "music could not start: No sound output device is available for the music";

    ASSERT_NO_FATAL_FAILURE(startIn("de"));
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("Für die Musik ist kein Audio-Ausgabegerät verfügbar.")});
    EXPECT_NE(folder.read("mt_help.txt").find(remembered), std::string::npos);
    // Were the German sentence remembered, it would not match the Japanese one and the failure
    // would be told a second time.
    ASSERT_NO_FATAL_FAILURE(startIn("ja"));
    EXPECT_TRUE(errors.errors.isEmpty()) << "told in German already";
    EXPECT_TRUE(onShown());
    ASSERT_NO_FATAL_FAILURE(startIn("C"));
    EXPECT_TRUE(errors.errors.isEmpty()) << "told in German already";
    // The silent starts leave the remembered line in place; it takes a successful play to remove
    // it.
    EXPECT_NE(folder.read("mt_help.txt").find(remembered), std::string::npos);
}

}  // namespace
