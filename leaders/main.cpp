#include "error_box.h"
#include "leaders_form.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program keeps no title of its own; the name only captions its error boxes.
    QApplication::setApplicationName(QStringLiteral("LayoutLeaders"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_leaders.png")));

    MessageBoxErrorBox errorBox;
    TForm1 form(errorBox, {});
    form.show();
    return app.exec();
}
