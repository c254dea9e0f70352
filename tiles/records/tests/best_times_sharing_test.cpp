// SPDX-License-Identifier: GPL-3.0-or-later

// Best-times files shared between running games: two games ranking into one
// table at once, and a game killed while it writes a table.

#include "tiles/records/best_times.h"

#include "tiles/files/tests/best_times_bytes.h"
#include "platform/text_file/file_lock.h"
#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

using namespace std::chrono_literals;

// A folder in memory where the system has one: the syncs of every write to
// disk would make up nearly all of these tests' run time, and nothing they
// check depends on them.
std::filesystem::path fastFolder()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

const AskAbort NeverAbort = [](const Sentence&, const Sentence&) { return false; };

std::string clockText(int seconds)
{
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

int temporaryFiles(const std::filesystem::path& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    return count;
}

// A game in a child process that ranks one result each time the test says
// go, and answers when it is done.
class RankingGame {
public:
    RankingGame(const std::string& dataPath, int number, int rounds)
    {
        int go[2];
        int done[2];
        if (::pipe(go) != 0 || ::pipe(done) != 0)
            throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(go[1]);
            ::close(done[0]);
            ::_exit(play(dataPath, number, rounds, go[0], done[1]));
        }
        ::close(go[0]);
        ::close(done[1]);
        go_ = go[1];
        done_ = done[0];
    }
    ~RankingGame()
    {
        ::close(go_);
        ::close(done_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }

    // A child that misses the byte fails its own wait, which the test sees.
    void go() const { [[maybe_unused]] const ssize_t written = ::write(go_, "g", 1); }
    bool waitDone() const
    {
        char answer = 0;
        return ::read(done_, &answer, 1) == 1 && answer == 'e';
    }

    // The result of a round: every result beats all of an earlier round.
    static int seconds(int round, int number) { return 3000 - 2 * round - number; }
    static std::string name(int round, int number)
    {
        return "G" + std::to_string(number) + "-" + std::to_string(round);
    }

private:
    static int play(const std::string& dataPath, int number, int rounds, int go, int done)
    {
        GameState state;
        state.DataPath = dataPath;
        state.LayoutNumber = 1;
        state.TilesLeft = 0;
        for (int round = 0; round < rounds; ++round) {
            char signal = 0;
            if (::read(go, &signal, 1) != 1)
                return 1;
            state.PlayerName = name(round, number);
            state.ElapsedSeconds = seconds(round, number);
            state.ElapsedText = clockText(state.ElapsedSeconds);
            const bool entered = checkhiscores(state, NeverAbort).ranking == RankingStatus::Entered;
            if (::write(done, entered ? "e" : "n", 1) != 1)
                return 1;
        }
        return 0;
    }

    pid_t pid_ = -1;
    int go_ = -1;
    int done_ = -1;
};

TEST(SharedBestTimes, TwoGamesRankingAtTheSameMomentBothEnter)
{
    TempFolder folder(fastFolder());
    folder.write("hi_layout1.hi", fileOf(std::vector<Row>(5, Row{"no name", "100", "50:00", "3000"})));
    constexpr int rounds = 200;
    RankingGame first(folder.prefix(), 0, rounds);
    RankingGame second(folder.prefix(), 1, rounds);

    for (int round = 0; round < rounds; ++round) {
        first.go();
        second.go();
        const bool firstEntered = first.waitDone();
        const bool secondEntered = second.waitDone();
        ASSERT_TRUE(firstEntered && secondEntered) << "round " << round;
        const BestTimesRead table = readBestTimesFile(folder.file("hi_layout1.hi"));
        ASSERT_EQ(table.table[1].name, RankingGame::name(round, 1)) << "round " << round;
        ASSERT_EQ(table.table[2].name, RankingGame::name(round, 0)) << "round " << round << ": a result was lost";
    }
}

TEST(SharedBestTimes, RankingWaitsForTheLockAndThenReportsTheTableInUse)
{
    TempFolder folder;
    const std::string original = fileOf(SampleTable);
    folder.write("hi_layout1.hi", original);
    GameState state;
    state.DataPath = folder.prefix();
    state.LayoutNumber = 1;
    state.TilesLeft = 0;
    state.ElapsedSeconds = 1;
    state.ElapsedText = "00:01";

    const FileLockResult other = lockFile(folder.file("hi_layout1.hi"), 0ms);
    ASSERT_TRUE(other.lock);
    const HiscoresCheck check = checkhiscores(state, NeverAbort, 20ms);
    EXPECT_EQ(check.read.status, HiscoresStatus::Failed);
    EXPECT_EQ(check.read.errorText,
              "The result was not entered: " + folder.file("hi_layout1.hi") + " is in use by another game");
    EXPECT_EQ(check.ranking, RankingStatus::NotRanked);
    EXPECT_EQ(folder.read("hi_layout1.hi"), original);

    state.TilesLeft = 120;
    const HiscoresCheck untouched = checkhiscores(state, NeverAbort, 20ms);
    EXPECT_EQ(untouched.read.status, HiscoresStatus::Loaded) << "a board that cannot enter waits for no lock";
    EXPECT_EQ(untouched.ranking, RankingStatus::NotEntered);
}

// Anyone sharing the folder can put a link or a pipe under a table's lock
// file name: the table itself is locked instead, and results still enter.
TEST(SharedBestTimes, ALockNameSomeonePlantedDoesNotStopTheRanking)
{
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "link");
        TempFolder folder;
        folder.write("hi_layout1.hi", fileOf(SampleTable));
        const std::string lockName = folder.file("hi_layout1.hi.lock");
        if (pipe)
            ASSERT_EQ(::mkfifo(lockName.c_str(), 0666), 0);
        else
            std::filesystem::create_symlink(folder.file("planted"), lockName);
        GameState state;
        state.DataPath = folder.prefix();
        state.LayoutNumber = 1;
        state.PlayerName = "Hanako";
        state.TilesLeft = 0;
        state.ElapsedSeconds = 25;
        state.ElapsedText = "00:25";
        const HiscoresCheck check = checkhiscores(state, NeverAbort, 20ms);
        EXPECT_EQ(check.ranking, RankingStatus::Entered) << check.read.errorText << check.errorText;
        EXPECT_EQ(readBestTimesFile(folder.file("hi_layout1.hi")).table[1].name, "Hanako");
        EXPECT_FALSE(std::filesystem::exists(folder.file("planted")));
    }
}

