// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>

#include <utility>

class QLabel;

namespace mokaru::calculator {

// The size a label's own hint gives it, for the calculator's labels: plain text on one
// line, without frame, margin or indent. QLabel lays its text out three times for the
// hint (for the hint itself, the height of one line and the narrowest width) and each
// layout shapes the whole text; this lays it out once, as the hint's layout does, so a
// recompute that changes every result text costs a third. Any other label gets its hint.
QSize labelSize(const QLabel& label);

// The label takes that size, as adjustSize() would give it.
void fitLabel(QLabel& label);

// Gives the label this text; false when it showed it already, so that its size and
// whatever is laid out around it stand.
bool changeText(QLabel& label, const QString& text);

// The sizes of labels that show texts of a small set, such as the lines made of a unit's
// name: each text is measured in each font the first time it is shown and looked up
// after that. Figures, which can be any number, are measured with labelSize().
class KnownTextSizes {
public:
    QSize of(const QLabel& label);

private:
    QHash<std::pair<QString, QFont>, QSize> sizes_;
};

}  // namespace mokaru::calculator
