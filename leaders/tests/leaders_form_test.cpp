// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaders/leaders_form.h"
#include "leaders/tests/shown_language.h"
#include "platform/accessibility/spoken_news.h"

#include "platform/accessibility/testing/accessible_tree.h"
#include "tiles/records/best_times.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/text_file/testing/temp_folder.h"
#include "platform/testing/text_shown.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace mokaru::leaders;
using namespace mokaru::platform;
using namespace mokaru::tiles;

namespace {

// Drives the real window against best-times files written into a temporary folder, and compares
// its captions, geometry, error reports, spoken news and key handling with what those files hold.
// A test writes its files first and then opens the window, whose constructor reads them at once; a
// file changed later counts after a click on Update. Errors go to a recording box, so a test can
// count them without a dialog waiting for an answer. The records built here have five CRLF lines:
// name, tiles, time, seconds and a closing "--".
std::string record(const std::string& name, const std::string& tiles, const std::string& time,
                   const std::string& seconds)
{
    return name + "\r\n" + tiles + "\r\n" + time + "\r\n" + seconds + "\r\n--\r\n";
}

// Five records, of which the first depends on the layout: layout 7 gets "Leader 7", 14 tiles and
// "07:31", layout 16 gets 32 tiles and "06:34". The four that follow are alike, so a window that
// took a later record would show "Other".
std::string bestTimesFile(int layout)
{
    std::string bytes = record("Leader " + std::to_string(layout), std::to_string(2 * layout),
                               "0" + std::to_string(layout % 10) + ":3" + std::to_string(layout % 6), "99");
    for (int i = 2; i <= 5; ++i)
        bytes += record("Other", "100", "10:00", "600");
    return bytes;
}

// The path's place is a matter of counting lines: the title, two empty ones, the player, two more
// empty ones, the 0 and another two empty ones make nine before it. One "\r\n" more or less here
// would move it.
std::string configuration(const std::string& dataPath)
{
    return "MokaruTiles settings\r\n\r\n\r\nPlayer\r\n\r\n\r\n0\r\n\r\n\r\n" + dataPath + "\r\n";
}

class LeadersWindow : public ::testing::Test {
protected:
    // The expected texts below are the English ones of the source, so a language left by an
    // earlier test must not remain.
    void SetUp() override { showLanguage(QStringLiteral("C")); }

    // The best-times files in data/, named by line 10 of the configuration.
    void writeFixture(const std::string& dataPath = "data/")
    {
        // The configuration lies in the folder itself and the best-times files one level down, so
        // the relative path "data/" has to be resolved against the working folder given to the
        // window.
        std::filesystem::create_directories(folder.path() / "data");
        folder.write("mt_config.txt", configuration(dataPath));
        for (int n = 1; n <= 16; ++n)
            folder.write("data/hi_layout" + std::to_string(n) + ".hi", bestTimesFile(n));
    }

    QString nameShown(int row) const { return form->name[row]->text(); }

