// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/tests/calculator_fixture.h"

#include "calculator/curves/curve_export.h"
#include "calculator/curves/curves_form.h"
#include "calculator/files/battle_json.h"
#include "calculator/window/calculator_extras.h"
#include "calculator/window/counters_key.h"
#include "platform/accessibility/testing/accessible_tree.h"

#include <QAccessible>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace mokaru::calculator;

namespace {

// Opens the curves window on the fixture's calculator form, so that a test can change the form and
// look at the curve that follows.
class CurvesWindow : public CalculatorFixture {
protected:
    CurvesWindow() : curves({&form, &form.inputs(), &errors, &form.exportFolder()})
    {
        // Showing computes the first curve, and from then on changes of the inputs are followed; a
        // hidden window would ignore them.
        curves.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&curves));
    }

    // A change on the form only queues a refresh, so a test has to let the queued call run before
    // it looks at the curve. Changes to the curves window's own controls refresh at once and need
    // no settling.
    static void settle() { QCoreApplication::processEvents(); }

    // Lines come in the order createChart adds them: unit 1 then unit 2, or the nine types by
    // index. The cast leaves out the draw markers, which are a scatter series.
    QList<QLineSeries*> visibleLines() const
    {
        QList<QLineSeries*> lines;
        for (QAbstractSeries* series : curves.chartView->chart()->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series); line != nullptr && line->isVisible()) {
                lines.append(line);
            }
        }
        return lines;
    }

    // The curve shown is the model's for the calculator's inputs now, point by point.
    void expectCurveOfTheInputs(CurveField field, const CurveRange& range)
    {
        const BattleCurve expected = battleCurve(form.inputs(), field, range);
        // Stops at a different size, because the loop below indexes both lists by the expected
        // one.
        ASSERT_EQ(curves.curve().points.size(), expected.points.size());
        for (std::size_t i = 0; i < expected.points.size(); ++i) {
            EXPECT_EQ(curves.curve().points[i].value, expected.points[i].value);
            EXPECT_EQ(curves.curve().points[i].standing1, expected.points[i].standing1);
            EXPECT_EQ(curves.curve().points[i].standing2, expected.points[i].standing2);
        }
        EXPECT_EQ(curves.curve().drawPoint, expected.drawPoint);
    }

    // The form is this window's parent, yet the window is a plain member. As a member of the
    // derived class it is destroyed before the fixture's form, so the form never tries to delete
    // it.
    TCurvesForm curves;
};

TEST_F(CurvesWindow, FollowsEveryChangeOfTheInputsWithTheDrawPointMarked)
{
    EXPECT_EQ(curves.mostMenBox->value(), 240) << "twice the larger side's men at first";
    paste(form.Unit2NumBox, QStringLiteral("80"));
    choose(form.Unit2TypeBox, 8);
    settle();
    EXPECT_EQ(curves.mostMenBox->value(), 240);  // the larger side is still unit 1's 120
    curves.mostMenBox->setValue(300);
    expectCurveOfTheInputs(CurveField::Unit1Count, {0, 300, 1});
    const QList<QLineSeries*> lines = visibleLines();
    ASSERT_EQ(lines.size(), 2);
    // From 0 to 300 in steps of 1 makes 301 points, so the index of a point is also its number of
    // men, as the next two checks use.
    EXPECT_EQ(lines[0]->count(), 301);
    EXPECT_EQ(lines[0]->at(200), QPointF(200, curves.curve().points[200].standing1));
    EXPECT_EQ(lines[1]->at(50), QPointF(50, curves.curve().points[50].standing2));
    const auto draws = curves.chartView->chart()->findChildren<QScatterSeries*>();
    ASSERT_EQ(draws.size(), 1);
    ASSERT_EQ(draws[0]->count(), 1);
    // 3600 / 35 is about 102.857; the marker keeps the exact value, while the text below rounds it
    // to 102.9.
    EXPECT_NEAR(draws[0]->at(0).x(), 3600.0 / 35, 1e-9);
    EXPECT_EQ(curves.drawLabel->text(),
              QStringLiteral("The two sides draw at 102.9 of unit 1 men; each side's men left standing are drawn "
                             "in its colour."));
    EXPECT_EQ(curves.chartView->accessibleDescription(), curves.drawLabel->text());

    // Beyond 1000 men the points are spaced so that a curve keeps at most 1001 of them.
    curves.mostMenBox->setValue(5000);
    // (5000 + 999) / 1000 gives a step of 5.
    expectCurveOfTheInputs(CurveField::Unit1Count, {0, 5000, 5});
}

