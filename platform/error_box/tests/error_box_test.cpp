// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/error_box/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace mokaru::platform;

namespace {

// Answers the modal box, once it is open, the way the player would.
bool askAndAnswer(const std::function<void(QMessageBox&)>& answer)
{
    // The function captures itself by reference to try again every 10 ms until the box is the
    // active modal widget. That reference stays valid because askAbort() does not return before
    // the box is closed.
    std::function<void()> whenOpen = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(*box);
        else
            QTimer::singleShot(10, whenOpen);
    };
    // Must be queued before askAbort(), which blocks in the box's own event loop; that loop is
    // what runs the timer.
    QTimer::singleShot(0, whenOpen);
    MessageBoxErrorBox errorBox;
    return errorBox.askAbort(QStringLiteral("Error"), QStringLiteral("Unable to find ' x"));
}

TEST(AskAbort, OnlyTheAbortButtonAnswersAbort)
{
    const struct {
        const char* way;
        std::function<void(QMessageBox&)> answer;
        bool abort;
    } cases[] = {
        {"Abort button", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Abort), Qt::LeftButton); },
         true},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"close button", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(askAndAnswer(c.answer), c.abort) << c.way;
}

TEST(AskAbort, ShowsTheAbortButtonAlone)
{
    // The box holds two buttons, Abort and a hidden Cancel, so visible ones are counted.
    // Visibility means something only while the box is open, hence the check inside the callback.
    askAndAnswer([](QMessageBox& box) {
        int shown = 0;
        for (QAbstractButton* button : box.buttons())
            shown += button->isVisible() ? 1 : 0;
        // A fatal ASSERT here would leave the callback before close(), and the modal loop would go
        // on waiting.
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(box.button(QMessageBox::Abort)->isVisible());
        box.close();
    });
}

}  // namespace
