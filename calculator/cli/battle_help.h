// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace mokaru::calculator {

// The help of mokaru-battle in the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as
// UTF-8; in English, the C locale or a language not carried, as written. The only part of the
// tool that uses Qt, to read the calculator's catalogue.
std::string battleHelp(char* programName);

}  // namespace mokaru::calculator