TEST_F(CurvesWindow, RunsAlongHonourRankOrFatigueInstead)
{
    curves.fieldBox->setCurrentIndex(curves.fieldBox->findText(QStringLiteral("Unit 1 fatigue")));
    EXPECT_FALSE(curves.mostMenBox->isEnabled());
    // The range is that of the fatigue levels; the Most men box, disabled here, has no part in it.
    expectCurveOfTheInputs(CurveField::Unit1Fatigue, {0, 4, 1});
    curves.fieldBox->setCurrentIndex(curves.fieldBox->findText(QStringLiteral("Unit 1 honour")));
    choose(form.Unit2RankBox, 3);
    settle();
    expectCurveOfTheInputs(CurveField::Unit1Honor, {0, 9, 1});
    // The first 40 characters hold the draw's level and the start of the field's name; the rest is
    // left unchecked.
    EXPECT_EQ(curves.drawLabel->text().left(40), QStringLiteral("The two sides draw at 3.0 of unit 1 hono"));
}

TEST_F(CurvesWindow, ShowsAllNineTypesAgainstUnit2)
{
    curves.allTypesBox->setChecked(true);
    ASSERT_EQ(curves.typeCurves().size(), std::size_t(UnitTypeCount));
    const QList<QLineSeries*> lines = visibleLines();
    ASSERT_EQ(lines.size(), UnitTypeCount);
    for (std::int32_t type = 0; type < UnitTypeCount; ++type) {
        // The order matters as much as the names, since line, curve and colour are matched by type
        // index alone.
        EXPECT_EQ(lines[type]->name(), QString::fromUtf8(UnitCatalogue[std::size_t(type)].Name));
        EXPECT_EQ(curves.typeCurves()[std::size_t(type)].type, type);
    }
    // Each type's line is its men standing, less the enemy's where the enemy wins.
    const CurvePoint& point = curves.typeCurves()[8].points[100];
    EXPECT_EQ(lines[8]->at(100).y(), double(point.standing1) - point.standing2);
    EXPECT_TRUE(
        curves.drawLabel->text().startsWith(QStringLiteral("Draws with unit 2, by unit 1 men: Yari Ashigaru at")));
}

TEST_F(CurvesWindow, AScreenReaderFindsANameForEveryControl)
{
    // The helper lists the elements that have no accessible name, so an empty list is the pass.
    EXPECT_EQ(mokaru::platform::unnamedAccessibles(QAccessible::queryAccessibleInterface(&curves)), QStringList());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(curves.chartView)->text(QAccessible::Description),
              curves.drawLabel->text());
}

// The folder chosen in Preferences is where the save dialog starts, as soon as it is chosen.
TEST_F(CurvesWindow, TheSaveDialogStartsInTheChosenExportFolder)
{
    QString suggested;
    // Notes the suggested path and answers with an empty one, as a cancelled dialog does, so
    // exportCurve stops before writing anything.
    curves.setAskSavePath([&](QWidget*, const QString& name, const QString&, QString*) {
        suggested = name;
        return QString();
    });
    form.setExportFolder(QStringLiteral("/home/ann/Kämpfe"));
    curves.exportCurve();
    EXPECT_EQ(suggested, QStringLiteral("/home/ann/Kämpfe/curve.png"));
    // Without a folder the bare file name is suggested.
    form.setExportFolder(QString());
    curves.exportCurve();
    EXPECT_EQ(suggested, QStringLiteral("curve.png"));
}

