// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/files/calculator_settings.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/preferences_form.h"
#include "calculator/window/radio_group.h"
#include "calculator/window/settings_keeper.h"
#include "platform/accessibility/testing/accessible_tree.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/testing/text_shown.h"
#include "platform/text_file/testing/temp_folder.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace mokaru::calculator;
using mokaru::platform::RecordingErrorBox;
using mokaru::platform::TempFolder;

namespace {

// One run of the calculator on the settings file of the folder: the main window, made and
// shown as the program does, and closed at the end of the run.
struct CalculatorRun {
    // The keeper is installed before the window is first shown, and the constructor goes on only
    // when the window is exposed or the wait runs out. Tests therefore read sizes and texts after
    // the settings have been applied. An exposure that never comes fails the test without ending
    // it.
    explicit CalculatorRun(const std::string& settingsPath)
    {
        keeper = installSettingsKeeper(form, errors, settingsPath);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Opens the dialog with Ctrl+comma, as a player would, and returns while it is still open, so
    // a test can work its controls. The result is null if the key opened nothing, which is why
    // callers assert on it first.
    TPreferencesForm* openPreferences()
    {
        // Qt's window shortcuts answer only in the active window, so the key could go unheard
        // without this.
        form.activateWindow();
        QTest::keyClick(&form, Qt::Key_Comma, Qt::ControlModifier);
        return form.findChild<TPreferencesForm*>();
    }

    // Declared before the form, which is built with it; members are destroyed in reverse order, so
    // the error box also outlives the form.
    RecordingErrorBox errors;
    TMainForm form{errors};
    SettingsKeeper* keeper = nullptr;
};

// Each test gets a fresh folder, so it starts without a settings file. Several runs on the same
// path within one test stand for closing the calculator and starting it again.
class PreferencesTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from the folder, so it has to be declared after it.
    const std::string path = folder.file(CalculatorSettingsFileName);
};

TEST_F(PreferencesTest, APlayerWhoChangesNothingOpensAsAlwaysAndLeavesNoFile)
{
    {
        CalculatorRun run(path);
        EXPECT_EQ(run.form.size(), QSize(488, 475));
        EXPECT_EQ(run.form.Unit1NumBox->text(), "120");
        // An edited input is not a changed preference: this digit must neither create a file at
        // close nor show up in the next run, which starts at 120 again.
        QTest::keyClicks(run.form.Unit1NumBox, "5");
        run.form.close();
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    CalculatorRun next(path);
    EXPECT_EQ(next.form.Unit1NumBox->text(), "120");
}

TEST_F(PreferencesTest, TheWindowOpensAtTheSizeAndInTheStateItWasLeftIn)
{
    {
        CalculatorRun run(path);
        run.form.resize(700, 600);
        run.form.close();
    }
    {
        CalculatorRun run(path);
        EXPECT_EQ(run.form.size(), QSize(700, 600));
        run.form.showMaximized();
        run.form.close();
    }
    // Read from the file itself, so a failure here is one of saving, while the checks on the next
    // run cover restoring.
    EXPECT_EQ(readCalculatorSettings(path).windowShape, CalculatorWindowShape::Maximised);
    CalculatorRun maximised(path);
    EXPECT_TRUE(maximised.form.windowState().testFlag(Qt::WindowMaximized));
    // The normal geometry is the size the window goes back to from maximised. It must still be 700
    // by 600, so closing while maximised may not store the screen-filling size over it.
    EXPECT_EQ(maximised.form.normalGeometry().size(), QSize(700, 600));
}

TEST_F(PreferencesTest, OpeningWithTheLastBattleBringsBackEveryInputOfTheLastClose)
{
    {
        CalculatorRun run(path);
        TPreferencesForm* preferences = run.openPreferences();
        ASSERT_NE(preferences, nullptr);
        EXPECT_FALSE(preferences->lastBattleBox->isChecked());
        preferences->lastBattleBox->click();
        preferences->accept();
        // Accepting writes the file at once; the run has not been closed yet.
        EXPECT_TRUE(readCalculatorSettings(path).openWithLastBattle);
        run.form.Unit2NumBox->setText(QStringLiteral("80"));
        run.form.Unit2TypeBox->setCurrentIndex(8);
        // Setting the index of a Qt combo box does not emit activated, which is kept for a choice
        // by the user, so the test emits it as well.
        emit run.form.Unit2TypeBox->activated(8);
        QTest::mouseClick(run.form.LocationRadioGroup->button(2), Qt::LeftButton);
        run.form.close();
    }
    CalculatorRun next(path);
    EXPECT_EQ(next.form.Unit2NumBox->text(), "80");
    EXPECT_EQ(next.form.Unit2TypeBox->currentText(), "Heavy Cavalry");
    // The boxes and the inputs are checked separately, since a box could show 80 while the battle
    // was still computed with the starting number.
    EXPECT_EQ(next.form.inputs().Unit2Count, 80);
    EXPECT_EQ(next.form.inputs().Side2.Type, 8);
    EXPECT_EQ(next.form.inputs().Location, 2);
    EXPECT_EQ(next.form.Unit2StatsLabel->text(), "Stats: 2/ 6/ 4");
}

TEST_F(PreferencesTest, ChoicesApplyAtOnceAndCancelPutsThemBack)
{
    CalculatorRun run(path);
    // The right-click menu has the entry a mouse player looks for.
    auto* entry = run.form.findChild<QAction*>(QStringLiteral("PreferencesAction"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(run.form.actions().contains(entry));
    entry->trigger();
    auto* preferences = run.form.findChild<TPreferencesForm*>();
    ASSERT_NE(preferences, nullptr);
    const QString exports = QString::fromStdString(folder.path().string());
    // With everything selected, the typed path replaces what the box holds instead of being added
    // to it.
    preferences->exportFolderBox->selectAll();
    QTest::keyClicks(preferences->exportFolderBox, exports);
    EXPECT_EQ(run.form.exportFolder(), exports);
    preferences->reject();
    // Cancel takes back a folder the main window was already using, and the missing file shows
    // that applying a choice does not save it.
    EXPECT_EQ(run.form.exportFolder(), "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PreferencesTest, AnExportFolderThatCannotTakeExportsIsRefusedWithTheReason)
{
    folder.write("a file", "");
    const std::string base = folder.path().string();
    const struct {
        std::string folder;
        const char* error;
    } cases[] = {
        {base + "/none", "There is no folder %1."},
        {base + "/a file", "%1 is a file, not a folder."},
    };
    CalculatorRun run(path);
    TPreferencesForm* preferences = run.openPreferences();
    ASSERT_NE(preferences, nullptr);
    for (const auto& test : cases) {
        preferences->exportFolderBox->setText(QString::fromStdString(test.folder));
        preferences->accept();
        ASSERT_FALSE(run.errors.errors.isEmpty());
        // Taking the error out leaves the list empty for the next case. The check after the loop
        // then proves both that the good folder raised no error and that each bad one raised
        // exactly one.
        EXPECT_EQ(run.errors.errors.takeLast(), QString::fromLatin1(test.error).arg(test.folder.c_str()));
        EXPECT_TRUE(preferences->isVisible());
    }
    // Neither refused folder may reach the settings file.
    EXPECT_FALSE(std::filesystem::exists(path));
    preferences->exportFolderBox->setText(QString::fromStdString(base));
    preferences->accept();
    EXPECT_TRUE(run.errors.errors.isEmpty());
    EXPECT_EQ(readCalculatorSettings(path).exportFolder, base);
    EXPECT_EQ(run.form.exportFolder().toStdString(), base);
}

TEST_F(PreferencesTest, ThePreferencesShowTheirTextsWholeAndAScreenReaderHearsEveryControl)
{
    CalculatorRun run(path);
    TPreferencesForm* preferences = run.openPreferences();
    ASSERT_NE(preferences, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences));
    EXPECT_EQ(mokaru::platform::unnamedAccessibles(QAccessible::queryAccessibleInterface(preferences)), QStringList());
    for (const qreal ratio : {1.0, 2.0}) {
        for (QAbstractButton* button : preferences->findChildren<QAbstractButton*>()) {
            // The ampersand only marks the access key in a button's text, so it is dropped before
            // looking for the text as drawn.
            const QString text = button->text().remove(u'&');
            EXPECT_TRUE(mokaru::platform::showsWholeText(*button, text, button->palette().color(QPalette::ButtonText),
                                                         button->palette().color(QPalette::Button), ratio))
                << text.toStdString();
        }
    }
}

}  // namespace
