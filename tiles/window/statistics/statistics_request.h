// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the game hands the statistics library when the player opens the
// Statistics window. The library, with Qt Charts behind it, is loaded only
// then, so a player who never opens the window never loads it.

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace mokaru::tiles {

struct StatisticsServices {
    // The standard error box.
    std::function<void(const QString& text)> showError;
    // Asks before the history of `boards` boards is forgotten; true to forget.
    std::function<bool(QWidget* parent, int boards)> confirmForget;
    // The file to export to; empty when the player cancelled.
    std::function<QString(QWidget* parent)> chooseCsvFile;
};

struct StatisticsRequest {
    QWidget* parent = nullptr;
    std::string historyPath;
    // The layout shown at first: 1..16, or 0 for all layouts.
    int layout = 0;
    // Members left empty are the standard dialogs.
    StatisticsServices services;
};

// The library's one entry: makes the window, shown and deleted when closed.
// Opening it again while it is open is the caller's `reload` of it.
using OpenStatistics = QWidget* (*)(const StatisticsRequest& request);
inline constexpr const char* OpenStatisticsSymbol = "mokaruOpenStatistics";

}  // namespace mokaru::tiles
