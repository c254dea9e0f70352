#include "about_form.h"
#include "error_box.h"
#include "main_form.h"
#include "units_form.h"

#include <QApplication>

#include <exception>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Set as the application name, not the display name: Qt appends a display name to every
    // window caption, and the captions are the windows' own.
    QApplication::setApplicationName(QStringLiteral("Mokaru Battlefield Calculator"));
    MessageBoxErrorBox errorBox;
    try {
        TMainForm mainForm(errorBox);
        TUnitsForm unitsForm;
        TAboutForm aboutForm(&mainForm);
        mainForm.setReferenceWindows(&unitsForm, &aboutForm);
        // Closing the main window ends the program, even while the viewer is open.
        unitsForm.setAttribute(Qt::WA_QuitOnClose, false);
        mainForm.show();
        return application.exec();
    } catch (const std::exception& error) {
        errorBox.showError(QString::fromUtf8(error.what()));
        return 1;
    }
}
