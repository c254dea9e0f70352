// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the reference viewer showing each of the three documents,
// opened through the calculator's own buttons, and of the Counters window
// with its map as exported, on the display (scripts/take-screenshots.sh gives
// it a virtual one).
//   take_calculator_screenshots <folder for the pictures>

#include "calculator/window/about_form.h"
#include "platform/error_box/error_box.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/counters_form.h"
#include "calculator/window/counters_key.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/radio_group.h"
#include "calculator/window/units_form.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace mokaru::calculator {

namespace {

// Reports on stderr instead of opening a box, so the run does not halt waiting for somebody to
// press a button.
class PrintingErrorBox final : public platform::ErrorBox {
public:
    void showError(const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(platform::errorBoxText(text)));
    }
    // Answers true at once, and neither text is shown or printed.
    bool askAbort(const QString&, const QString&) override { return true; }
};

// Takes the window's pixels from the screen, so the window must already be exposed. The result is
// false when the picture cannot be saved.
bool capture(QWidget& window, const QString& path)
{
    // qWait keeps the event loop running for the 300 milliseconds, so pending paint events are
    // handled before the grab; a plain sleep would leave them queued.
    QTest::qWait(300);
    return window.screen()->grabWindow(window.winId()).save(path);
}

}  // namespace

// Returns 0 when all pictures are saved, 1 when a window does not appear or a picture cannot be
// saved, and 2 for a wrong argument count. It stops at the first failure, leaving the pictures
// saved so far in the folder.
int takeScreenshots(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mokaru Battlefield Calculator"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: take_calculator_screenshots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');

    PrintingErrorBox errorBox;
    // Locals are destroyed in reverse order: the About box goes before the main form that is its
    // parent, and the error box outlives the main form that refers to it.
    TMainForm mainForm(errorBox);
    TUnitsForm unitsForm;
    TAboutForm aboutForm(&mainForm);
    // Needed before the clicks below, which expect the document to appear in this very unitsForm.
    mainForm.setReferenceWindows(&unitsForm, &aboutForm);
    mainForm.show();
    if (!QTest::qWaitForWindowExposed(&mainForm))
        return 1;

    // One viewer window serves all three documents, so each picture has to be taken before the
    // next button is clicked.
    const struct {
        QPushButton* button;
        const char* picture;
    } documents[] = {{mainForm.Button1, "units-document.png"},
                     {mainForm.Button2, "buildings-document.png"},
                     {mainForm.Button3, "tips-document.png"}};
    for (const auto& document : documents) {
        QTest::mouseClick(document.button, Qt::LeftButton);
        if (!QTest::qWaitForWindowExposed(&unitsForm) || !capture(unitsForm, folder + QLatin1String(document.picture)))
            return 1;
    }

    // The question players bring: what beats 120 Heavy Cavalry, honour 2, on a bridge?
    CountersKey* countersKey = installCountersKey(mainForm, errorBox);
    mainForm.Unit2TypeBox->setCurrentIndex(8);
    // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the signal is
    // sent by hand to let the form take the choice as a player's.
    emit mainForm.Unit2TypeBox->activated(8);
    mainForm.Unit2HonorBox->setCurrentIndex(2);
    emit mainForm.Unit2HonorBox->activated(2);
    QTest::mouseClick(mainForm.LocationRadioGroup->button(2), Qt::LeftButton);
    TCountersForm* counters = countersKey->open();
    if (!QTest::qWaitForWindowExposed(counters))
        return 1;
    if (!capture(*counters, folder + QLatin1String("counters.png")))
        return 1;
    // This picture comes from the Counters window's own mapPicture, not from the screen, so what
    // covers the window does not matter.
    return counters->mapPicture().save(folder + QLatin1String("matchups.png")) ? 0 : 1;
}

}  // namespace mokaru::calculator

int main(int argc, char* argv[]) { return mokaru::calculator::takeScreenshots(argc, argv); }
