// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/carried_picture/carried_picture.h"
#include "platform/command_line/command_line.h"
#include "platform/error_box/error_box.h"
#include "platform/translation/translation.h"
#include "leaders/leaders_form.h"

#include <QApplication>

// Reads the command line before any QApplication exists, so a run that needs just an exit status
// ends without a display. The translations, name and icon are then set before the first widget is
// built, and the window runs until the event loop ends.
int main(int argc, char* argv[])
{
    const mokaru::platform::CommandLineAnswer commandLine
        = mokaru::platform::readCommandLine(argc, argv,
                                            {QStringLiteral("LayoutLeaders"),
                                             QT_TRANSLATE_NOOP("LayoutLeaders",
                                                               "Shows the leading entry of each layout's best-times "
                                                               "table. Reads mt_config.txt from the working folder and "
                                                               "the best-times files from the folder it names."),
                                             QStringLiteral("leaders")});
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    QApplication app(argc, argv);
    mokaru::platform::installTranslations(QStringLiteral("leaders"));
    // The program keeps no title of its own; the name only captions its error boxes.
    QApplication::setApplicationName(QStringLiteral("LayoutLeaders"));
    QApplication::setDesktopFileName(QStringLiteral("org.mokaru.Leaders"));
    QApplication::setWindowIcon(mokaru::platform::carriedIcon(QStringLiteral(":/pictures/icon_leaders.pixels")));

    mokaru::platform::MessageBoxErrorBox errorBox;
    // The command line's error had to wait until here, as a box on the screen needs the
    // QApplication and its text the translations.
    if (commandLine.errorToShow) {
        errorBox.showError(*commandLine.errorToShow);
        return 1;
    }
    // The window keeps a reference to errorBox, so the box is declared first and destroyed last.
    mokaru::leaders::TForm1 form(errorBox, {});
    form.show();
    return QApplication::exec();
}
