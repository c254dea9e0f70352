// SPDX-License-Identifier: GPL-3.0-or-later

// The Preferences window: the name and the looks apply at once and Cancel
// puts them back; OK writes mt_config.txt with every other byte kept, and a
// folder that cannot keep the best times is refused with the reason. The
// switches of play act as their keys do, in the game and in mt_help.txt.

#include "tiles/window/tests/window_fixture.h"

#include "tiles/window/hint_mark.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QShortcut>

using namespace mokaru::tiles;

namespace {

// A hand-edited configuration: CR alone, CR LF, an LF inside line 2, a music
// line that reads as off without being "0", a Ctrl-Z and bytes after it.
const std::string HandEdited
    = "MokaruTiles settings\rkept\nas is\r\n\r\nHanzo\r\n\r\n\r\nno\r\n\r\n\r\n\r\n\x1a\x01 after the end\r\n";

// Each test writes its files first, then opens the game and the dialog, because both show what was
// read at the start. Changes are made through the dialog's own boxes and checked in the game and
// on disk.
class Preferences : public WindowTest {
protected:
    PreferencesDialog* openPreferences()
    {
        // The shortcut is fired directly, so the focus does not matter. The search gives null if
        // no dialog opened, hence the callers' assertion, and it can also find a closed dialog
        // that still waits for its deletion.
        emit form->findChild<QShortcut*>(QStringLiteral("preferencesShortcut"))->activated();
        return form->findChild<PreferencesDialog*>();
    }
};

TEST_F(Preferences, OkWithNothingChangedLeavesTheConfigurationByteForByte)
{
    folder.write("mt_config.txt", HandEdited);
    ASSERT_NO_FATAL_FAILURE(open());
    PreferencesDialog* dialog = openPreferences();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameBox()->text(), QStringLiteral("Hanzo"));
    // The music line says "no", which reads as off. OK must leave that word alone and not write
    // "0" for it, as the box was not changed.
    EXPECT_FALSE(dialog->musicBox()->isChecked());
    dialog->accept();
    EXPECT_EQ(folder.read("mt_config.txt"), HandEdited);
    EXPECT_TRUE(errors.errors.isEmpty());
}

TEST_F(Preferences, OkWritesTheChangedValuesOnTheirLinesAlone)
{
    folder.write("mt_config.txt", HandEdited);
    std::filesystem::create_directories(folder.path() / "times");
    // A folder is accepted only if it holds the best-times files of all the layouts, so they are
    // made before OK is pressed.
    for (int layout = 1; layout <= LayoutCount; ++layout)
        folder.write("times/hi_layout" + std::to_string(layout) + ".hi", defaultTable());
    ASSERT_NO_FATAL_FAILURE(open());
    PreferencesDialog* dialog = openPreferences();
    ASSERT_NE(dialog, nullptr);
    dialog->nameBox()->setText(QStringLiteral("Tomoe"));
    // QLineEdit emits textEdited for the user's edits but not for setText(), so the test sends the
    // signal that typing would have sent.
    emit dialog->nameBox()->textEdited(QStringLiteral("Tomoe"));
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QStringLiteral("Tomoe")) << "the name applies at once";
    dialog->musicBox()->setChecked(true);
    dialog->folderBox()->setText(QStringLiteral("times/"));
    dialog->accept();
    EXPECT_EQ(
        folder.read("mt_config.txt"),
        "MokaruTiles settings\rkept\nas is\r\n\r\nTomoe\r\n\r\n\r\n1\r\n\r\n\r\ntimes/\r\n\x1a\x01 after the end\r\n");
    // The file keeps the folder as it was typed, while the game gets it joined to the
    // configuration's own folder.
    EXPECT_EQ(form->Game.DataPath, folder.file("times/"));
    EXPECT_TRUE(form->Game.MusicAtStart);
}

TEST_F(Preferences, AFolderThatCannotKeepTheTimesIsRefusedWithTheReason)
{
    folder.write("mt_config.txt", HandEdited);
    std::filesystem::create_directories(folder.path() / "empty");
    ASSERT_NO_FATAL_FAILURE(open());
    PreferencesDialog* dialog = openPreferences();
    ASSERT_NE(dialog, nullptr);
    // The order of the checks shows in the last two cases: "empty" lacks both the slash and the
    // files, and the slash is named. Only with the slash added does the missing file become the
    // reason.
    const struct {
        const char* folder;
        const char* reason;
    } cases[] = {
        {"nowhere/", "There is no folder nowhere/."},
        {"mt_config.txt/", "mt_config.txt/ is a file, not a folder."},
        {"empty", "The folder must end in \"/\": the game puts the file names right after it."},
        {"empty/",
         "empty/ lacks the best-times file hi_layout1.hi (it needs hi_layout1.hi to hi_layout16.hi); "
         "copy them there first."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // The lists grow with each message, so they are emptied to leave exactly one error per
        // case.
        errors.errors.clear();
        errors.reasons.clear();
        dialog->folderBox()->setText(QString::fromLatin1(c.folder));
        dialog->accept();
        EXPECT_EQ(errors.errors, QStringList{QStringLiteral("This folder cannot keep the best times.")});
        EXPECT_EQ(errors.reasons.value(0).toStdString(), c.reason);
        EXPECT_EQ(folder.read("mt_config.txt"), HandEdited);
        EXPECT_EQ(form->findChild<PreferencesDialog*>(), dialog) << "the window stays open";
    }
}

TEST_F(Preferences, TheLooksApplyAtOnceAndCancelPutsEverythingBack)
{
    // The second tile set has to lie in the folder before the game opens, so that the box offers
    // two sets.
    ASSERT_TRUE(testTileSet().save(QString::fromStdString(folder.file("tileset2_1024.bmp")), "BMP"));
    ASSERT_NO_FATAL_FAILURE(open());
    PreferencesDialog* dialog = openPreferences();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->tileSetBox()->count(), 2);
    // The boxes count from 0 and the sets and cloths from 1, so index 1 is tile set 2 and, below,
    // index 2 is cloth 3.
    dialog->tileSetBox()->setCurrentIndex(1);
    EXPECT_EQ(form->looks().tileSetNumber(), 2);
    dialog->clothBox()->setCurrentIndex(2);
    EXPECT_EQ(form->looks().clothNumber(), 3);
    dialog->nameBox()->setText(QStringLiteral("Tomoe"));
    emit dialog->nameBox()->textEdited(QStringLiteral("Tomoe"));
    dialog->reject();
    EXPECT_EQ(form->looks().tileSetNumber(), 1);
    EXPECT_EQ(form->looks().clothNumber(), 1);
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QStringLiteral("Player"));
}

