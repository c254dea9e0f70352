// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On Linux Qt reads a combo box's current text as its name, so two lists
// showing "3" sound alike whatever they choose. A combo box that was given an
// accessible name is read under that name instead, with its text as its value.

#include <QString>

class QComboBox;

namespace mokaru::platform {

// Installs, once per program, the factory for named combo boxes.
void installNamedComboAccessibility();

// Names the box, and the line edit of an editable one, for a screen reader.
void nameComboBox(QComboBox* combo, const QString& name);

}  // namespace mokaru::platform
