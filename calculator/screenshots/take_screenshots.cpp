// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the reference viewer showing each of the three documents,
// opened through the calculator's own buttons, of the Counters window with its
// map as exported, and of the Curves, Saved battles and compare windows, on the
// display (scripts/take-screenshots.sh gives it a virtual one). Saved battles
// are written to the working folder. The texts are in the desktop's language (LANG); in a
// translated one the calculator and its About box are taken too.
//   take_calculator_screenshots <folder for the pictures>

#include "calculator/files/saved_battles.h"
#include "calculator/window/about_form.h"
#include "calculator/window/calculator_extras.h"
#include "calculator/window/compare_form.h"
#include "calculator/window/saved_battles_form.h"
#include "platform/error_box/error_box.h"
#include "platform/translation/translation.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/counters_form.h"
#include "calculator/window/counters_key.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/radio_group.h"
#include "calculator/window/units_form.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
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

int takeScreenshots(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mokaru Battlefield Calculator"));
    platform::installTranslations(QStringLiteral("calculator"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: take_calculator_screenshots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');

    PrintingErrorBox errorBox;
    TMainForm mainForm(errorBox);
    TUnitsForm unitsForm;
    TAboutForm aboutForm(&mainForm);
    mainForm.setReferenceWindows(&unitsForm, &aboutForm);
    mainForm.show();
    if (!QTest::qWaitForWindowExposed(&mainForm))
        return 1;
    // In a translated language the calculator and its About box too, named for the language
    // (the English ones in docs/ show a battle under way).
    if (const QString& language = platform::shownLanguage(); !language.isEmpty()) {
        if (!capture(mainForm, folder + QStringLiteral("calculator-%1.png").arg(language)))
            return 1;
        // Shown beside the calculator rather than modally, so that this run goes on.
        aboutForm.VersionLabel->setText(mainForm.statusText->text());
        aboutForm.show();
        if (!QTest::qWaitForWindowExposed(&aboutForm)
            || !capture(aboutForm, folder + QStringLiteral("calculator-about-%1.png").arg(language)))
            return 1;
        aboutForm.hide();
    }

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
    emit mainForm.Unit2TypeBox->activated(8);
    mainForm.Unit2HonorBox->setCurrentIndex(2);
    emit mainForm.Unit2HonorBox->activated(2);
    // Not a click in the button's middle: a short caption (Japanese) leaves it empty.
    mainForm.LocationRadioGroup->button(2)->click();
    TCountersForm* counters = countersKey->open();
    if (!QTest::qWaitForWindowExposed(counters))
        return 1;
    if (!capture(*counters, folder + QLatin1String("counters.png")))
        return 1;
    if (!counters->mapPicture().save(folder + QLatin1String("matchups.png")))
        return 1;
    counters->close();

    // The same enemy along unit 1's men, and two plans against it kept and compared.
    SavedBattles saved;
    saved.battles.push_back({"Ashigaru on the bridge", mainForm.inputs(), BattleJson::object()});
    BattleInputs samurai = mainForm.inputs();
    samurai.Unit1Count = 90;
    samurai.Side1 = {1, 3, 2, 0, 2, 0};
    saved.battles.push_back({"Yari Samurai holding", samurai, BattleJson::object()});
    if (writeSavedBattles(SavedBattlesFileName, saved))
        return 1;
    CalculatorExtras* extras = installCalculatorExtras(
        mainForm, errorBox, *countersKey, {SavedBattlesFileName, QString::fromLatin1(MOKARU_CURVES_LIBRARY)});
    QWidget* curves = extras->openCurves();
    if (curves == nullptr || !QTest::qWaitForWindowExposed(curves) || !capture(*curves, folder + "curves.png"))
        return 1;
    curves->close();
    TSavedBattlesForm* battles = extras->openSavedBattles();
    battles->battleList->selectAll();
    battles->compareChosen();
    if (!QTest::qWaitForWindowExposed(battles->compareForm())
        || !capture(*battles->compareForm(), folder + "compare-battles.png"))
        return 1;
    battles->compareForm()->close();
    return capture(*battles, folder + "saved-battles.png") ? 0 : 1;
}

}  // namespace mokaru::calculator

int main(int argc, char* argv[]) { return mokaru::calculator::takeScreenshots(argc, argv); }
