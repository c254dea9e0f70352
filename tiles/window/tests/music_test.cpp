#include "window_fixture.h"

#include "picture_button.h"

namespace {

class Music : public WindowTest {
protected:
    void withMusicFile(const std::string& line7)
    {
        folder.write("tiles1.mid", "MThd");
        writeConfiguration("Player", line7, "");
    }
    bool onShown() const { return form->musiconbutton->isVisible(); }
    bool offShown() const { return form->musicoffbutton->isVisible(); }
};

TEST_F(Music, WithoutTheFileThereIsNoPlayerAndNoButton)
{
    writeConfiguration("Player", "1", "");
    open();
    EXPECT_TRUE(musicCalls.empty());
    EXPECT_FALSE(onShown());
    EXPECT_FALSE(offShown());
}

TEST_F(Music, LineSevenOfOnePlaysAtStartAndShowsTheOffButton)
{
    withMusicFile("1");
    open();
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"setFileName tiles1.mid", "open", "play"}));
    EXPECT_TRUE(offShown());
    EXPECT_FALSE(onShown());
}

TEST_F(Music, AnyOtherLineSevenStaysSilentAndShowsTheOnButton)
{
    for (const std::string line7 : {"0", "yes", " 1", ""}) {
        musicCalls.clear();
        withMusicFile(line7);
        open();
        EXPECT_EQ(musicCalls, (std::vector<std::string>{"setFileName tiles1.mid", "open"})) << line7;
        EXPECT_TRUE(onShown()) << line7;
        EXPECT_FALSE(offShown()) << line7;
    }
}

TEST_F(Music, OffStopsAndRewindsSoThatOnPlaysFromTheStart)
{
    withMusicFile("1");
    open();
    musicCalls.clear();
    QTest::mouseClick(form->musicoffbutton, Qt::LeftButton);
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"stop", "rewind"}));
    EXPECT_TRUE(onShown());
    EXPECT_FALSE(offShown());
    QTest::mouseClick(form->musiconbutton, Qt::LeftButton);
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"stop", "rewind", "play"}));
    EXPECT_TRUE(offShown());
    EXPECT_FALSE(onShown());
}

TEST_F(Music, PlayerThatCannotOpenIsReportedAndTheGameGoesOnSilently)
{
    withMusicFile("1");
    musicOpenError = "tiles1.mid is not a valid MIDI file";
    open();
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("tiles1.mid is not a valid MIDI file.")});
    EXPECT_EQ(musicCalls, (std::vector<std::string>{"setFileName tiles1.mid", "open"}));
    EXPECT_FALSE(onShown());
    EXPECT_FALSE(offShown());
    EXPECT_FALSE(form->programEnded());
    EXPECT_EQ(form->Game.TilesLeft, 120) << "the first board is still dealt";
}

} // namespace