    // Files must be in place before this call, because building the window already reads them. The
    // ASSERT leaves just this function when it fails, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void open()
    {
        form = std::make_unique<TForm1>(errors, folder.path().string());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void clickUpdate() { QTest::mouseClick(form->updatebutton, Qt::LeftButton); }

    TempFolder folder;
    // Members are destroyed in reverse order, so the window declared below goes before the error
    // box it holds a reference to.
    RecordingErrorBox errors;
    std::unique_ptr<TForm1> form;
};

TEST_F(LeadersWindow, ShowsTheFirstRecordOfEveryLayoutAsRead)
{
    writeFixture();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(errors.errors.isEmpty());
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        EXPECT_EQ(form->Label[n]->text(), QString::number(n));
        EXPECT_EQ(nameShown(n), QStringLiteral("Leader %1").arg(n));
        EXPECT_EQ(form->tiles[n]->text(), QString::number(2 * n));
        // The same remainders as in bestTimesFile: row 10 expects "00:34", from 10 % 10 = 0 and 10
        // % 6 = 4.
        EXPECT_EQ(form->time[n]->text(), QStringLiteral("0%1:3%2").arg(n % 10).arg(n % 6));
    }
}

TEST_F(LeadersWindow, HasItsControlsWhereTheTablePutsThem)
{
    writeFixture();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Top of the tables"));
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 0, 233, 409));
    EXPECT_EQ(form->updatebutton->geometry(), QRect(0, 416, 233, 33));
    EXPECT_EQ(form->updatebutton->text(), QStringLiteral("Update"));
    // Rows stand 24 pixels apart from y 8, so row 16 is at 8 + 24 * 15 = 368, and row 10 further
    // down at 8 + 24 * 9 = 224.
    EXPECT_EQ(form->name[16]->geometry(), QRect(40, 368, 73, 20));
    EXPECT_EQ(form->tiles[1]->geometry(), QRect(128, 8, 32, 20));
    EXPECT_EQ(form->time[2]->geometry(), QRect(184, 32, 46, 20));
    // Every time the game writes fits its label; only names are clipped.
    const QFontMetrics metrics(form->time[2]->font());
    for (const char* time : {"00:00", "60:00", "59:59"})
        EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(time)), form->time[2]->width()) << time;
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("120")), form->tiles[2]->width());
    // The time column ends at x 184 + 46 - 1 = 229, which must stay inside the frame of the 233
    // pixel wide panel.
    EXPECT_LE(form->time[2]->geometry().right(), form->Panel1->contentsRect().right());
    EXPECT_EQ(form->Label[10]->pos(), QPoint(8, 224));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("name7")), form->name[7]);
    EXPECT_EQ(form->minimumSize(), form->size()) << "never smaller than at first";
    EXPECT_TRUE(form->font().bold());
    EXPECT_EQ(form->font().pixelSize(), 16);
}

TEST_F(LeadersWindow, AMissingFileStopsTheFillingAtItsRowUntilUpdateFindsIt)
{
    writeFixture();
    // The bytes are kept so that the same file can be put back before the click on Update.
    const std::string kept = folder.read("data/hi_layout5.hi");
    std::filesystem::remove(folder.path() / "data/hi_layout5.hi");
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("File not found.")});
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(nameShown(n), QStringLiteral("Leader %1").arg(n)) << "row " << n;
    // Files 6 to 16 exist and are readable, yet their rows keep the captions the window was built
    // with, since the filling ends at the first failure.
    for (int n = 5; n <= 16; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        EXPECT_EQ(nameShown(n), QStringLiteral("no name"));
        EXPECT_EQ(form->tiles[n]->text(), QStringLiteral("120"));
        EXPECT_EQ(form->time[n]->text(), QStringLiteral("60:00"));
    }

    folder.write("data/hi_layout5.hi", kept);
    clickUpdate();
    // Still the one error from the opening: the second pass found every file and reported nothing
    // new.
    EXPECT_EQ(errors.errors.size(), 1);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(nameShown(n), QStringLiteral("Leader %1").arg(n)) << "row " << n;
}

// The order of the rows decides what is seen: row 2 is filled before file 3 fails, row 3 keeps its
// old leader, and the new file 9 is not reached.
TEST_F(LeadersWindow, LaterRowsKeepTheirLastValuesWhenAFileGoesMissing)
{
    writeFixture();
    ASSERT_NO_FATAL_FAILURE(open());
    folder.write("data/hi_layout2.hi", record("New leader", "0", "00:42", "42"));
    folder.write("data/hi_layout9.hi", record("Newer", "0", "00:10", "10"));
    std::filesystem::remove(folder.path() / "data/hi_layout3.hi");
    clickUpdate();
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("File not found.")});
    EXPECT_EQ(nameShown(2), QStringLiteral("New leader"));
    EXPECT_EQ(nameShown(3), QStringLiteral("Leader 3"));
    EXPECT_EQ(nameShown(9), QStringLiteral("Leader 9"));
}

