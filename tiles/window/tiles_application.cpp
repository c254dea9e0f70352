// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tiles_application.h"

#include "platform/carried_picture/carried_picture.h"
#include "platform/error_box/error_box.h"
#include "tiles/window/system_services.h"

#include <QApplication>

namespace mokaru::tiles {

void setUpTilesApplication()
{
    // Not the display name: Qt adds a display name to every window caption, and
    // the window keeps its own caption.
    platform::setApplicationTitle(QStringLiteral("Mokaru Tiles"));
    QApplication::setApplicationName(QStringLiteral("MokaruTiles"));
    QApplication::setDesktopFileName(QStringLiteral("org.mokaru.Tiles"));
    QApplication::setWindowIcon(platform::carriedIcon(QStringLiteral(":/pictures/icon_tiles.pixels")));
}

std::unique_ptr<TMainForm> startTilesProgram(platform::ErrorBox& errorBox, TimeSource& clock)
{
    setUpTilesApplication();
    auto form = std::make_unique<TMainForm>(systemServices(errorBox, clock));
    if (form->programEnded())
        return nullptr;
    return form;
}

}  // namespace mokaru::tiles