TEST_F(CurvesWindow, ExportsCarryEveryInput)
{
    choose(form.Unit1HonorBox, 4);
    settle();
    QTemporaryDir folder;
    // Taken after the honour change has settled, so both files must carry the inputs the curve was
    // computed from.
    const QString scenario = QString::fromStdString(battleInputsJson(form.inputs()).dump());
    for (const char* name : {"curve.csv", "curve.png"}) {
        SCOPED_TRACE(name);
        QString path = folder.filePath(QString::fromLatin1(name));
        // The filter is left empty; the names already have a suffix, so the path is used as given.
        curves.setAskSavePath([&](QWidget*, const QString&, const QString&, QString*) { return path; });
        curves.exportCurve();
        if (path.endsWith(QStringLiteral(".csv"))) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The scenario line comes first and the table of the one curve shown follows directly,
            // with no note lines between them.
            EXPECT_EQ(QString::fromUtf8(file.readAll()),
                      QStringLiteral("# Inputs: ") + scenario + u'\n'
                          + QString::fromStdString(curvesCsv({curves.curve()})));
        } else {
            const QImage picture(path);
            EXPECT_EQ(picture.size(), curves.chartPicture().size());
            EXPECT_EQ(picture.text(QStringLiteral("Mokaru battle")), scenario);
        }
    }
    EXPECT_EQ(errors.errors, QStringList());
}

// The program's way in: the window comes from its own library, loaded at the first Ctrl+G.
class CurvesFromTheLibrary : public CalculatorFixture {
protected:
    // Installed on the fixture's form, which as part of the base class exists before this member
    // is made.
    CountersKey* counters = installCountersKey(form, errors);
};

TEST_F(CurvesFromTheLibrary, LoadsAtTheFirstKeyAndFollowsTheInputs)
{
    CalculatorExtras* extras = installCalculatorExtras(form, errors, *counters, {"", QStringLiteral(CURVES_LIBRARY)});
    // A shortcut answers only in the active window, so the key press has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Nothing is made before the key is pressed.
    EXPECT_EQ(extras->curvesForm(), nullptr);
    QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
    QWidget* window = extras->curvesForm();
    ASSERT_NE(window, nullptr) << errors.errors.join(u'\n').toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Curves"));
    // The window is known here only as a QWidget, so the label is found by the object name its
    // constructor sets.
    auto* draw = window->findChild<QLabel*>(QStringLiteral("drawLabel"));
    ASSERT_NE(draw, nullptr);
    // The two sides start out equal, so they draw at unit 2's own 120 men.
    EXPECT_TRUE(draw->text().startsWith(QStringLiteral("The two sides draw at 120.0 of unit 1 men")))
        << draw->text().toStdString();
    paste(form.Unit2NumBox, QStringLiteral("80"));
    choose(form.Unit2TypeBox, 8);
    // Lets the refresh queued by the two changes run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(draw->text().startsWith(QStringLiteral("The two sides draw at 102.9 of unit 1 men")))
        << draw->text().toStdString();
}

TEST_F(CurvesFromTheLibrary, AMissingLibraryIsSaidAndOpensNothing)
{
    CalculatorExtras* extras
        = installCalculatorExtras(form, errors, *counters, {"", QStringLiteral("/nonexistent/libcurves.so")});
    EXPECT_EQ(extras->openCurves(), nullptr);
    ASSERT_EQ(errors.errors.size(), 1);
    // Only the start is compared, as the reason after it is not fixed by this test.
    EXPECT_TRUE(errors.errors[0].startsWith(QStringLiteral("The Curves window cannot be opened: ")));
}

}  // namespace
