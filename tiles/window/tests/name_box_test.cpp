// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "platform/testing/text_shown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

using namespace mokaru::tiles;

namespace {

using NameBox = WindowTest;

// Types the text one character at a time, as a keyboard with those keys would.
void type(QWidget* widget, const QString& text)
{
    // One step is one UTF-16 unit, which is enough for the Ō typed below. A character that needs
    // two units would arrive as two separate key presses.
    for (const QChar character : text) {
        // The letter travels in the event's text and the key code stays unknown, so Ō needs no
        // keyboard that has it. sendEvent returns after delivery, so the next letter meets the
        // updated box.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

TEST_F(NameBox, TakesAtMostEightTypedCharactersAndStoresThemAsUtf8)
{
    ASSERT_NO_FATAL_FAILURE(open());
    control<EditBox>("nameedit")->clear();
    type(control<EditBox>("nameedit"), QStringLiteral("Hattori Hanzo"));
    // The seven letters of the first word and the space make eight, so the kept text ends in a
    // blank that is not trimmed.
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QStringLiteral("Hattori "));
    control<EditBox>("nameedit")->clear();
    type(control<EditBox>("nameedit"), QStringLiteral("Ōkuni"));
    // Ō is one character for the limit but two bytes, C5 8C, in the game's name. The escape ends
    // before the k because k is no hex digit; a letter from a to f there would be read into it.
    EXPECT_EQ(form->Game.PlayerName, "\xc5\x8ckuni");
}

TEST_F(NameBox, LongerNameFromTheConfigurationCanBeShortenedButNotLengthened)
{
    writeConfiguration("Takeda Shingen", "0", "");
    ASSERT_NO_FATAL_FAILURE(open());
    control<EditBox>("nameedit")->setFocus();
    // The cursor goes to the end without selecting, since a selection would be replaced by the X
    // and the limit would not be tried.
    control<EditBox>("nameedit")->end(false);
    QTest::keyClick(control<EditBox>("nameedit"), Qt::Key_X);
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QStringLiteral("Takeda Shingen"));
    // Thirteen characters are still more than eight, yet the deletion is taken and reaches the
    // game's name.
    QTest::keyClick(control<EditBox>("nameedit"), Qt::Key_Backspace);
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QStringLiteral("Takeda Shinge"));
    EXPECT_EQ(form->Game.PlayerName, "Takeda Shinge");
}

// The box keeps its place and size, and an eight-letter name shows whole in it at 100, 150 and
// 200 %, where the style's frame and the full-width face cut its first letter off.
TEST_F(NameBox, ShowsAnEightLetterNameWholeAtEveryScale)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* box = control<EditBox>("nameedit");
    EXPECT_EQ(box->geometry(), QRect(890, 256, 78, 27));
    const QColor ink = box->palette().color(QPalette::Text);
    const QColor paper = box->palette().color(QPalette::Base);
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const QString& name :
             {QStringLiteral("Nobunaga"), QStringLiteral("Tokugawa"), QStringLiteral("Masamune")}) {
            box->setText(name);
            EXPECT_TRUE(mokaru::platform::showsWholeText(*box, name, ink, paper, ratio));
        }
}

TEST(TypedLimit, CutsTheInsertedCharactersToWhatFits)
{
    struct Case {
        QString before;
        QString edited;
        QString result;
    };
    // Only the inserted part is cut. "Ab" leaves room for six, so of the nine letters put between
    // A and b the first six stay, and b is kept behind them. A name already over the limit takes
    // nothing more but may shrink. The last case counts code points: seven digits and one emoji
    // are eight, though they fill nine UTF-16 units.
    const Case cases[] = {
        {QStringLiteral("Hanzo"), QStringLiteral("Hanzo H"), QStringLiteral("Hanzo H")},
        {QString(), QStringLiteral("Alexander the Great"), QStringLiteral("Alexande")},
        {QStringLiteral("Ab"), QStringLiteral("AXYZXYZXYZb"), QStringLiteral("AXYZXYZb")},
        {QStringLiteral("Takeda Shingen"), QStringLiteral("Takeda Shingenx"), QStringLiteral("Takeda Shingen")},
        {QStringLiteral("Takeda Shingen"), QStringLiteral("Takeda"), QStringLiteral("Takeda")},
        {QStringLiteral("1234567"), QStringLiteral("1234567\U0001F38E\U0001F38E"), QStringLiteral("1234567\U0001F38E")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(limitedEdit(c.before, c.edited, 8).text, c.result) << c.edited.toStdString();
    // The cursor stands after the last letter that was kept: one for the A and six inserted make
    // 7, in front of the b.
    EXPECT_EQ(limitedEdit(QStringLiteral("Ab"), QStringLiteral("AXYZXYZXYZb"), 8).cursor, 7);
}

TEST_F(NameBox, TableShowsNamesAsPlainTextCutToTwelveCharacters)
{
    // The sixteen layouts get the same records, so the rows read below do not depend on which
    // layout open() deals.
    for (int layout = 1; layout <= 16; ++layout)
        writeBestTimes(layout,
                       record("<b>Oda</b> Nobunaga", 2, "01:00", 60) + record("Tōdō Takatora X", 4, "01:00", 60)
                           + record("M\xe9lanie caf\xe9s", 6, "01:00", 60) + record("", 8, "01:00", 60)
                           + record("no name", 120, "60:00", 3600));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(control<QLabel>("hiname1")->text(), QStringLiteral("<b>Oda</b> N"));
    EXPECT_EQ(control<QLabel>("hiname1")->textFormat(), Qt::PlainText);
    // The name has thirteen characters, so only its last letter goes. A cut at twelve bytes would
    // lose more, as each ō takes two.
    EXPECT_EQ(control<QLabel>("hiname2")->text(), QStringLiteral("Tōdō Takatora").left(12));
    // The lone byte E9 is not valid UTF-8 in front of these letters, yet it has to show as é.
    EXPECT_EQ(control<QLabel>("hiname3")->text(), QStringLiteral("Mélanie café"));
    EXPECT_EQ(control<QLabel>("hiname4")->text(), QString());
}

}  // namespace