// Lines that a file lacks are read as empty and are no error, so the filling goes on. Even an
// empty file replaces the caption "no name" with an empty one.
TEST_F(LeadersWindow, AShortFileShowsEmptyCaptions)
{
    writeFixture();
    folder.write("data/hi_layout7.hi", "Only a name\r\n");
    folder.write("data/hi_layout8.hi", "");
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(nameShown(7), QStringLiteral("Only a name"));
    EXPECT_EQ(form->tiles[7]->text(), QString());
    EXPECT_EQ(form->time[7]->text(), QString());
    EXPECT_EQ(nameShown(8), QString());
    EXPECT_TRUE(errors.errors.isEmpty());
}

TEST_F(LeadersWindow, TextsAreShownPlainAndDecoded)
{
    writeFixture();
    folder.write("data/hi_layout1.hi", record("<b>Bold</b>", "0", "00:01", "1"));
    // A lone 0xE9 is not valid UTF-8 and is expected as the Latin-1 letter é, while the next file
    // holds valid UTF-8, in which ô takes two bytes. A \x escape runs on through any hex digits
    // after it; the s and k that follow here are none.
    folder.write("data/hi_layout2.hi", record("Jos\xe9", "0", "00:01", "1"));
    folder.write("data/hi_layout3.hi", record("Ch\xc3\xb4s\xc3\xb4kabe", "0", "00:01", "1"));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(nameShown(1), QStringLiteral("<b>Bold</b>"));
    // A QLabel left to detect the format by itself would take the tags for markup and show bold
    // text without them.
    EXPECT_EQ(form->name[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(nameShown(2), QString::fromUtf8("Jos\xc3\xa9"));
    EXPECT_EQ(nameShown(3), QString::fromUtf8("Ch\xc3\xb4s\xc3\xb4kabe"));
}

TEST_F(LeadersWindow, ALongNameIsClippedByItsLabelNotCut)
{
    writeFixture();
    const QString longName = QStringLiteral("Uesugi Kenshin of Echigo Province");
    folder.write("data/hi_layout4.hi", record(longName.toStdString(), "0", "00:01", "1"));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(nameShown(4), longName);
    EXPECT_EQ(form->name[4]->width(), 73);
    // Proves that the name really is too long for its label, without which the pixels checked
    // below would say nothing about clipping.
    EXPECT_GT(form->name[4]->sizeHint().width(), 73);

    // Between the name label's right edge (x 113) and the tiles label (x 128)
    // the panel stays white.
    const QImage panel = form->Panel1->grab().toImage();
    // The gap is scanned over the row's 20 pixels of height, as ink from a name that ran past its
    // label would land there.
    const int y0 = form->name[4]->y();
    for (int x = 114; x < 127; ++x)
        for (int y = y0; y < y0 + 20; ++y)
            ASSERT_EQ(panel.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

// A dark desktop's palette reaches the table: its ground and its text are
// the palette's field colours, not white and black.
TEST_F(LeadersWindow, TheTableFollowsADarkPalette)
{
    writeFixture();
    ASSERT_NO_FATAL_FAILURE(open());
    QPalette dark = form->palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(24, 24, 28));
    dark.setColor(QPalette::Text, QColor(236, 236, 236));
    // The palette is set on the window alone and has to reach the panel and its labels by
    // inheritance; a colour fixed on one of them would stay as it was.
    form->setPalette(dark);
    const QImage panel = form->Panel1->grab().toImage();
    // x 120 lies between the name label, which ends at 112, and the tiles label, which starts at
    // 128, so this pixel shows the panel's own ground.
    EXPECT_EQ(panel.pixelColor(120, form->name[4]->y() + 10), QColor(24, 24, 28));
    for (QLabel* label : {form->Label[3], form->name[3], form->tiles[3], form->time[3]}) {
        // Counts pixels in exactly the text colour. Smoothed edges blend with the ground and do
        // not count, so more than 5 means that glyphs were drawn in that colour.
        int lightInk = 0;
        for (int y = label->y(); y < label->y() + label->height(); ++y) {
            for (int x = label->x(); x < label->x() + label->width(); ++x) {
                const QColor pixel = panel.pixelColor(x, y);
                lightInk += pixel == QColor(236, 236, 236) ? 1 : 0;
                // The limit lies between the text's lightness of 236 and white's 255, so the new
                // text passes and a white ground left behind does not.
                ASSERT_LT(pixel.lightness(), 240) << "no white left at " << x << "," << y;
            }
        }
        EXPECT_GT(lightInk, 5) << label->objectName().toStdString();
    }
}

// The name column keeps its 73 pixels, and an eight-letter name shows whole in it at 100, 150 and
// 200 %.
TEST_F(LeadersWindow, AnEightLetterNameShowsWholeAtEveryScale)
{
    writeFixture();
    const QString names[] = {QStringLiteral("Nobunaga"), QStringLiteral("Tokugawa"), QStringLiteral("Masamune")};
    for (int row = 1; row <= 3; ++row)
        folder.write("data/hi_layout" + std::to_string(row) + ".hi",
                     record(names[row - 1].toStdString(), "0", "00:01", "1"));
    ASSERT_NO_FATAL_FAILURE(open());
    for (int row = 1; row <= 3; ++row) {
        QLabel& label = *form->name[row];
        // Row 3, for example, starts at y 8 + 24 * 2 = 56.
        EXPECT_EQ(label.geometry(), QRect(40, 8 + 24 * (row - 1), 73, 20));
        ASSERT_EQ(label.text(), names[row - 1]);
        for (const qreal ratio : {1.0, 1.5, 2.0})
            EXPECT_TRUE(
                showsWholeText(label, label.text(), label.palette().color(QPalette::WindowText), Qt::white, ratio));
    }
}

// At first the window is the design's size, and never smaller; wider, the
// name column takes the extra room, so that a long name shows whole, and the
// figures keep to the right edge.
TEST_F(LeadersWindow, AWiderWindowGivesTheNamesTheRoom)
{
    writeFixture();
    const QString longName = QStringLiteral("Uesugi Kenshin of Echigo");
    folder.write("data/hi_layout4.hi", record(longName.toStdString(), "0", "00:01", "1"));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(form->size(), QSize(234, 450));
    EXPECT_EQ(form->minimumSize(), QSize(234, 450));
    const int needed = form->name[4]->sizeHint().width();
    ASSERT_GT(needed, 73);
    // The window becomes wider by the whole length of the name, and the name column takes that
    // width on top of its 73 pixels, so it must hold the name.
    form->resize(234 + needed, 600);
    EXPECT_GE(form->name[4]->width(), needed);
    // The margins of the first size must hold at the new one: the time column ended at 229 in a
    // width of 234, which is 5 less, and the button at 416 + 33 - 1 = 448 in a height of 450,
    // which is 2 less.
    EXPECT_EQ(form->time[4]->geometry().right(), form->width() - 5);
    EXPECT_EQ(form->Panel1->width(), form->width() - 1);
    EXPECT_EQ(form->updatebutton->geometry().bottom(), form->height() - 2);
    EXPECT_LT(form->name[4]->geometry().bottom(), form->name[5]->y()) << "the rows do not overlap";
    // Going back must give the first geometry to the pixel; positions worked out from the previous
    // size instead of the first could drift here.
    form->resize(234, 450);
    EXPECT_EQ(form->name[4]->geometry(), QRect(40, 8 + 24 * 3, 73, 20));
    EXPECT_EQ(form->time[16]->geometry(), QRect(184, 8 + 24 * 15, 46, 20));
}

// Without a configuration the opening ends before any row is filled, although the files are there.
// Update does not read the configuration again, so the error count stays at 1, and the empty
// DataPath leads to the working folder.
TEST_F(LeadersWindow, AMissingConfigurationIsReportedAndUpdateUsesTheWorkingFolder)
{
    for (int n = 1; n <= 16; ++n)
        folder.write("hi_layout" + std::to_string(n) + ".hi", bestTimesFile(n));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("File not found.")});
    EXPECT_EQ(nameShown(1), QStringLiteral("no name"));
    EXPECT_EQ(form->DataPath, "");

    clickUpdate();
    EXPECT_EQ(errors.errors.size(), 1);
    EXPECT_EQ(nameShown(16), QStringLiteral("Leader 16"));
}

// Anyone sharing the folder can put a pipe, a device or a huge file under a
// file's name: each is reported, and the window opens all the same.
TEST_F(LeadersWindow, ASpecialFileUnderAFileNameIsReportedWithoutHoldingTheWindow)
{
    // Each case names the file to replace, the way to replace it and the error expected: a pipe
    // nobody writes to, a link to a device without an end, and a file of great length.
    const struct {
        const char* file;
        std::function<void(const std::filesystem::path&)> plant;
        const char* error;
    } cases[] = {
        {"mt_config.txt", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }, "File access denied."},
        {"data/hi_layout3.hi", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); },
         "File access denied."},
        {"data/hi_layout3.hi", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "File access denied."},
        {"data/hi_layout3.hi",
         [](const auto& path) {
             const std::ofstream created(path);
             // The size is 2 GiB, 2147483648 bytes, one more than a 32-bit int holds, hence the
             // wider type before the shift.
             std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
         },
         "File too large."},
    };
    writeFixture();
    // A read that waits or goes on for ever ends the test instead of holding it.
    ::alarm(30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        SCOPED_TRACE(c.file);
        const std::filesystem::path path = folder.path() / c.file;
        const std::string kept = folder.read(c.file);
        // The name has to be free first, since mkfifo and create_symlink fail where something
        // already exists.
        std::filesystem::remove(path);
        c.plant(path);
        errors.errors.clear();
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(errors.errors, QStringList{QString::fromLatin1(c.error)});
        form.reset();
        // The planted entry goes before the kept bytes are written, because opening a pipe or a
        // link acts on what is behind the name and does not replace it. Each case thus starts from
        // the whole fixture.
        std::filesystem::remove(path);
        folder.write(c.file, kept);
    }
    ::alarm(0);
}

