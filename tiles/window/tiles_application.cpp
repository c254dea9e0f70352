#include "tiles_application.h"

#include <QApplication>
#include <QIcon>

void setUpTilesApplication()
{
    // The name, not the display name: Qt adds a display name to every window
    // caption, and the window keeps its own caption.
    QApplication::setApplicationName(QStringLiteral("Mokaru Tiles"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_tiles.png")));
}
