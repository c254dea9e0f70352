// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator and each of its other windows started in every carried language: every text
// comes from the catalogue, save the few that are the same in that language, and each shows
// whole at 100 % and 200 % without running into its neighbours, at the windows' first sizes.

#include "calculator/curves/curves_form.h"
#include "calculator/model/unit_catalogue.h"
#include "calculator/window/about_form.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/compare_form.h"
#include "calculator/window/counters_form.h"
#include "calculator/window/preferences_form.h"
#include "calculator/window/drop_down_list.h"
#include "calculator/window/radio_group.h"
#include "calculator/window/saved_battles_form.h"
#include "calculator/window/units_form.h"
#include "platform/error_box/testing/recording_error_box.h"
#include "platform/testing/shown_texts.h"
#include "platform/testing/text_shown.h"
#include "platform/translation/translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

using namespace mokaru::calculator;
using mokaru::platform::ShownTexts;

namespace {

void speak(const QString& language)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    mokaru::platform::installTranslations(QStringLiteral("calculator"), {language});
}

// Every window of the calculator as it first opens, built in the language spoken when made.
struct Windows {
    explicit Windows(const QString& folder)
        : saved(form, errors, (folder + QStringLiteral("/saved_battles.jsonl")).toStdString())
    {
        form.setReferenceWindows(&units, &about);
        about.VersionLabel->setText(form.statusText->text());
        for (QWidget* window : all())
            window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QList<QWidget*> all() { return {&form, &units, &about, &counters, &saved, &compare, &curves, &preferences}; }

    mokaru::platform::RecordingErrorBox errors;
    TMainForm form{errors};
    TUnitsForm units;
    TAboutForm about{&form};
    TCountersForm counters{form, errors};
    TSavedBattlesForm saved;
    TCompareForm compare{form, nullptr};
    TCurvesForm curves{CurvesWindowHost{&form, &form.inputs(), &errors, &form.exportFolder()}};
    TPreferencesForm preferences{PreferencesChoice{}, PreferencesActions{}, nullptr};
};

ShownTexts textsOf(Windows& windows)
{
    ShownTexts texts;
    for (QWidget* window : windows.all())
        texts.merge(mokaru::platform::shownTexts(*window));
    return texts;
}

// The game's own unit names stay in every language, as do figures: a text that holds nothing
// else needs no translation.
bool holdsOnlyNamesAndFigures(QString text)
{
    for (const UnitType& type : UnitCatalogue)
        text.remove(QString::fromUtf8(type.Name));
    return !text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// Words a language writes as English does.
const std::map<QString, std::set<QString>> SameWords{
    {QStringLiteral("ja"), {}},
    {QStringLiteral("de"), {QStringLiteral("Formation"), QStringLiteral("&Name:")}},
    {QStringLiteral("fr"), {QStringLiteral("Fatigue"), QStringLiteral("Formation"), QStringLiteral("Note")}},
    {QStringLiteral("es"), {QStringLiteral("Honor")}},
};

class CalculatorLanguages : public testing::Test {
protected:
    void TearDown() override { speak(QStringLiteral("C")); }
    QTemporaryDir folder;
};

TEST_F(CalculatorLanguages, EveryTextComesFromTheCatalogue)
{
    speak(QStringLiteral("C"));
    const ShownTexts english = [&] {
        Windows windows(folder.path());
        return textsOf(windows);
    }();
    ASSERT_GT(english.size(), 100U);
    for (const auto& [language, sameWords] : SameWords) {
        speak(language);
        Windows windows(folder.path());
        const ShownTexts translated = textsOf(windows);
        EXPECT_EQ(translated.size(), english.size()) << language.toStdString();
        for (const auto& [control, text] : mokaru::platform::unchangedTexts(english, translated))
            EXPECT_TRUE(holdsOnlyNamesAndFigures(text) || sameWords.count(text.trimmed()) == 1)
                << language.toStdString() << ": " << control.toStdString() << " \"" << text.toStdString() << '"';
    }
}

// Counts the calculator's own texts do not fix come in the language's form: the men each type
// needs against 500 Heavy Cavalry of honour 2 on a bridge, thousands among them, in the
// Counters table.
TEST_F(CalculatorLanguages, CountsTakeTheLanguagesForm)
{
    const struct {
        QString language;
        QString thousands;
    } cases[] = {{QStringLiteral("C"), QStringLiteral("^\\d{4,}$")},
                 {QStringLiteral("de"), QStringLiteral("^\\d{1,3}(\\.\\d{3})+$")},
                 {QStringLiteral("ja"), QStringLiteral("^\\d{1,3}(,\\d{3})+$")}};
    for (const auto& c : cases) {
        speak(c.language);
        Windows windows(folder.path());
        windows.form.Unit2NumBox->setText(QStringLiteral("500"));
        windows.form.Unit2TypeBox->setCurrentIndex(8);
        emit windows.form.Unit2TypeBox->activated(8);
        windows.form.Unit2HonorBox->setCurrentIndex(2);
        emit windows.form.Unit2HonorBox->activated(2);
        // A short caption leaves the middle of its button empty, which a click there misses.
        windows.form.LocationRadioGroup->button(2)->click();
        // Opened anew, it is worked out for the inputs as they are now.
        windows.counters.hide();
        windows.counters.showBeside();
        QStringList figures;
        for (int row = 0; row < windows.counters.countersTable->rowCount(); ++row)
            figures.append(windows.counters.countersTable->item(row, 1)->text());
        EXPECT_FALSE(figures.filter(QRegularExpression(c.thousands)).isEmpty())
            << c.language.toStdString() << ": " << figures.join(u' ').toStdString();
    }
}

// The controls of a window with a text of their own on one line, and that text as drawn.
std::vector<std::pair<QWidget*, QString>> oneLineTexts(QWidget& window)
{
    std::vector<std::pair<QWidget*, QString>> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap())
            controls.emplace_back(label,
                                  label->buddy() != nullptr ? QString(label->text()).remove(u'&') : label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            controls.emplace_back(button, QString(button->text()).remove(u'&'));
        else if (auto* list = qobject_cast<QComboBox*>(widget); list != nullptr && !list->isEditable())
            controls.emplace_back(list, list->currentText());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && !edit->text().isEmpty())
            controls.emplace_back(edit, edit->text());
    }
    std::erase_if(controls, [](const auto& control) { return control.second.trimmed().isEmpty(); });
    return controls;
}

