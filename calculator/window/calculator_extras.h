// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <string>

class QWidget;

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::calculator {

class CountersKey;
class TMainForm;
class TSavedBattlesForm;

struct ExtrasFiles {
    std::string savedBattles;  // the list of saved battles
    QString curvesLibrary;     // the library of the curve window
};

// The windows beside the calculator: Counters, Curves and Saved battles, each opened by its
// key or from the main window's context menu, each made when first asked for, so that the
// calculator starts and looks as it always did.
class CalculatorExtras : public QObject {
public:
    CalculatorExtras(TMainForm& mainForm, platform::ErrorBox& errorBox, CountersKey& counters, ExtrasFiles files);

    TSavedBattlesForm* openSavedBattles();
    // The curve window, its library loaded at the first call; none when it cannot be loaded,
    // which the error box then says.
    QWidget* openCurves();

    TSavedBattlesForm* savedBattlesForm() const { return savedBattlesForm_; }
    QWidget* curvesForm() const { return curvesForm_; }

private:
    TMainForm& mainForm_;
    platform::ErrorBox& errorBox_;
    ExtrasFiles files_;
    TSavedBattlesForm* savedBattlesForm_ = nullptr;
    QWidget* curvesForm_ = nullptr;
};

// Gives the main window Ctrl+G for the curves, Ctrl+B for the saved battles, a context menu
// with the three windows and their keys in the list of keys; the main window owns them.
CalculatorExtras* installCalculatorExtras(TMainForm& mainForm, platform::ErrorBox& errorBox, CountersKey& counters,
                                          ExtrasFiles files);

// The curve window's library, in the folder "plugins" beside the running program.
QString curvesLibraryBesideProgram();

}  // namespace mokaru::calculator
