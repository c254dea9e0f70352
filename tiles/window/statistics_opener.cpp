// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/statistics_opener.h"
#include "tiles/window/tiles_text.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

namespace mokaru::tiles {

// Loads the statistics library at the first request, keeps its entry point and has that build the
// window. While the window exists, a further call just refreshes and raises it. Once it is
// destroyed the QPointer reads null, and the stored entry point builds another.
QString statisticsLibraryPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/libmokaru_tiles_statistics.so");
}

StatisticsOpener::StatisticsOpener(const QString& libraryPath) : library_(libraryPath) {}

std::optional<QString> StatisticsOpener::open(const StatisticsRequest& request)
{
    if (window_) {
        QMetaObject::invokeMethod(window_, "reload");
        window_->raise();
        window_->activateWindow();
        return std::nullopt;
    }
    if (entry_ == nullptr) {
        // Kept loaded for the rest of the run: Qt Charts does not unload cleanly.
        library_.setLoadHints(QLibrary::PreventUnloadHint);
        entry_ = reinterpret_cast<OpenStatistics>(library_.resolve(OpenStatisticsSymbol));
        // A failed resolve leaves entry_ null, so the next request tries again.
        if (entry_ == nullptr)
            return TilesText::tr("The statistics cannot be shown: %1").arg(library_.errorString());
    }
    window_ = entry_(request);
    return std::nullopt;
}

}  // namespace mokaru::tiles
