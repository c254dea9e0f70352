// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/window_size_keeper.h"

#include "tiles/files/help_settings_file.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace mokaru::tiles {

WindowSizeKeeper::WindowSizeKeeper(QWidget& window, std::string helpSettingsPath, QSize design)
    : window_(window), helpSettingsPath_(std::move(helpSettingsPath)), design_(design)
{
}

// The size and state the player left the window in, as the next start finds
// them. A size smaller than the design's (a hand-edited file) is the design's.
void WindowSizeKeeper::restoreWindowSize()
{
    const HelpSettings settings = readHelpSettings(helpSettingsPath_);
    if (settings.windowWidth > 0)
        window_.resize(std::max(settings.windowWidth, design_.width()),
                       std::max(settings.windowHeight, design_.height()));
    if (settings.windowShape == WindowShape::Maximised)
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    else if (settings.windowShape == WindowShape::FullScreen)
        window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
}

// Read again and written whole, so that what the help keys wrote meanwhile is kept.
void WindowSizeKeeper::keepWindowSize()
{
    const HelpSettings before = readHelpSettings(helpSettingsPath_);
    HelpSettings settings = before;
    const QSize normal
        = window_.isMaximized() || window_.isFullScreen() ? window_.normalGeometry().size() : window_.size();
    const bool design = !normal.isValid() || normal == design_;
    settings.windowWidth = design ? 0 : normal.width();
    settings.windowHeight = design ? 0 : normal.height();
    settings.windowShape = window_.isFullScreen() ? WindowShape::FullScreen
        : window_.isMaximized()                   ? WindowShape::Maximised
                                                  : WindowShape::Normal;
    if (before.windowWidth != settings.windowWidth || before.windowHeight != settings.windowHeight
        || before.windowShape != settings.windowShape)
        static_cast<void>(writeHelpSettings(helpSettingsPath_, settings));
}

// F11, as in most programs: full screen and back to what the window was before.
void WindowSizeKeeper::toggleFullScreen()
{
    if (window_.isFullScreen()) {
        if (maximisedBeforeFullScreen_)
            window_.showMaximized();
        else
            window_.showNormal();
        return;
    }
    maximisedBeforeFullScreen_ = window_.isMaximized();
    window_.showFullScreen();
}

}  // namespace mokaru::tiles
