// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Labels that the eye reads as one sentence ("Last men standing:", the
// winner, "with", the survivors) are heard as that one sentence rather than
// as loose words in an order of the screen reader's choosing.

#include <QList>

class QLabel;
class QWidget;

namespace mokaru::platform {

// Makes `container` one text made of the labels' texts in the given order,
// in place of the labels themselves, for as long as the container lives.
void describeAsOneText(QWidget* container, const QList<QLabel*>& parts);

// The text of a container so described is new.
void tellJoinedTextChanged(QWidget* container);

}  // namespace mokaru::platform