// The box about a missing table can stay open for long: another game may
// rank into the table meanwhile.
TEST(SharedBestTimes, TheLockIsNotHeldWhileAMissingTableIsAskedAbout)
{
    TempFolder folder;
    GameState state;
    state.DataPath = folder.prefix();
    state.LayoutNumber = 1;
    state.TilesLeft = 0;
    state.ElapsedSeconds = 1;
    state.ElapsedText = "00:01";
    bool lockFreeWhileAsked = false;
    const HiscoresCheck check = checkhiscores(
        state,
        [&](const Sentence&, const Sentence&) {
            lockFreeWhileAsked = lockFile(folder.file("hi_layout1.hi"), 0ms).lock.has_value();
            return false;
        },
        20ms);
    EXPECT_TRUE(lockFreeWhileAsked);
    EXPECT_EQ(check.read.status, HiscoresStatus::Missing);
}

// A game killed at a random moment of its writes leaves the old table or the
// new one, whole, and the next write removes what the killed one left.
TEST(SharedBestTimes, KilledWhileWritingLeavesAWholeTableAndTheNextWriteClearsUp)
{
    TempFolder folder(fastFolder());
    BestTimesTable older{};
    BestTimesTable newer{};
    for (int i = 1; i <= 5; ++i) {
        older[i] = {"old", "20", "01:00", "60"};
        newer[i] = {"new", "10", "02:00", "120"};
    }
    const std::string path = folder.file("hi_layout1.hi");
    ASSERT_FALSE(writeBestTimesFile(path, older));
    const std::string olderBytes = folder.read("hi_layout1.hi");
    ASSERT_FALSE(writeBestTimesFile(path, newer));
    const std::string newerBytes = folder.read("hi_layout1.hi");

    std::mt19937 random(11);
    std::uniform_int_distribution<int> moment(0, 3000);
    int leftBehind = 0;
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            for (unsigned i = 0;; ++i)
                (void)writeBestTimesFile(path, i % 2 == 0 ? older : newer);
        }
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const std::string bytes = folder.read("hi_layout1.hi");
        ASSERT_TRUE(bytes == olderBytes || bytes == newerBytes) << "kill " << kill << " left:\n" << bytes;
        leftBehind += temporaryFiles(folder.path());
        ASSERT_FALSE(writeBestTimesFile(path, newer));
        ASSERT_EQ(temporaryFiles(folder.path()), 0) << "kill " << kill;
    }
    EXPECT_GT(leftBehind, 0) << "no kill landed in the middle of a write";
}

}  // namespace