// Each switch with its line in mt_help.txt and the notice its key shows.
struct PlaySwitch {
    const char* name;
    // A pointer to the accessor, not to a check box, since each pass of the loop opens a new
    // dialog with boxes of its own.
    QCheckBox* (PreferencesDialog::*box)() const;
    // The text ends in a blank, so "yes" or "no" can be put right after it to search the file.
    const char* line;
    const char* notice;
};

const PlaySwitch PlaySwitches[] = {
    {"winnable deals", &PreferencesDialog::winnableDealsBox,
     "winnable deals only: ", "Winnable deals only: on, from the next board."},
    {"warning", &PreferencesDialog::warningBox, "warn before a losing move: ", "Warning before a losing move: on."},
    {"tint", &PreferencesDialog::tintBox, "tint the selected tile: ", "Tint of the selected tile: on."},
};

TEST_F(Preferences, EachSwitchOfPlayActsAtOnceAsItsKeyAndCancelSwitchesItBack)
{
    ASSERT_NO_FATAL_FAILURE(open());
    for (const PlaySwitch& each : PlaySwitches) {
        SCOPED_TRACE(each.name);
        PreferencesDialog* dialog = openPreferences();
        ASSERT_NE(dialog, nullptr);
        // The outer parentheses are needed, because a call binds tighter than ->* does.
        QCheckBox* box = (dialog->*each.box)();
        EXPECT_FALSE(box->isChecked());
        // setChecked() emits toggled() only on a change, so the box has to be off before this for
        // the switch to act.
        box->setChecked(true);
        EXPECT_EQ(control<HintMark>("hintMark")->notice(), QString::fromLatin1(each.notice));
        EXPECT_NE(folder.read("mt_help.txt").find(std::string(each.line) + "yes"), std::string::npos);
        dialog->reject();
        EXPECT_NE(folder.read("mt_help.txt").find(std::string(each.line) + "no"), std::string::npos);
        // The dialog is deleted only when its posted deletion is handled. Doing that here keeps
        // the next openPreferences() from finding the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(form->playAids().help().warnsBeforeLosingMove());
}

// Kept switches show as set, OK keeps what was changed, and one the game
// refuses while paused stays as it was, as its key would.
TEST_F(Preferences, TheSwitchesOpenAsKeptAndOneRefusedWhilePausedStays)
{
    folder.write("mt_help.txt",
                 "MokaruTiles help settings\r\nwarn before a losing move: yes\r\n"
                 "winnable deals only: yes\r\ntint the selected tile: yes\r\n");
    ASSERT_NO_FATAL_FAILURE(open());
    PreferencesDialog* dialog = openPreferences();
    ASSERT_NE(dialog, nullptr);
    for (const PlaySwitch& each : PlaySwitches)
        EXPECT_TRUE((dialog->*each.box)()->isChecked()) << each.name;
    // Only the tint is changed, so after OK the warning must still be on as it was kept.
    dialog->tintBox()->setChecked(false);
    dialog->accept();
    EXPECT_NE(folder.read("mt_help.txt").find("tint the selected tile: no"), std::string::npos);
    EXPECT_TRUE(form->playAids().help().warnsBeforeLosingMove());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    clickPile(1, 1);
    form->playAids().ask(HelpAsk::Pause);
    // The pause must really hold, or the refusal below would not be tested.
    ASSERT_TRUE(form->playAids().help().paused());
    dialog = openPreferences();
    ASSERT_NE(dialog, nullptr);
    dialog->warningBox()->setChecked(false);
    // The box was just cleared, so a check mark here means that the dialog set it again after the
    // refusal. The box, the game and the file must all still say yes.
    EXPECT_TRUE(dialog->warningBox()->isChecked());
    EXPECT_TRUE(form->playAids().help().warnsBeforeLosingMove());
    EXPECT_NE(folder.read("mt_help.txt").find("warn before a losing move: yes"), std::string::npos);
}

}  // namespace
