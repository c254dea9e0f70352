// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two pictures of the Statistics window: the time of each win over the
// days played, and the player's win rate per layout beside the share of
// deals the solver proves winnable.

#include "tiles/records/history/board_record.h"
#include "tiles/records/history/history_statistics.h"

#include <vector>

class QChart;

namespace mokaru::tiles {

// Past this many wins a point each would hide the trend (and take long to
// draw): the plot shows each day's median win time instead.
inline constexpr std::size_t MostWinsPlottedOneByOne = 2000;

// The wins of `layout` (0: of every layout) over the dates they ended.
QChart* winTimesChart(const std::vector<BoardRecord>& boards, int layout);
QChart* winRatesChart(const HistoryStatistics& statistics);

}  // namespace mokaru::tiles
