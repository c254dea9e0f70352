// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/calculator_accessibility.h"

#include "calculator/window/calculator_text.h"

#include "calculator/window/drop_down_list.h"
#include "platform/gauge/gauge.h"
#include "platform/accessibility/joined_text_accessibility.h"
#include "platform/accessibility/key_help.h"
#include "platform/accessibility/line_edit_accessibility.h"
#include "platform/accessibility/named_combo_accessibility.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/window_accessibility.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

#include <utility>

namespace mokaru::calculator {

namespace {

// Each list box is named after what it chooses, not after the entry it
// shows: honour "3" and rank "3" must not sound alike.
void describeUnit(int unit, const UnitControls& controls)
{
    // The count box and the colour marks take a plain accessible name, while the list boxes go
    // through nameComboBox(). The unit number is an argument of the text, so a translation may put
    // it anywhere in the name.
    controls.men->setAccessibleName(CalculatorText::tr("Unit %1 men").arg(unit));
    platform::nameComboBox(controls.type, CalculatorText::tr("Unit %1 type").arg(unit));
    platform::nameComboBox(controls.honour, CalculatorText::tr("Unit %1 honour").arg(unit));
    platform::nameComboBox(controls.rank, CalculatorText::tr("Unit %1 rank").arg(unit));
    platform::nameComboBox(controls.fatigue, CalculatorText::tr("Unit %1 fatigue").arg(unit));
    platform::nameComboBox(controls.formation, CalculatorText::tr("Unit %1 formation").arg(unit));
    // These two names are also spoken aloud: outcomeSentence() puts a gauge's accessible name
    // before its text. A change of words here changes what Ctrl+R says.
    controls.chance->setAccessibleName(CalculatorText::tr("Unit %1 chance to kill").arg(unit));
    controls.damage->setAccessibleName(CalculatorText::tr("Unit %1 damage per cycle").arg(unit));
}

// The table describes keys but installs none: Ctrl+R, for one, gets its shortcut in the
// constructor below. A key that is added or changed elsewhere has to be changed here by hand.
QList<platform::KeyHelpEntry> calculatorKeys()
{
    // The extras refer to the Ctrl+K entry by the same translated text when they add their own
    // keys, so the two texts must stay alike.
    return {
        {CalculatorText::tr("Tab, Shift+Tab"), CalculatorText::tr("Move between the inputs and the buttons")},
        {CalculatorText::tr("Up, Down"), CalculatorText::tr("In a list or a group: choose the entry above or below")},
        {CalculatorText::tr("Alt+Down"), CalculatorText::tr("Open a list")},
        {CalculatorText::tr("Space"), CalculatorText::tr("Press the button in focus")},
        {CalculatorText::tr("Ctrl+R"),
         CalculatorText::tr("Read the whole outcome: each chance to kill and damage per cycle, the winner, the draw")},
        {CalculatorText::tr("Ctrl+K"),
         CalculatorText::tr("Open the Counters window: the unit types that beat unit 2 with the fewest men")},
        {CalculatorText::tr("Escape"),
         CalculatorText::tr("Close the reference viewer, the About box or the Counters window")},
        {QStringLiteral("F1"), CalculatorText::tr("Show or hide this list")},
    };
}

}  // namespace

void installCalculatorAccessibility()
{
    platform::installWindowAccessibility();
    platform::installNamedComboAccessibility();
    platform::installLineEditAccessibility();
}

CalculatorAccess::CalculatorAccess(QWidget* window, CalculatorControls controls)
    : QObject(window), controls_(std::move(controls))
{
    // The parameter was moved into the member, so from here on the controls must be read from
    // controls_.
    const CalculatorControls& c = controls_;
    describeUnit(1, c.unit1);
    describeUnit(2, c.unit2);
    platform::nameComboBox(c.countedIn, CalculatorText::tr("Counted in"));
    c.countedIn->setAccessibleDescription(CalculatorText::tr("What the figure needed for a draw counts"));
    c.unit1Colour->setAccessibleName(CalculatorText::tr("Unit 1 colour, purple"));
    c.unit2Colour->setAccessibleName(CalculatorText::tr("Unit 2 colour, teal"));

    // "Winner" goes into the description because the name is taken by the words of the line
    // itself, which resultSentence() reads back.
    c.winner->setAccessibleDescription(CalculatorText::tr("Winner"));
    platform::describeAsOneText(c.winner, c.winnerWords);

    // Frames group or rule; a screen reader would take them for windows.
    platform::describeAsPanel(c.inputs);
    for (QFrame* rule : c.rules)
        platform::describeAsPanel(rule);
    // tellResultsChanged() and the Ctrl+R handler use news_ without a null check, so it has to
    // exist before the first results are computed.
    news_ = new platform::SpokenNews(window);
    auto* readOutcome = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), window);
    // Ctrl+R speaks the whole outcome on request, even if nothing has changed since it was last
    // spoken.
    connect(readOutcome, &QShortcut::activated, this, [this] { news_->tell(outcomeSentence()); });
    platform::installKeyHelp(window, CalculatorText::tr("MokaruCalculator keys"), calculatorKeys());
}

// The words of the winner line, then of the draw line, as the eye reads them.
QString CalculatorAccess::resultSentence() const
{
    const CalculatorControls& c = controls_;
    const QString winner = QAccessible::queryAccessibleInterface(c.winner)->text(QAccessible::Name);
    // simplified() collapses the blanks an empty or blank label leaves: "need", "12", " ", "units"
    // and "for a draw." become "need 12 units for a draw."
    const QString draw
        = QStringList{c.loser->text(), c.needed->text(), c.more->text(), c.countedIn->currentText(), c.forADraw->text()}
              .join(u' ')
              .simplified();
    // The survivors' figure may end the winner line with its own full stop (a Japanese one too).
    return winner + (winner.endsWith(u'.') || winner.endsWith(u'\u3002') ? QStringLiteral(" ") : QStringLiteral(". "))
        + draw;
}

// Every figure of the outcome under its name, then the result sentence.
QString CalculatorAccess::outcomeSentence() const
{
    // Both units' chances come first, then both damages, so that like figures are heard side by
    // side.
    QStringList gauges;
    for (const platform::Gauge* gauge :
         {controls_.unit1.chance, controls_.unit2.chance, controls_.unit1.damage, controls_.unit2.damage})
        gauges.append(gauge->accessibleName() + u' ' + gauge->text());
    return gauges.join(QStringLiteral(", ")) + QStringLiteral(". ") + resultSentence();
}

// TMainForm calls this at the end of a recompute that succeeded. When the model stops with an
// error the call is skipped, and half-written results are not spoken.
void CalculatorAccess::tellResultsChanged()
{
    // Sent at each call, before the comparison below, which decides about the spoken news and not
    // about this notice.
    platform::tellJoinedTextChanged(controls_.winner);
    const QString sentence = resultSentence();
    // The results are first computed before the player has done anything.
    if (spoken_ && *spoken_ != sentence)
        news_->tell(sentence);
    // Stored even when nothing was said: the first sentence stays silent but becomes the one that
    // the next is compared with.
    spoken_ = sentence;
}

}  // namespace mokaru::calculator
