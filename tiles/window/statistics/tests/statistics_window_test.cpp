// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_csv.h"
#include "tiles/records/history/tests/history_fixture.h"
#include "tiles/window/statistics/statistics_charts.h"
#include "tiles/window/statistics/statistics_window.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace mokaru::tiles;
using namespace mokaru::tiles::testing;
using mokaru::platform::TempFolder;

namespace {

// A window on a history in a folder of its own, with every box replaced by a stand-in.
class StatisticsWindowTest : public ::testing::Test {
protected:
    // Records four boards a day apart: on layout 2 a win in 100 seconds, a loss and a win in 301
    // seconds, then on layout 9 a win in 60 seconds. The figures expected in the tests below all
    // follow from these. The database is closed again when the constructor ends, before a window
    // opens it.
    StatisticsWindowTest()
    {
        auto opening = HistoryDatabase::openForRecording(path, 0);
        std::int64_t day = 1'798'000'000;
        for (BoardRecord board : {sampleBoard(2, 1, BoardResult::Won, 100), sampleBoard(2, 2, BoardResult::Lost, 50),
                                  sampleBoard(2, 3, BoardResult::Won, 301), sampleBoard(9, 4, BoardResult::Won, 60)}) {
            board.endedAt = day += 86'400;
            // Every board counts as winnable, so the two winnable columns repeat the played count
            // and the win rate.
            board.verdict = Verdict::Winnable;
            opening.database->insertBoard(board);
        }
    }

    std::unique_ptr<StatisticsWindow> open(int layout = 0)
    {
        StatisticsRequest request;
        request.historyPath = path;
        request.layout = layout;
        request.services.showError = [this](const QString& text) { errors.append(text); };
        request.services.confirmForget = [this](QWidget*, int boards) {
            askedToForget.push_back(boards);
            return answerForget;
        };
        request.services.chooseCsvFile = [this](QWidget*) { return csvPath; };
        return std::make_unique<StatisticsWindow>(request);
    }

    // The texts of the layout's row, joined by "|".
    static std::string row(const StatisticsWindow& window, int layout)
    {
        const auto* table = window.findChild<QTableWidget*>();
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts.append(table->item(statisticsRowOf(layout), column)->text());
        return texts.join('|').toStdString();
    }
    static std::string cell(const StatisticsWindow& window, int layout, int column)
    {
        return window.findChild<QTableWidget*>()->item(statisticsRowOf(layout), column)->text().toStdString();
    }

    static QChart* chart(const StatisticsWindow& window, int index)
    {
        // The views are found in the order the window's constructor makes them: 0 is the win
        // times, 1 the win rates.
        return window.findChildren<QChartView*>().at(index)->chart();
    }

