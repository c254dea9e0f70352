// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/window/about_form.h"
#include "calculator/window/drop_down_list.h"
#include "platform/gauge/gauge.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/radio_group.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "calculator/window/units_form.h"
#include "platform/translation/translation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace mokaru::calculator {

// The three windows as the program creates them, with errors recorded instead of shown.
class CalculatorFixture : public ::testing::Test {
protected:
    CalculatorFixture()
    {
        // As the program starts in English: the catalogue gives English its plural forms.
        static const bool english
            = (platform::installTranslations(QStringLiteral("calculator"), {QStringLiteral("C")}), true);
        EXPECT_TRUE(english);
        form.setReferenceWindows(&units, &about);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Replaces the whole text of a number box as a paste would.
    static void paste(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->insert(text);
    }

    // The user picks an entry of a drop-down list.
    static void choose(DropDownList* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    static void click(RadioGroup* group, int index) { QTest::mouseClick(group->button(index), Qt::LeftButton); }

    QStringList results() const
    {
        return {form.WinningUnitLabel->text(),
                form.WinningUnitNumber->text(),
                QString::number(form.Chance1CGauge->value()),
                QString::number(form.Chance2CGauge->value()),
                QString::number(form.Damage1CGauge->value()),
                QString::number(form.Damage2CGauge->value()),
                form.NumLabel->text(),
                form.LoserLabel->text()};
    }

    platform::RecordingErrorBox errors;
    TMainForm form{errors};
    TUnitsForm units;
    TAboutForm about{&form};
};

}  // namespace mokaru::calculator
