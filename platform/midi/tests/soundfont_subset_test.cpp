// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/midi/fluid_session.h"
#include "platform/midi/midi_file_check.h"
#include "platform/midi/offline_renderer.h"
#include "platform/midi/soundfont_lookup.h"
#include "platform/midi/soundfont_subset.h"
#include "platform/testing/same_samples.h"

using namespace mokaru::platform;

namespace {

class SubsetOfInstalledSoundfont : public testing::Test {
protected:
    void SetUp() override
    {
        const auto found = findSoundfont(standardSoundfontPaths());
        if (!found)
            GTEST_SKIP() << "no General MIDI soundfont installed";
        soundfont = *found;
    }

    std::filesystem::path soundfont;
};

TEST_F(SubsetOfInstalledSoundfont, KeepsThePresetsWantedOrThoseFluidSynthPlaysInstead)
{
    struct Case {
        std::set<PresetNumber> wanted;
        std::vector<PresetNumber> kept;
    };
    const Case cases[] = {
        {{{0, 107}, {0, 77}}, {{0, 77}, {0, 107}}},
        {{{100, 77}}, {{0, 77}}},
        {{{PercussionBank, 0}, {0, 0}}, {{0, 0}, {PercussionBank, 0}}},
    };
    for (const Case& c : cases) {
        const auto subset = SoundfontSubset::make(soundfont, c.wanted);
        ASSERT_TRUE(subset);
        std::vector<PresetNumber> kept = subset->presets();
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept);
        EXPECT_LT(subset->size(), std::filesystem::file_size(soundfont));
    }
}

// The view reads the file's own parts where they are: what precedes the
// preset data is the file's, byte for byte.
TEST_F(SubsetOfInstalledSoundfont, ReadsTheSamplesFromTheFile)
{
    const auto subset = SoundfontSubset::make(soundfont, {{0, 0}});
    ASSERT_TRUE(subset);
    std::FILE* stream = std::fopen(soundfont.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    std::vector<unsigned char> start(4096);
    std::vector<unsigned char> viewed(start.size());
    ASSERT_EQ(std::fread(start.data(), 1, start.size(), stream), start.size());
    EXPECT_TRUE(subset->read(stream, 12, viewed.data() + 12, viewed.size() - 12));
    EXPECT_TRUE(std::equal(start.begin() + 12, start.end(), viewed.begin() + 12));
    EXPECT_FALSE(subset->read(stream, subset->size() - 2, viewed.data(), 4));
    std::fclose(stream);
}

TEST(SoundfontSubset, IsNotMadeOfAFileItCannotFollow)
{
    const auto path = std::filesystem::path(testing::TempDir()) / "not_a_soundfont.sf2";
    // A soundfont's header whose list has no room for its own header.
    const char bytes[] = {'R', 'I', 'F', 'F', 8, 0, 0, 0, 's', 'f', 'b', 'k', 'L', 'I', 'S', 'T'};
    std::ofstream(path, std::ios::binary).write(bytes, sizeof bytes);
    EXPECT_FALSE(SoundfontSubset::make(path, {{0, 0}}));
    EXPECT_FALSE(SoundfontSubset::make(path.parent_path() / "missing.sf2", {{0, 0}}));
}

// The preset data's last chunk has an odd size and the list ends before its
// pad byte: reading stops at the list's end.
TEST(SoundfontSubset, IsNotMadeOfAPresetListEndingInAnOddChunk)
{
    const auto path = std::filesystem::path(testing::TempDir()) / "odd_chunk.sf2";
    const char bytes[] = {'R', 'I', 'F', 'F', 26,  0,   0,   0,   's', 'f', 'b', 'k', 'L', 'I', 'S', 'T', 13,
                          0,   0,   0,   'p', 'd', 't', 'a', 'p', 'h', 'd', 'r', 1,   0,   0,   0,   7,   0};
    static_assert(sizeof bytes == 34);
    std::ofstream(path, std::ios::binary).write(bytes, sizeof bytes);
    EXPECT_FALSE(SoundfontSubset::make(path, {{0, 0}}));
}

// The game's piece loaded with the presets it selects sounds exactly as with
// the whole soundfont, played through twice as after switching the music
// off and on again.
TEST_F(SubsetOfInstalledSoundfont, ThePieceSoundsAsWithTheWholeSoundfont)
{
    const std::string piece = MOKARU_GAME_PIECE;
    std::vector<float> rendered[2];
    const FluidSession::Presets presets[2] = {FluidSession::Presets::OfThePiece, FluidSession::Presets::All};
    for (int i = 0; i < 2; ++i) {
        auto loaded = FluidSession::load(standardSoundfontPaths(), piece, presets[i]);
        ASSERT_TRUE(loaded.session) << *loaded.error;
        OfflineRenderer renderer(std::move(loaded.session));
        const std::size_t limit = std::size_t{600} * static_cast<std::size_t>(renderer.sampleRate());
        renderer.renderToEnd(limit, &rendered[i]);
        renderer.session().rewind();
        renderer.renderToEnd(limit, &rendered[i]);
    }
    ASSERT_GT(rendered[0].size(), 0U);
    EXPECT_EQ(rendered[0].size(), rendered[1].size());
    EXPECT_TRUE(sameSamples(rendered[0], rendered[1]));
}

}  // namespace
