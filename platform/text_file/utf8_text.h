// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mokaru::platform {

// Texts from files are bytes: UTF-8 when they are valid UTF-8, otherwise one
// Windows-1252 character per byte. These helpers count characters that way.

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The first `count` characters of the text, never cutting inside a character.
std::string firstCharacters(std::string_view bytes, std::size_t count);

}  // namespace mokaru::platform
