#include "error_box.h"
#include "game_clock.h"
#include "main_form.h"
#include "midi_player.h"
#include "random_source.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The title captions the error boxes; the window keeps its own caption.
    QApplication::setApplicationName(QStringLiteral("Mokaru Tiles"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_tiles.png")));

    MessageBoxErrorBox errorBox;
    SystemTimeSource clock;
    TilesServices services;
    services.errorBox = &errorBox;
    services.clock = &clock;
    services.seedRandom = [] { return std::make_unique<Mt19937Random>(Mt19937Random::seededFromTimeOfDay()); };
    services.createMidiPlayer = [] { return createSystemMidiPlayer(); };
    services.quit = [] { QCoreApplication::quit(); };

    TMainForm form(std::move(services));
    if (form.programEnded())
        return 0;
    form.show();
    return app.exec();
}
