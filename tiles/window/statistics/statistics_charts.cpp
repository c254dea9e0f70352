// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/statistics/statistics_charts.h"
#include "tiles/window/tiles_text.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace mokaru::tiles {

namespace {

// Builds the two charts of the Statistics window as new QChart objects, which the caller must hand
// to a view or delete. The win times start from the raw boards: winsOf picks the wins of a layout,
// and they are plotted one by one or, when there are too many, boiled down by dailyMedians. The
// win rates come from figures summed beforehand, so that chart never looks at single boards. Both
// charts add their series first and then pass it with two axes to addAxes. Nothing is kept between
// calls.
struct Win {
    std::int64_t endedAt;
    double minutes;
};

// Keeps the order of `boards`, which dailyMedians relies on. Layout 0 lets the wins of every
// layout through, and seconds become fractional minutes, so 90 seconds give 1.5.
std::vector<Win> winsOf(const std::vector<BoardRecord>& boards, int layout)
{
    std::vector<Win> wins;
    for (const BoardRecord& board : boards)
        if (board.result == BoardResult::Won && (layout == 0 || board.layout == layout))
            wins.push_back({board.endedAt, board.seconds / 60.0});
    return wins;
}

// Each day's median, at noon of that day. Wins come in the order they
// ended, so the local day is worked out only when a win leaves the last one.
std::vector<QPointF> dailyMedians(const std::vector<Win>& wins)
{
    std::vector<QPointF> points;
    std::vector<double> minutes;
    QDateTime noon;
    // An empty range, start equal to end, so the first win falls outside it whatever its time and
    // opens the first day.
    std::int64_t dayStart = 0;
    std::int64_t dayEnd = 0;
    const auto closeDay = [&] {
        // The first win closes a day that was never begun; without this check the median would be
        // read from an empty vector.
        if (minutes.empty())
            return;
        // For an even count this is the upper of the two middle values: four wins give index 2,
        // the third shortest. nth_element reorders `minutes`, which does no harm as the vector is
        // cleared next.
        const auto middle = minutes.begin() + static_cast<std::ptrdiff_t>(minutes.size() / 2);
        std::nth_element(minutes.begin(), middle, minutes.end());
        points.emplace_back(static_cast<qreal>(noon.toMSecsSinceEpoch()), *middle);
        minutes.clear();
    };
    for (const Win& win : wins) {
        if (win.endedAt < dayStart || win.endedAt >= dayEnd) {
            // Must come before `noon` changes, because closeDay places the finished day's point at
            // the noon it finds there.
            closeDay();
            const QDate day = QDateTime::fromSecsSinceEpoch(win.endedAt).date();
            dayStart = day.startOfDay().toSecsSinceEpoch();
            // The end is the start of the next calendar day, not 86,400 seconds on, since a local
            // day lasts 23 or 25 hours when the clocks change.
            dayEnd = day.addDays(1).startOfDay().toSecsSinceEpoch();
            noon = QDateTime(day, QTime(12, 0));
        }
        minutes.push_back(win.minutes);
    }
    // The last day has no later win to close it.
    closeDay();
    return points;
}

// The series must already be in the chart, and the axes must join the chart before the series is
// attached to them. The chart then owns both axes.
void addAxes(QChart* chart, QAbstractSeries* series, QAbstractAxis* horizontal, QAbstractAxis* vertical)
{
    chart->addAxis(horizontal, Qt::AlignBottom);
    chart->addAxis(vertical, Qt::AlignLeft);
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
}

}  // namespace

QChart* winTimesChart(const std::vector<BoardRecord>& boards, int layout)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    const std::vector<Win> wins = winsOf(boards, layout);
    const QString whose = layout == 0 ? TilesText::tr("all layouts") : TilesText::tr("layout %1").arg(layout);
    QXYSeries* series = nullptr;
    if (wins.size() <= MostWinsPlottedOneByOne) {
        chart->setTitle(TilesText::tr("Time of each win, %1").arg(whose));
        auto* points = new QScatterSeries;
        points->setMarkerSize(7);
        points->setBorderColor(Qt::transparent);
        // QDateTimeAxis counts in milliseconds since the epoch, while `endedAt` is in seconds.
        for (const Win& win : wins)
            points->append(static_cast<qreal>(win.endedAt) * 1000, win.minutes);
        series = points;
    } else {
        chart->setTitle(TilesText::tr("Median time of the wins of each day, %1").arg(whose));
        auto* line = new QLineSeries;
        const auto medians = dailyMedians(wins);
        line->append(QList<QPointF>(medians.begin(), medians.end()));
        series = line;
    }
    chart->addSeries(series);

    auto* dates = new QDateTimeAxis;
    dates->setFormat(TilesText::tr("d MMM yyyy", "the dates under a chart, in the form of QDateTime::toString"));
    dates->setTickCount(5);
    // With no wins there are no first and last dates to take, so the axis runs from a week ago to
    // tomorrow.
    if (wins.empty()) {
        chart->setTitle(TilesText::tr("No wins yet, %1").arg(whose));
        const QDateTime now = QDateTime::currentDateTime();
        dates->setRange(now.addDays(-7), now.addDays(1));
    } else {
        const auto [first, last] = std::minmax_element(
            wins.begin(), wins.end(), [](const Win& a, const Win& b) { return a.endedAt < b.endedAt; });
        // A day either side, so that a single day's wins are not drawn on the frame.
        dates->setRange(QDateTime::fromSecsSinceEpoch(first->endedAt - 86'400),
                        QDateTime::fromSecsSinceEpoch(last->endedAt + 86'400));
    }
    auto* minutes = new QValueAxis;
    minutes->setTitleText(TilesText::tr("Minutes"));
    minutes->setLabelFormat(QStringLiteral("%.0f"));
    // Whole minutes on the axis: at least five of them.
    double longest = 5;
    // Leaves five per cent above the longest win: 10 minutes give 10.5, while 4 minutes give 4.2
    // and the axis stays at 5.
    for (const Win& win : wins)
        longest = std::max(longest, win.minutes * 1.05);
    minutes->setRange(0, longest);
    // Rounds the range set just above to even steps, so it has to follow setRange.
    minutes->applyNiceNumbers();
    addAxes(chart, series, dates, minutes);
    return chart;
}

QChart* winRatesChart(const HistoryStatistics& statistics)
{
    auto* chart = new QChart;
    chart->setTitle(TilesText::tr("Boards won, beside the deals the solver can win"));
    auto* yours = new QBarSet(TilesText::tr("Your win rate"));
    auto* solver = new QBarSet(TilesText::tr("Deals the solver can win"));
    QStringList layouts;
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        // Both arrays are indexed by the layout's own number, so slot 0 is passed over and the
        // first bar is layout 1.
        const auto index = static_cast<std::size_t>(layout);
        // A layout without a win rate gets a bar of height 0, the same as one where no board was
        // won.
        yours->append(statistics.layouts[index].winRate.value_or(0) * 100);
        solver->append(SolverWinnableShare[index] * 100);
        layouts.append(QString::number(layout));
    }
    auto* series = new QBarSeries;
    series->append(yours);
    series->append(solver);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(layouts);
    categories->setTitleText(TilesText::tr("Layout"));
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%.0f %%"));
    addAxes(chart, series, categories, share);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

}  // namespace mokaru::tiles
