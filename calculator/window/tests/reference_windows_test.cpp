// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/tests/calculator_fixture.h"
#include "platform/pie/pie.h"
#include "platform/rich_text/rich_text_box.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace mokaru::calculator;

namespace {

// Runs the calculator's buttons in a working folder of its own.
class ReferenceWindowsTest : public CalculatorFixture {
protected:
    // The buttons look for their documents by bare name in the current folder, so moving there
    // decides which files they find. The folder to return to is read in the initialiser, before
    // the move.
    ReferenceWindowsTest() : previousFolder_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    // The current folder belongs to the whole process, so it is put back for later tests. This
    // body runs before the members are destroyed, so the temporary folder is no longer the current
    // one when it is deleted.
    ~ReferenceWindowsTest() override { QDir::setCurrent(previousFolder_); }

    // A failed ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test too. The file is closed as the helper returns, which puts the content on
    // disk before a button is clicked.
    void writeDocument(const QString& name, const QByteArray& content)
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    QTemporaryDir folder_;
    QString previousFolder_;
};

}  // namespace

TEST_F(ReferenceWindowsTest, ViewerStartsWithItsPlaceholderLine)
{
    EXPECT_FALSE(units.isVisible());
    EXPECT_EQ(units.windowTitle(), "Units");
    EXPECT_EQ(units.RichEdit->toPlainText(), "RichEdit");
    EXPECT_TRUE(units.RichEdit->isReadOnly());
}

TEST_F(ReferenceWindowsTest, DocumentButtonsShowTheViewerWithTheirDocument)
{
    ASSERT_NO_FATAL_FAILURE(writeDocument("Units.rtf", "Plain units text\n"));
    // The first document is plain text despite its name and this one is real RTF, so both ways of
    // reading are covered. The bold group must leave only its words: "Castle buildings".
    ASSERT_NO_FATAL_FAILURE(writeDocument("Buildings.rtf", "{\\rtf1\\ansi {\\b Castle} buildings\\par}"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_TRUE(units.isVisible());
    EXPECT_EQ(units.RichEdit->toPlainText().trimmed(), "Plain units text");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(units.RichEdit->toPlainText().trimmed(), "Castle buildings");
    EXPECT_EQ(units.windowTitle(), "Units");
    EXPECT_TRUE(errors.errors.isEmpty());
}

// The caption stays "Units" for the eye; a screen reader hears which document is shown.
TEST_F(ReferenceWindowsTest, AScreenReaderHearsTheTitleOfTheDocumentShown)
{
    ASSERT_NO_FATAL_FAILURE(writeDocument("Buildings.rtf", "Buildings\n"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&units)->text(QAccessible::Name), "Buildings");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(units.RichEdit)->text(QAccessible::Name), "Buildings");
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&units)->text(QAccessible::Name), "Buildings")
        << "a document that could not be opened leaves the one shown, and its title";
    EXPECT_EQ(units.windowTitle(), "Units");
}

TEST_F(ReferenceWindowsTest, MissingDocumentKeepsThePreviousContent)
{
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    // The viewer opens even when its document cannot be read, still showing its placeholder.
    EXPECT_TRUE(units.isVisible());
    EXPECT_EQ(units.RichEdit->toPlainText(), "RichEdit");
    EXPECT_EQ(errors.errors, QStringList({"Cannot open file Tips.rtf."}));
}

TEST_F(ReferenceWindowsTest, FolderInPlaceOfADocumentCannotBeOpened)
{
    ASSERT_NO_FATAL_FAILURE(writeDocument("Units.rtf", "Units first\n"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The name exists but is a folder, so a check for existence alone would not catch this case.
    ASSERT_TRUE(QDir::current().mkdir("Buildings.rtf"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(units.RichEdit->toPlainText().trimmed(), "Units first");
    EXPECT_EQ(errors.errors, QStringList({"Cannot open file Buildings.rtf."}));
}

TEST_F(ReferenceWindowsTest, AboutBoxShowsTheVersionEveryTime)
{
    EXPECT_EQ(about.VersionLabel->text(), "version");
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(testing::Message() << "showing " << showing);
        QString shownVersion;
        bool wasModal = false;
        // The click on Button4 does not return while the modal box is open. The timer is therefore
        // set beforehand and fires inside the box's own event loop, where it notes what is shown
        // and closes the box; without it the test would hang.
        QTimer::singleShot(0, &about, [&] {
            shownVersion = about.VersionLabel->text();
            wasModal = about.isModal() && about.isVisible();
            QTest::mouseClick(about.Button1, Qt::LeftButton);
        });
        // Puts the placeholder back, so the second showing passes only if the version is written
        // again.
        about.VersionLabel->setText("version");
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        EXPECT_EQ(shownVersion, "ver. 0.5 - July 2000");
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(about.isVisible());
    }
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(289, 153));
    EXPECT_EQ(about.Pie1->startAngle(), 150);
    EXPECT_EQ(about.Pie1->endAngle(), 210);
}