TEST_F(LeadersWindow, ShowsAResultTheGameRanked)
{
    writeFixture();
    // Here the game's own ranking code writes the file that the window then reads, so the two must
    // agree on the name, the place and the lines of a record.
    GameState game;
    game.DataPath = folder.prefix() + "data/";
    game.LayoutNumber = 6;
    game.PlayerName = "Masamune";
    // No tiles left against the 12 of the fixture's leader of layout 6, so the result belongs at
    // the top, the one place the window shows.
    game.TilesLeft = 0;
    game.ElapsedSeconds = 75;
    game.ElapsedText = "01:15";
    const auto neverAbort = [](const Sentence&, const Sentence&) { return false; };
    // Asserted before the window opens, so that a result which was not entered is not taken for a
    // reading error.
    ASSERT_EQ(checkhiscores(game, neverAbort).ranking, RankingStatus::Entered);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(nameShown(6), QStringLiteral("Masamune"));
    EXPECT_EQ(form->tiles[6]->text(), QStringLiteral("0"));
    EXPECT_EQ(form->time[6]->text(), QStringLiteral("01:15"));
}

}  // namespace

namespace {

TEST_F(LeadersWindow, ScreenReaderHearsEachRowAsALayoutWithItsLeader)
{
    writeFixture();
    ASSERT_NO_FATAL_FAILURE(open());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(unnamedAccessibles(window), QStringList());

    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(form->Panel1)->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 16);
    EXPECT_EQ(QStringList({table->columnDescription(0), table->columnDescription(1), table->columnDescription(2),
                           table->columnDescription(3)}),
              QStringList({"Layout", "Name", "Tiles left", "Time"}));
    // Table cells count from 0 and the form's arrays from 1, so row 6 is layout 7: 14 tiles and a
    // time of "07:31".
    EXPECT_EQ(table->cellAt(6, 0)->text(QAccessible::Name), QStringLiteral("7"));
    EXPECT_EQ(table->cellAt(6, 1)->text(QAccessible::Name), QStringLiteral("Leader 7"));
    EXPECT_EQ(table->cellAt(6, 2)->text(QAccessible::Name), QStringLiteral("14"));
    EXPECT_EQ(table->cellAt(6, 3)->text(QAccessible::Name), QStringLiteral("07:31"));
}

