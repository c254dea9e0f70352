// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/command_line/command_line.h"
#include "platform/error_box/error_box.h"
#include "platform/translation/translation.h"
#include "tiles/records/game_clock.h"
#include "tiles/window/tiles_application.h"

#include <QApplication>

// Answers the command line, then creates the application, starts the game and runs the event loop
// until the window is done. A command line can end the run early, either silently with its own
// exit status or with an error shown in a box.
int main(int argc, char* argv[])
{
    const mokaru::platform::CommandLineAnswer commandLine
        = mokaru::platform::readCommandLine(argc, argv,
                                            {QStringLiteral("MokaruTiles"),
                                             QT_TRANSLATE_NOOP("MokaruTiles",
                                                               "Tile-matching solitaire. Reads mt_config.txt, the "
                                                               "best-times files, tileset1_1024.bmp and tiles1.mid "
                                                               "from the working folder."),
                                             QStringLiteral("tiles")});
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    QApplication app(argc, argv);
    mokaru::platform::installTranslations(QStringLiteral("tiles"));
    mokaru::platform::MessageBoxErrorBox errorBox;
    // Showing the error needs the QApplication made above, which is why this case waits until
    // here.
    if (commandLine.errorToShow) {
        mokaru::tiles::setUpTilesApplication();
        errorBox.showError(*commandLine.errorToShow);
        return 1;
    }
    // Declared before the form, the clock and the error box are destroyed after it, so the window
    // can use both to its end.
    mokaru::tiles::SystemTimeSource clock;
    const auto form = mokaru::tiles::startTilesProgram(errorBox, clock);
    if (!form)
        return 1;
    form->show();
    const int status = QApplication::exec();
    // A window that ended by an error gives 1 even where the event loop returned 0.
    return form->endedByError() ? 1 : status;
}
