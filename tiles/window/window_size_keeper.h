// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The size and state the player leaves the window in, kept in mt_help.txt
// for the next start, and full screen by F11.

#include <QSize>

#include <string>

class QWidget;

namespace mokaru::tiles {

class WindowSizeKeeper {
public:
    // `window` is never made smaller than its `design` size.
    WindowSizeKeeper(QWidget& window, std::string helpSettingsPath, QSize design);

    void restoreWindowSize();
    void keepWindowSize();
    void toggleFullScreen();

private:
    QWidget& window_;
    std::string helpSettingsPath_;
    QSize design_;
    bool maximisedBeforeFullScreen_ = false;
};

}  // namespace mokaru::tiles