    // Declared before `path`, whose initialiser asks it for a file name; members are initialised
    // in this order.
    TempFolder folder;
    std::string path = folder.file(HistoryFileName);
    QStringList errors;
    std::vector<int> askedToForget;
    bool answerForget = false;
    QString csvPath;
};

TEST_F(StatisticsWindowTest, ShowsTheFiguresOfEveryLayoutAndOfAllInItsTable)
{
    const auto window = open();
    // The median and the mean of 100 and 301 seconds are both 200.5, which rounds to 201 and so to
    // 03:21.
    EXPECT_EQ(row(*window, 2), "2|3|2|1|66.7 %|3|66.7 %|1|1|01:40|03:21|03:21");
    EXPECT_EQ(row(*window, 1), "1|0|0|0|–|0|–|0|0|–|–|–");
    // The wins took 60, 100 and 301 seconds: the median is 100, and the mean of 153.67 rounds to
    // 154, or 02:34. The streak is 2 because the loss came second and two wins followed.
    EXPECT_EQ(row(*window, 0), "All|4|3|1|75.0 %|4|75.0 %|2|2|01:00|01:40|02:34");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(StatisticsWindowTest, PlotsTheWinsOfTheLayoutChosenInTheTable)
{
    const auto window = open(2);
    // Fetches the chart anew on every call, since each choice of a layout deletes the old one. A
    // chart without exactly one series gives -1, which no test expects.
    const auto winsPlotted = [&] {
        const auto series = chart(*window, 0)->series();
        return series.size() == 1 ? qobject_cast<QScatterSeries*>(series[0])->count() : -1;
    };
    EXPECT_EQ(winsPlotted(), 2);
    EXPECT_TRUE(chart(*window, 0)->title().contains("layout 2"));
    auto* table = window->findChild<QTableWidget*>();
    // Column 3 shows that any cell of a row chooses its layout, not just the first.
    table->setCurrentCell(statisticsRowOf(9), 3);
    EXPECT_EQ(window->chosenLayout(), 9);
    EXPECT_EQ(winsPlotted(), 1);
    table->setCurrentCell(statisticsRowOf(0), 0);
    EXPECT_EQ(winsPlotted(), 3);
    EXPECT_TRUE(chart(*window, 0)->title().contains("all layouts"));
}

TEST_F(StatisticsWindowTest, ManyWinsArePlottedAsEachDaysMedian)
{
    std::vector<BoardRecord> boards;
    // 2,001 wins, one more than are plotted singly. At 100 wins a day they cover days 0 to 20,
    // hence the 21 medians below, the last from a single win.
    for (int i = 0; i < static_cast<int>(MostWinsPlottedOneByOne) + 1; ++i) {
        // Times go round 60, 120 and 180 seconds. The first day has 34, 33 and 33 of them, so the
        // middle one, at index 50, is 2 minutes.
        BoardRecord board = sampleBoard(5, i, BoardResult::Won, 60 + i % 3 * 60);
        board.endedAt = 1'798'000'000 + std::int64_t{i / 100} * 86'400;
        boards.push_back(board);
    }
    // No view takes this chart over, so the test has to delete it.
    const std::unique_ptr<QChart> chart(winTimesChart(boards, 5));
    auto* medians = qobject_cast<QLineSeries*>(chart->series().at(0));
    ASSERT_NE(medians, nullptr);
    EXPECT_EQ(medians->count(), 21);
    EXPECT_DOUBLE_EQ(medians->at(0).y(), 2.0);
}

TEST_F(StatisticsWindowTest, SetsTheWinRateOfEachLayoutBesideTheSolversShare)
{
    const auto window = open();
    const auto sets = qobject_cast<QBarSeries*>(chart(*window, 1)->series().at(0))->barSets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[0]->count(), 16);
    // Bars count from 0, so index 1 is layout 2 with two wins in three boards, index 8 is layout 9
    // with its single win, and index 0 is layout 1, never played.
    EXPECT_NEAR(sets[0]->at(1), 200.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(sets[0]->at(8), 100);
    EXPECT_DOUBLE_EQ(sets[0]->at(0), 0);
    for (int layout = 1; layout <= 16; ++layout)
        EXPECT_DOUBLE_EQ(sets[1]->at(layout - 1), SolverWinnableShare[static_cast<std::size_t>(layout)] * 100);
}

TEST_F(StatisticsWindowTest, ExportsTheHistoryAsCsvOrSaysWhyNot)
{
    const auto window = open();
    csvPath = QString::fromStdString(folder.file("export.csv"));
    window->exportCsv();
    std::string expected;
    // Built from the file, not from the window's boards, so the export is compared with what was
    // recorded. The last line ends in a line break too.
    for (const std::string& line : historyCsvLines(boardsIn(path)))
        expected += line + "\r\n";
    EXPECT_EQ(folder.read("export.csv"), expected);

    csvPath.clear();  // cancelled
    window->exportCsv();
    EXPECT_TRUE(errors.isEmpty());
    // The folder does not exist, so opening fails. Only the start of the message is compared, as
    // the reason after it comes from the system.
    csvPath = QString::fromStdString(folder.file("no such folder/export.csv"));
    window->exportCsv();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("The history could not be exported to " + csvPath + ": "))
        << errors[0].toStdString();
}

TEST_F(StatisticsWindowTest, ForgetsTheHistoryOnlyWhenThePlayerSaysSo)
{
    const auto window = open();
    // The second button made by the window; the check below catches a change in that order before
    // anything is clicked.
    auto* forget = window->findChildren<QPushButton*>().at(1);
    ASSERT_EQ(forget->text(), "Forget history…");
    forget->click();
    // Asked once, with the number of boards; the answer was no, so all four are still in the file.
    EXPECT_EQ(askedToForget, std::vector<int>{4});
    EXPECT_EQ(boardsIn(path).size(), 4U);

    answerForget = true;
    forget->click();
    EXPECT_TRUE(boardsIn(path).empty());
    // Column 1 is the number played. It shows that the window reloaded by itself after forgetting.
    EXPECT_EQ(cell(*window, 0, 1), "0");
    EXPECT_FALSE(forget->isEnabled());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(StatisticsWindowTest, ADamagedHistoryIsSaidOnceShownEmptyAndLeftAsItIs)
{
    // Replaces the database the fixture has just written, and must do so before the window opens,
    // as the constructor reads the history.
    folder.write(HistoryFileName, std::string(4096, '#'));
    const auto window = open();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("cannot be opened")) << errors[0].toStdString();
    EXPECT_EQ(cell(*window, 0, 1), "0");
    // Neither opening nor reading may repair or replace the damaged file, so its bytes are
    // compared in full.
    EXPECT_EQ(folder.read(HistoryFileName), std::string(4096, '#'));
}

}  // namespace
