// SPDX-License-Identifier: GPL-3.0-or-later

// The window keeps each board in the player's history as it ends, and opens
// the Statistics window, with Qt Charts behind it, only when asked.

#include "tiles/window/tests/window_fixture.h"

#include "tiles/records/history/history_database.h"
#include "tiles/rules/layout_catalogue.h"

#include <QAction>
#include <QDialog>
#include <QFile>

using namespace mokaru::tiles;

namespace {

// Plays boards in the window, closes it, and reads the history database back from the test folder
// to compare it with what was played. Boards are laid out pile by pile so that two clicks bring a
// chosen ending, after which the layout's own heights are put back for the next deal. Records are
// read only once the window has closed, since they may still be waiting to be written. The later
// tests watch the error list and the process's memory map instead: for a history that cannot be
// written, and for the moment Qt Charts is loaded.
class BoardHistory : public WindowTest {
protected:
    BoardHistory() { statisticsLibrary = MOKARU_STATISTICS_LIBRARY; }

    // A history that does not open reads as an empty list, so a test that expects records fails on
    // its count and not on a null database.
    std::vector<BoardRecord> boards() const
    {
        auto opening = HistoryDatabase::openForReading(folder.file(HistoryFileName));
        return opening.database ? opening.database->readBoards().boards : std::vector<BoardRecord>{};
    }
    // Closes the window, which writes what is still waiting.
    std::vector<BoardRecord> boardsAfterClosing()
    {
        // The window is destroyed as well as closed before the read, so a test must take what it
        // needs from form first.
        form->close();
        form.reset();
        return boards();
    }
    void takeOnePairAndLose()
    {
        // Taking the two 5s leaves a 3 alone and a 4 on top of the other pile, so no two open
        // tiles match. Of the 6 tiles placed, 4 remain.
        placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {3, 4, 4}}});
        clickPile(2, 2);
        clickPile(4, 4);
        // placePiles replaced these heights; the next deal needs those of the layout again to be
        // whole.
        form->Game.LayoutHeights = LayoutCatalogue[form->Game.LayoutNumber];
    }
    void win()
    {
        placePiles({{2, 2, {5}}, {4, 4, {5}}});
        clickPile(2, 2);
        clickPile(4, 4);
        form->Game.LayoutHeights = LayoutCatalogue[form->Game.LayoutNumber];
    }
    static bool chartsLoaded()
    {
        // Linux lists every library mapped into the process here, so the name appears once Qt
        // Charts is loaded. If the list cannot be opened, the answer is false.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
    }
    void press(const char* button) { QTest::mouseClick(control<PictureButton>(button), Qt::LeftButton); }
};

TEST_F(BoardHistory, EachBoardIsKeptOnceWithHowItEndedWhenItIsLeftOrTheWindowCloses)
{
    // Best times shared with others elsewhere; the history stays the player's own.
    writeConfiguration("Player", "0", "shared/");
    std::filesystem::create_directory(folder.file("shared"));
    for (int layout = 1; layout <= LayoutCount; ++layout)
        writeBestTimes(layout, defaultTable());
    // The tables are written into the test folder itself, so they are moved by hand to the folder
    // that the configuration names.
    for (int layout = 1; layout <= LayoutCount; ++layout)
        std::filesystem::rename(folder.file("hi_layout" + std::to_string(layout) + ".hi"),
                                folder.file("shared/hi_layout" + std::to_string(layout) + ".hi"));
    ASSERT_NO_FATAL_FAILURE(open());
    struct Played {
        int layout;
        int deal;
    };
    std::vector<Played> played;
    // Called while the board is in play: the next deal may change both numbers, and the window is
    // gone by the time the records are read.
    const auto keep = [&] { played.push_back({form->Game.LayoutNumber, form->playAids().help().aids().dealNumber}); };

    keep();
    press("sameboardbutton1024");  // untouched
    keep();
    takeOnePairAndLose();
    // The clock is moved by hand and the tick called directly, so the lost board lasts 42 seconds
    // without any waiting.
    clock.seconds += 42;
    form->Timer1Timer();
    press("randombutton1024");
    keep();
    win();
    press("sameboardbutton1024");
    keep();
    // The 5s go and the two 3s stay, still a match, so this board is neither won nor lost when the
    // window closes with 2 tiles left.
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {3}}});
    clickPile(2, 2);
    clickPile(4, 4);
    form->Game.LayoutHeights = LayoutCatalogue[form->Game.LayoutNumber];
    const auto kept = boardsAfterClosing();

    ASSERT_EQ(kept.size(), 4U);
    // Listed in the order of play. Records are matched with these by index, so they must be read
    // back oldest first.
    const BoardResult results[] = {BoardResult::Left, BoardResult::Lost, BoardResult::Won, BoardResult::Closed};
    const int tilesLeft[] = {120, 4, 0, 2};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].result, results[i]);
        EXPECT_EQ(kept[i].tilesLeft, tilesLeft[i]);
        EXPECT_EQ(kept[i].layout, played[i].layout);
        EXPECT_EQ(kept[i].deal, played[i].deal);
        EXPECT_EQ(kept[i].aids, "");
        EXPECT_FALSE(kept[i].winnableOnly);
    }
    EXPECT_EQ(kept[1].seconds, 42) << "as the clock counted them";
    // The clock is not moved again after the lost board, so its reading here is still the moment
    // that board ended.
    EXPECT_EQ(kept[1].endedAt, clock.seconds);
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
    EXPECT_FALSE(std::filesystem::exists(folder.file("shared/" + std::string(HistoryFileName))));
}

