#include "error_box.h"
#include "game_clock.h"
#include "main_form.h"
#include "system_services.h"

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
    TMainForm form(systemServices(errorBox, clock));
    if (form.programEnded())
        return 0;
    form.show();
    return app.exec();
}