QColor inkColour(const QWidget& control)
{
    if (qobject_cast<const QLineEdit*>(&control) != nullptr)
        return control.palette().color(QPalette::Text);
    if (qobject_cast<const QLabel*>(&control) != nullptr)
        return control.palette().color(QPalette::WindowText);
    return control.palette().color(QPalette::ButtonText);
}

QColor paperColour(const QWidget& control)
{
    if (qobject_cast<const QLineEdit*>(&control) != nullptr)
        return control.palette().color(QPalette::Base);
    if (qobject_cast<const QLabel*>(&control) != nullptr)
        return control.palette().color(QPalette::Window);
    return control.palette().color(QPalette::Button);
}

// Pairs of sibling controls of the main window and the About box whose boxes overlap, and
// controls that reach past their parent's edge, by name.
// The ink of the control as it is, and of the same control with room to spare: painted the
// same way, the strokes of small letters fall on the pixel grid alike, where the text drawn in
// the open may fall half a pixel apart and darken fewer pixels.
::testing::AssertionResult showsAsWithRoom(QWidget& control, QColor ink, QColor paper, qreal ratio)
{
    using namespace mokaru::platform;
    const Ink shown = inkOf(paintedAtRatio(control, ratio, paper), ink);
    const QSize size = control.size();
    control.resize(size + QSize(200, 20));
    const Ink roomy = inkOf(paintedAtRatio(control, ratio, paper), ink);
    control.resize(size);
    const int slack = std::max(1, qRound(QFontInfo(control.font()).pixelSize() * ratio / 4));
    if (shown.width + slack >= roomy.width && shown.pixels * 10 >= roomy.pixels * 9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ink " << shown.width << " pixels wide (" << shown.pixels << " pixels) of "
                                         << roomy.width << " (" << roomy.pixels << ") with room";
}

// The text shows whole as text_shown.h tells it, or at least as whole as with room to spare.
::testing::AssertionResult showsWhole(QWidget& control, const QString& text, qreal ratio)
{
    // A button that is off until something is chosen is drawn in grey; it must fit all the same.
    const bool enabled = control.isEnabled();
    control.setEnabled(true);
    const QColor ink = inkColour(control);
    const QColor paper = paperColour(control);
    ::testing::AssertionResult whole = mokaru::platform::showsWholeText(control, text, ink, paper, ratio);
    if (!whole) {
        const ::testing::AssertionResult withRoom = showsAsWithRoom(control, ink, paper, ratio);
        if (withRoom)
            whole = withRoom;
        else
            whole << "; " << withRoom.message();
    }
    control.setEnabled(enabled);
    return whole;
}

std::set<QString> crowding(QWidget& window)
{
    std::set<QString> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window) || widget->objectName().isEmpty()
            || widget->parentWidget() == nullptr)
            continue;
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            found.insert(widget->objectName() + QStringLiteral(" leaves its parent"));
        for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (sibling != widget && sibling->isVisibleTo(&window) && !sibling->objectName().isEmpty()
                && widget->objectName() < sibling->objectName() && widget->geometry().intersects(sibling->geometry()))
                found.insert(widget->objectName() + QStringLiteral(" meets ") + sibling->objectName());
    }
    return found;
}

TEST_F(CalculatorLanguages, EveryTextShowsWholeAtTheFirstSize)
{
    speak(QStringLiteral("C"));
    std::set<QString> englishCrowding;
    {
        Windows windows(folder.path());
        englishCrowding = crowding(windows.form);
        englishCrowding.merge(crowding(windows.about));
    }
    for (const QString& language : mokaru::platform::translatedLanguages()) {
        speak(language);
        Windows windows(folder.path());
        EXPECT_EQ(windows.form.size(), QSize(488, 475));
        EXPECT_EQ(windows.about.size(), QSize(289, 153));
        std::set<QString> crowded = crowding(windows.form);
        crowded.merge(crowding(windows.about));
        for (const QString& pair : crowded)
            EXPECT_EQ(englishCrowding.count(pair), 1U) << language.toStdString() << ": " << pair.toStdString();
        for (QWidget* window : windows.all())
            for (const auto& [control, text] : oneLineTexts(*window))
                for (const qreal ratio : {1.0, 2.0})
                    EXPECT_TRUE(showsWhole(*control, text, ratio))
                        << language.toStdString() << ": " << mokaru::platform::pathOf(*control).toStdString();
        for (auto* group : windows.form.findChildren<QGroupBox*>())
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width())
                << language.toStdString() << ": " << group->objectName().toStdString();
    }
}

}  // namespace
