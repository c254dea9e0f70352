#include "error_box.h"
#include "game_clock.h"
#include "tiles_application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MessageBoxErrorBox errorBox;
    SystemTimeSource clock;
    const auto form = startTilesProgram(errorBox, clock);
    if (!form)
        return 0;
    form->show();
    return app.exec();
}
