// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A box that holds a fixed number of characters drops the next key without a
// sign; a player who does not see the box hears why instead.

#include <QString>

#include <functional>

class QLineEdit;

namespace mokaru::platform {

// While `edit` lives: a character typed into it when it already holds
// `capacity` characters and none is selected is met by `tell`.
void tellWhenFull(QLineEdit* edit, int capacity, std::function<void()> tell);

}  // namespace mokaru::platform