TEST_F(LeadersWindow, UpdateTellsAScreenReaderWhichLayoutsChanged)
{
    writeFixture();
    ASSERT_NO_FATAL_FAILURE(open());
    // The spy is made after the window has opened, so it collects just what the clicks on Update
    // tell.
    QSignalSpy told(form->findChild<SpokenNews*>(), &SpokenNews::told);
    const auto lastNews = [&told] { return told.isEmpty() ? QString() : told.last().at(0).toString(); };

    clickUpdate();
    EXPECT_EQ(lastNews(), QStringLiteral("Best times read again: nothing changed."));
    folder.write("data/hi_layout7.hi", record("Newcomer", "0", "03:39", "219"));
    clickUpdate();
    EXPECT_EQ(lastNews(), QStringLiteral("Best times read again: layout 7 changed."));
    // Layout 7 keeps its newcomer from the step before and must not be named again: changes are
    // measured against what the rows last showed.
    folder.write("data/hi_layout3.hi", record("Newcomer", "0", "03:39", "219"));
    folder.write("data/hi_layout12.hi", record("Newcomer", "0", "03:39", "219"));
    clickUpdate();
    EXPECT_EQ(lastNews(), QStringLiteral("Best times read again: layouts 3, 12 changed."));

    // Without this, the news of the earlier clicks would remain in the spy and the check for
    // silence could not pass.
    told.clear();
    std::filesystem::remove(folder.path() / "data/hi_layout9.hi");
    clickUpdate();
    EXPECT_TRUE(told.isEmpty()) << "the error box tells of the missing file";
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("File not found.")});
}

