// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/about_form.h"
#include "platform/carried_picture/carried_picture.h"
#include "platform/command_line/command_line.h"
#include "platform/error_box/error_box.h"
#include "calculator/files/calculator_settings.h"
#include "calculator/files/saved_battles.h"
#include "calculator/window/calculator_extras.h"
#include "platform/translation/translation.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/calculator_text.h"
#include "calculator/window/counters_key.h"
#include "calculator/window/settings_keeper.h"
#include "calculator/window/units_form.h"

#include <QApplication>

#include <exception>

// Starts the calculator: it reads the command line, sets up the Qt application, builds the windows
// and runs the event loop. A command line that already settles the run returns its exit status
// before a QApplication exists, while one that carries an error waits until the error box can show
// it. The error box stands outside the try block so that the handler can still use it for an
// exception thrown while the windows are built. The windows are locals of main, so they live until
// the event loop has returned.
int main(int argc, char* argv[])
{
    const mokaru::platform::CommandLineAnswer commandLine
        = mokaru::platform::readCommandLine(argc, argv,
                                            {"MokaruCalculator",
                                             QT_TRANSLATE_NOOP("MokaruCalculator",
                                                               "Battle calculator. Reads the reference documents "
                                                               "Units.rtf, Buildings.rtf and Tips.rtf from the "
                                                               "working folder."),
                                             QStringLiteral("calculator")});
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    QApplication application(argc, argv);
    // Has to come before the first tr() call below: a text is translated at the moment of the
    // call, so one fetched earlier would stay in the source language.
    mokaru::platform::installTranslations(QStringLiteral("calculator"));
    // Not the display name: Qt appends a display name to every window caption, and the
    // captions are the windows' own.
    mokaru::platform::setApplicationTitle(mokaru::calculator::CalculatorText::tr("Mokaru Battlefield Calculator"));
    QApplication::setApplicationName(QStringLiteral("MokaruCalculator"));
    QApplication::setDesktopFileName(QStringLiteral("org.mokaru.Calculator"));
    QApplication::setWindowIcon(mokaru::platform::carriedIcon(QStringLiteral(":/pictures/icon_calculator.pixels")));
    mokaru::platform::MessageBoxErrorBox errorBox;
    if (commandLine.errorToShow) {
        errorBox.showError(*commandLine.errorToShow);
        return 1;
    }
    try {
        mokaru::calculator::TMainForm mainForm(errorBox);
        mokaru::calculator::TUnitsForm unitsForm;
        // The main form is this window's parent, so it must be declared first. Locals are
        // destroyed in reverse order: this one goes before its parent and leaves the parent's list
        // of children, which the parent would otherwise delete.
        mokaru::calculator::TAboutForm aboutForm(&mainForm);
        mainForm.setReferenceWindows(&unitsForm, &aboutForm);
        auto* counters = mokaru::calculator::installCountersKey(mainForm, errorBox);
        // Takes the object that installCountersKey() returned, so that call has to come first.
        mokaru::calculator::installCalculatorExtras(
            mainForm, errorBox, *counters,
            {mokaru::calculator::SavedBattlesFileName, mokaru::calculator::curvesLibraryBesideProgram()});
        mokaru::calculator::installSettingsKeeper(mainForm, errorBox, mokaru::calculator::CalculatorSettingsFileName);
        // Closing the main window ends the program, even while the viewer is open.
        unitsForm.setAttribute(Qt::WA_QuitOnClose, false);
        mainForm.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        errorBox.showError(QString::fromUtf8(error.what()));
        return 1;
    }
}
