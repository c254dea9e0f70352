#include "error_box.h"
#include "game_clock.h"
#include "main_form.h"
#include "system_services.h"
#include "tiles_application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpTilesApplication();

    MessageBoxErrorBox errorBox;
    SystemTimeSource clock;
    TMainForm form(systemServices(errorBox, clock));
    if (form.programEnded())
        return 0;
    form.show();
    return app.exec();
}
