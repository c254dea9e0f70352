// SPDX-License-Identifier: GPL-3.0-or-later

// The entry the game looks up when it loads the statistics library.

#include "tiles/window/statistics/statistics_request.h"
#include "tiles/window/statistics/statistics_window.h"

extern "C" Q_DECL_EXPORT QWidget* mokaruOpenStatistics(const mokaru::tiles::StatisticsRequest& request)
{
    auto* window = new mokaru::tiles::StatisticsWindow(request);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
