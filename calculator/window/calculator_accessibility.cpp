// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/calculator_accessibility.h"

#include "calculator/window/drop_down_list.h"
#include "platform/gauge/gauge.h"
#include "platform/accessibility/joined_text_accessibility.h"
#include "platform/accessibility/key_help.h"
#include "platform/accessibility/named_combo_accessibility.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/window_accessibility.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace mokaru::calculator {

namespace {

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

QList<platform::KeyHelpEntry> calculatorKeys()
{
    return {
        {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Move between the inputs and the buttons")},
        {QStringLiteral("Up, Down"), QStringLiteral("In a list or a group: choose the entry above or below")},
        {QStringLiteral("Alt+Down"), QStringLiteral("Open a list")},
        {QStringLiteral("Space"), QStringLiteral("Press the button in focus")},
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
}

CalculatorAccess::CalculatorAccess(QWidget* window, CalculatorControls controls)
    : QObject(window), controls_(std::move(controls))
{
    const CalculatorControls& c = controls_;
    describeUnit(QStringLiteral("Unit 1"), c.unit1);
    describeUnit(QStringLiteral("Unit 2"), c.unit2);
    platform::nameComboBox(c.countedIn, QStringLiteral("Counted in"));
    c.countedIn->setAccessibleDescription(QStringLiteral("What the figure needed for a draw counts"));
    c.unit1Colour->setAccessibleName(QStringLiteral("Unit 1 colour, purple"));
    c.unit2Colour->setAccessibleName(QStringLiteral("Unit 2 colour, teal"));

    c.winner->setAccessibleDescription(QStringLiteral("Winner"));
    platform::describeAsOneText(c.winner, c.winnerWords);

    platform::describeAsPanel(c.inputs);
    news_ = new platform::SpokenNews(window);
    platform::installKeyHelp(window, QStringLiteral("MokaruCalculator keys"), calculatorKeys());
}

// The words of the winner line, then of the draw line, as the eye reads them.
QString CalculatorAccess::resultSentence() const
{
    const CalculatorControls& c = controls_;
    const QString winner = QAccessible::queryAccessibleInterface(c.winner)->text(QAccessible::Name);
    const QString draw
        = QStringList{c.loser->text(), c.needed->text(), c.more->text(), c.countedIn->currentText(), c.forADraw->text()}
              .join(u' ')
              .simplified();
    // The survivors' figure may end the winner line with its own full stop.
    return winner + (winner.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + draw;
}

void CalculatorAccess::tellResultsChanged()
{
    platform::tellJoinedTextChanged(controls_.winner);
    const QString sentence = resultSentence();
    // The results are first computed before the player has done anything.
    if (spoken_ && *spoken_ != sentence)
        news_->tell(sentence);
    spoken_ = sentence;
}

}  // namespace mokaru::calculator
