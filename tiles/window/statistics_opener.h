// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Opens the Statistics window from the library beside the game, loading it
// (and Qt Charts with it) the first time the player asks. While the window
// is open, asking again reads the history again and brings it to the front.

#include "tiles/window/statistics/statistics_request.h"

#include <QLibrary>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace mokaru::tiles {

// The library in plugins/ beside the program.
QString statisticsLibraryPath();

class StatisticsOpener {
public:
    explicit StatisticsOpener(const QString& libraryPath = statisticsLibraryPath());

    // The error text when the library cannot be loaded.
    std::optional<QString> open(const StatisticsRequest& request);
    QWidget* window() const { return window_; }

private:
    QLibrary library_;
    OpenStatistics entry_ = nullptr;
    QPointer<QWidget> window_;
};

}  // namespace mokaru::tiles
