// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace mokaru::calculator {

// The format with %1 to %9 replaced by the pieces in that order, as QString::arg fills a
// translated sentence, so that a translation may put the pieces in its own order. A "%"
// before anything but the number of a given piece stays as it is.
std::string filledText(std::string_view format, std::initializer_list<std::string_view> pieces);

}  // namespace mokaru::calculator