TEST_F(BoardHistory, AnAssistedBoardIsKeptWithTheHelpItHad)
{
    ASSERT_NO_FATAL_FAILURE(open());
    win();
    // Undo brings the won board back into play, so the hint that follows still counts for it.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(control<BoardPaintBox>("PaintBox"), Qt::Key_H, Qt::ControlModifier);
    const auto kept = boardsAfterClosing();
    ASSERT_EQ(kept.size(), 1U);
    // The undo came before the hint, so the aids are not listed in order of use.
    EXPECT_EQ(kept[0].aids, "hint undo");
    EXPECT_EQ(kept[0].result, BoardResult::Closed) << "taken back out of its win";
}

TEST_F(BoardHistory, AHistoryThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn)
{
    // A directory under the history's name cannot be opened as a database file, which makes every
    // write fail.
    std::filesystem::create_directory(folder.file(HistoryFileName));
    ASSERT_NO_FATAL_FAILURE(open());
    for (int board = 0; board < 3; ++board)
        press("sameboardbutton1024");
    // The error may come some time after the boards end, so it is awaited for up to 200 times 10
    // ms, about 2 seconds. The 50 ms that follow give a second message time to appear before the
    // count.
    for (int wait = 0; wait < 200 && errors.errors.isEmpty(); ++wait)
        QTest::qWait(10);
    QTest::qWait(50);
    ASSERT_EQ(errors.errors.size(), 1) << errors.errors.join('\n').toStdString();
    EXPECT_TRUE(errors.errors[0].contains(QString::fromStdString(folder.file(HistoryFileName))));
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
}

TEST_F(BoardHistory, StatisticsOpenByKeyOrFromTheTablesMenuAndOnlyThenLoadQtCharts)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QSize firstSize = form->size();
    // Ends a board first, so the next check shows that dealing again does not load Qt Charts
    // either.
    press("sameboardbutton1024");
    EXPECT_FALSE(chartsLoaded());
    // value(0) gives null when the panel has no actions, which the next line turns into a failure
    // instead of a crash.
    auto* fromMenu = control<QFrame>("Panel1")->actions().value(0);
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_EQ(fromMenu->text(), QStringLiteral("Statistics…"));

    form->Game.LayoutNumber = 6;
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    auto* statistics = form->findChild<QDialog*>(QStringLiteral("statisticsWindow"));
    ASSERT_NE(statistics, nullptr) << errors.errors.join('\n').toStdString();
    EXPECT_TRUE(chartsLoaded());
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(form->size(), firstSize);

    fromMenu->trigger();
    EXPECT_EQ(form->findChildren<QDialog*>(QStringLiteral("statisticsWindow")).size(), 1)
        << "the one window, read again";
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
}

}  // namespace
