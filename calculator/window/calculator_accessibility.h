// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calculator for a screen reader and for the keyboard: a name for every
// input and output, the winner line as one sentence, and the list of keys on F1.
// It knows the window only by the controls it is given.

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace mokaru::platform {
class Gauge;
class SpokenNews;
}

namespace mokaru::calculator {

class DropDownList;

// One unit's row: its inputs and its two gauges.
struct UnitControls {
    QLineEdit* men = nullptr;
    DropDownList* type = nullptr;
    DropDownList* honour = nullptr;
    DropDownList* rank = nullptr;
    DropDownList* fatigue = nullptr;
    DropDownList* formation = nullptr;
    platform::Gauge* chance = nullptr;
    platform::Gauge* damage = nullptr;
};

struct CalculatorControls {
    UnitControls unit1;
    UnitControls unit2;
    QWidget* unit1Colour = nullptr;
    QWidget* unit2Colour = nullptr;
    QFrame* inputs = nullptr;
    // The winner line: a panel and its words, as the eye reads them.
    QFrame* winner = nullptr;
    QList<QLabel*> winnerWords;
    // The draw line: "<loser> <needed> more <counted in> for a draw."
    QLabel* loser = nullptr;
    QLabel* needed = nullptr;
    QLabel* more = nullptr;
    DropDownList* countedIn = nullptr;
    QLabel* forADraw = nullptr;
};

// Before the window is made: Qt keeps the first interface it makes for a control.
void installCalculatorAccessibility();

class CalculatorAccess final : public QObject {
public:
    // Names the controls of `window`, which owns this, and gives it the list of keys.
    CalculatorAccess(QWidget* window, CalculatorControls controls);

    // The results were computed again after an input: the winner line and the
    // draw line are spoken as one sentence, as news, when their words changed.
    void tellResultsChanged();

private:
    QString resultSentence() const;

    CalculatorControls controls_;
    platform::SpokenNews* news_ = nullptr;
    // The sentence last computed; none before the first results.
    std::optional<QString> spoken_;
};

}  // namespace mokaru::calculator