TEST_F(LeadersWindow, TabReachesTheTableWhoseCellsTheArrowsWalk)
{
    writeFixture();
    ASSERT_NO_FATAL_FAILURE(open());
    // Keyboard focus belongs to the active window, so being exposed is not enough for this test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->updatebutton) << "the window opens on its button";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Lets pending events run, so that the focus has settled on a cell before it is checked.
    QTest::qWait(0);
    EXPECT_EQ(QApplication::focusWidget(), form->Label[1]) << "the table begins at its top-left cell";
    // Each step starts from the cell the one before it reached, beginning at Label[1], so the
    // entries cannot be reordered or removed singly.
    const std::vector<std::pair<QKeyCombination, QLabel*>> walk = {
        {Qt::Key_Right, form->name[1]},
        {Qt::Key_Down, form->name[2]},
        {Qt::Key_Up, form->name[1]},
        {Qt::Key_Up, form->name[1]},  // the edge holds
        {Qt::Key_End, form->time[1]},
        {Qt::Key_Home, form->Label[1]},
        {Qt::CTRL | Qt::Key_End, form->time[16]},
        {Qt::Key_Left, form->tiles[16]},
        {Qt::CTRL | Qt::Key_Home, form->Label[1]},
    };
    for (const auto& [key, cell] : walk) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(QApplication::focusWidget(), cell) << cell->objectName().toStdString();
    }

    // The walk ended on Label[1], so Down leads to Label[2]. The name beside it is examined
    // without having the focus; its row index is 1, counted from 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(form->name[2]);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name), "Name");
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->Label[2])->state().focused);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->updatebutton) << "Tab leaves the table";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::qWait(0);
    // Label[2] and not Label[1]: the table remembers its current cell while the focus is
    // elsewhere.
    EXPECT_EQ(QApplication::focusWidget(), form->Label[2]) << "Shift+Tab comes back to the cell it left";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form->updatebutton) << "and leaves it";
}

}  // namespace
