// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/calculator_extras.h"

#include "calculator/window/calculator_text.h"

#include "calculator/window/calculator_form.h"
#include "calculator/window/counters_key.h"
#include "calculator/window/curves_library.h"
#include "calculator/window/placement.h"
#include "calculator/window/saved_battles_form.h"
#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibrary>
#include <QShortcut>
#include <QStatusBar>

namespace mokaru::calculator {

namespace {

// The main window's context menu is built from its own actions, in the order they were added, so
// the order of these calls is the order of the menu. The main window is the action's parent and
// deletes it.
QAction* addMenuEntry(TMainForm& mainForm, const QString& text, const char* name)
{
    // The key is shown after the tab; the window's own shortcuts answer it, so the entry has
    // none of its own that would clash with them.
    auto* action = new QAction(text, &mainForm);
    action->setObjectName(QString::fromLatin1(name));
    mainForm.addAction(action);
    return action;
}

// `receiver` bounds the life of the connection: once it is destroyed, the key no longer calls
// `open`, which may hold a pointer to it.
void addShortcut(TMainForm& mainForm, const QKeySequence& keys, const char* name, QObject* receiver,
                 const std::function<void()>& open)
{
    auto* shortcut = new QShortcut(keys, &mainForm);
    shortcut->setObjectName(QString::fromLatin1(name));
    QObject::connect(shortcut, &QShortcut::activated, receiver, open);
}

}  // namespace

// `counters` is not kept: it serves as the receiver of its menu entry, and no shortcut for Ctrl+K
// is made here. The main window is the parent and so deletes this object.
CalculatorExtras::CalculatorExtras(TMainForm& mainForm, platform::ErrorBox& errorBox, CountersKey& counters,
                                   ExtrasFiles files)
    : QObject(&mainForm), mainForm_(mainForm), errorBox_(errorBox), files_(std::move(files))
{
    addShortcut(mainForm, QKeySequence(Qt::CTRL | Qt::Key_G), "CurvesShortcut", this, [this] { openCurves(); });
    addShortcut(mainForm, QKeySequence(Qt::CTRL | Qt::Key_B), "SavedBattlesShortcut", this,
                [this] { openSavedBattles(); });

    // With this policy Qt shows the window's actions as its context menu, so no menu has to be
    // built or kept.
    mainForm.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(addMenuEntry(mainForm, CalculatorText::tr("Counters...\tCtrl+K"), "CountersAction"), &QAction::triggered,
            &counters, &CountersKey::open);
    connect(addMenuEntry(mainForm, CalculatorText::tr("Curves...\tCtrl+G"), "CurvesAction"), &QAction::triggered, this,
            [this] { openCurves(); });
    connect(addMenuEntry(mainForm, CalculatorText::tr("Saved battles...\tCtrl+B"), "SavedBattlesAction"),
            &QAction::triggered, this, [this] { openSavedBattles(); });
    mainForm.StatusBar->setToolTip(CalculatorText::tr("Right-click the window for Counters, Curves and Saved battles"));

    // The list of keys was installed while the main window was being constructed, so it can be
    // looked up by type here. Without one the new keys still work and are just not listed.
    if (auto* help = mainForm.findChild<platform::KeyHelp*>()) {
        help->addEntries(
            CalculatorText::tr("Ctrl+K"),
            {{CalculatorText::tr("Ctrl+G"),
              CalculatorText::tr("Open the Curves window: the men left standing as unit 1's men, honour, rank or "
                                 "fatigue change")},
             {CalculatorText::tr("Ctrl+B"),
              CalculatorText::tr("Open the Saved battles window: keep, load and compare the inputs of battles")},
             {CalculatorText::tr("Right-click"),
              CalculatorText::tr("A menu of the Counters, Curves and Saved battles windows")}});
    }
}

// The first call makes the window and later calls bring the same one back, with whatever state it
// holds.
TSavedBattlesForm* CalculatorExtras::openSavedBattles()
{
    if (savedBattlesForm_ == nullptr) {
        savedBattlesForm_ = new TSavedBattlesForm(mainForm_, errorBox_, files_.savedBattles);
    }
    savedBattlesForm_->showBeside();
    return savedBattlesForm_;
}

// A failed load leaves curvesForm_ null, so the next call tries the library again and, if it fails
// again, reports it again.
QWidget* CalculatorExtras::openCurves()
{
    if (curvesForm_ == nullptr) {
        QLibrary library(files_.curvesLibrary);
        // resolve() loads the library if need be and gives null both when the file cannot be
        // loaded and when it lacks the symbol, so one check covers both failures.
        const auto create = reinterpret_cast<CreateCurvesWindow>(library.resolve(CreateCurvesWindowSymbol));
        if (create == nullptr) {
            errorBox_.showError(
                CalculatorText::tr("The Curves window cannot be opened: %1").arg(library.errorString()));
            return nullptr;
        }
        // The library stays loaded for as long as the program runs: the window's code is in it.
        curvesForm_ = create({&mainForm_, &mainForm_.inputs(), &errorBox_, &mainForm_.exportFolder()});
        // Size and place are set at the first opening, in this order, so that the placement works
        // with the final size. Later openings leave the window where the player moved it.
        curvesForm_->adjustSize();
        placeBesideMainWindow(*curvesForm_, mainForm_);
    }
    // show() brings back a closed window; raise() and activateWindow() matter when it is already
    // open behind another one.
    curvesForm_->show();
    curvesForm_->raise();
    curvesForm_->activateWindow();
    return curvesForm_;
}

CalculatorExtras* installCalculatorExtras(TMainForm& mainForm, platform::ErrorBox& errorBox, CountersKey& counters,
                                          ExtrasFiles files)
{
    return new CalculatorExtras(mainForm, errorBox, counters, std::move(files));
}

QString curvesLibraryBesideProgram()
{
    // Built from the program's own folder, not the working directory, so it does not matter where
    // the program is started from. The application object must exist before this is called.
    return QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(CurvesLibraryFileName);
}

}  // namespace mokaru::calculator
