// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/calculator_accessibility.h"

#include "calculator/window/drop_down_list.h"
#include "platform/gauge/gauge.h"
#include "platform/accessibility/joined_text_accessibility.h"
#include "platform/accessibility/key_help.h"
#include "platform/accessibility/line_edit_accessibility.h"
#include "calculator/window/calculator_form.h"
#include "platform/accessibility/named_combo_accessibility.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/window_accessibility.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QVariant>
#include <QLineEdit>
#include <QShortcut>

namespace mokaru::calculator {

namespace {

struct UnitControls {
    QLineEdit* men;
    DropDownList* type;
    DropDownList* honour;
    DropDownList* rank;
    DropDownList* fatigue;
    DropDownList* formation;
    platform::Gauge* chance;
    platform::Gauge* damage;
};

// Each list box is named after what it chooses, not after the entry it
// shows: honour "3" and rank "3" must not sound alike.
void describeUnit(const QString& unit, const UnitControls& controls)
{
    controls.men->setAccessibleName(unit + QStringLiteral(" men"));
    platform::nameComboBox(controls.type, unit + QStringLiteral(" type"));
    platform::nameComboBox(controls.honour, unit + QStringLiteral(" honour"));
    platform::nameComboBox(controls.rank, unit + QStringLiteral(" rank"));
    platform::nameComboBox(controls.fatigue, unit + QStringLiteral(" fatigue"));
    platform::nameComboBox(controls.formation, unit + QStringLiteral(" formation"));
    controls.chance->setAccessibleName(unit + QStringLiteral(" chance to kill"));
    controls.damage->setAccessibleName(unit + QStringLiteral(" damage per cycle"));
}

// The words of the winner line, then of the draw line, as the eye reads them.
QString resultSentence(TMainForm& form)
{
    const QString winner = QAccessible::queryAccessibleInterface(form.Panel3)->text(QAccessible::Name);
    const QString draw
        = QStringList{form.LoserLabel->text(), form.NumLabel->text(),
                      form.findChild<QLabel*>(QStringLiteral("Label6"))->text(), form.ParameterBox->currentText(),
                      form.findChild<QLabel*>(QStringLiteral("Label7"))->text()}
              .join(u' ')
              .simplified();
    // The survivors' figure may end the winner line with its own full stop.
    return winner + (winner.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + draw;
}

// Every figure of the outcome under its name, then the result sentence.
QString outcomeSentence(TMainForm& form)
{
    QStringList gauges;
    for (const platform::Gauge* gauge :
         {form.Chance1CGauge, form.Chance2CGauge, form.Damage1CGauge, form.Damage2CGauge})
        gauges.append(gauge->accessibleName() + u' ' + gauge->text());
    return gauges.join(QStringLiteral(", ")) + QStringLiteral(". ") + resultSentence(form);
}

constexpr const char* SpokenResultProperty = "mokaruSpokenResult";

QList<platform::KeyHelpEntry> calculatorKeys()
{
    return {
        {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Move between the inputs and the buttons")},
        {QStringLiteral("Up, Down"), QStringLiteral("In a list or a group: choose the entry above or below")},
        {QStringLiteral("Alt+Down"), QStringLiteral("Open a list")},
        {QStringLiteral("Space"), QStringLiteral("Press the button in focus")},
        {QStringLiteral("Ctrl+R"),
         QStringLiteral("Read the whole outcome: each chance to kill and damage per cycle, the winner, the draw")},
        {QStringLiteral("Ctrl+K"),
         QStringLiteral("Open the Counters window: the unit types that beat unit 2 with the fewest men")},
        {QStringLiteral("Escape"), QStringLiteral("Close the reference viewer, the About box or the Counters window")},
        {QStringLiteral("F1"), QStringLiteral("Show or hide this list")},
    };
}

}  // namespace

void installCalculatorAccessibility()
{
    platform::installWindowAccessibility();
    platform::installNamedComboAccessibility();
    platform::installLineEditAccessibility();
}

void describeCalculator(TMainForm& form)
{
    describeUnit(QStringLiteral("Unit 1"),
                 {form.Unit1NumBox, form.Unit1TypeBox, form.Unit1HonorBox, form.Unit1RankBox, form.Unit1FatigueBox,
                  form.Unit1FormationBox, form.Chance1CGauge, form.Damage1CGauge});
    describeUnit(QStringLiteral("Unit 2"),
                 {form.Unit2NumBox, form.Unit2TypeBox, form.Unit2HonorBox, form.Unit2RankBox, form.Unit2FatigueBox,
                  form.Unit2FormationBox, form.Chance2CGauge, form.Damage2CGauge});
    platform::nameComboBox(form.ParameterBox, QStringLiteral("Counted in"));
    form.ParameterBox->setAccessibleDescription(QStringLiteral("What the figure needed for a draw counts"));
    form.findChild<QWidget*>(QStringLiteral("Shape1"))->setAccessibleName(QStringLiteral("Unit 1 colour, purple"));
    form.findChild<QWidget*>(QStringLiteral("Shape2"))->setAccessibleName(QStringLiteral("Unit 2 colour, teal"));

    form.Panel3->setAccessibleDescription(QStringLiteral("Winner"));
    platform::describeAsOneText(form.Panel3,
                                {form.Panel3->findChild<QLabel*>(QStringLiteral("Label3")), form.WinningUnitLabel,
                                 form.Panel3->findChild<QLabel*>(QStringLiteral("Label4")), form.WinningUnitNumber});

    // Frames group or rule; a screen reader would take them for windows.
    for (QFrame* group : {form.Panel1, form.Panel2, form.Panel4})
        platform::describeAsPanel(group);
    auto* news = new platform::SpokenNews(&form);
    auto* readOutcome = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &form);
    readOutcome->setContext(Qt::WindowShortcut);
    QObject::connect(readOutcome, &QShortcut::activated, news, [&form, news] { news->tell(outcomeSentence(form)); });
    platform::installKeyHelp(&form, QStringLiteral("MokaruCalculator keys"), calculatorKeys());
}

void tellResultsChanged(TMainForm& form)
{
    platform::tellJoinedTextChanged(form.Panel3);
    const QString sentence = resultSentence(form);
    // The results are first computed before the player has done anything.
    const QVariant spoken = form.property(SpokenResultProperty);
    form.setProperty(SpokenResultProperty, sentence);
    if (spoken.isValid() && spoken.toString() != sentence)
        form.findChild<platform::SpokenNews*>()->tell(sentence);
}

}  // namespace mokaru::calculator
