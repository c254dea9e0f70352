// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts of the configuration and best-times files for Qt controls. Files hold
// bytes: UTF-8 when they are valid UTF-8, otherwise one Windows-1252 character
// per byte. Windows show them with fileTextToQString (in labels set to
// Qt::PlainText) and store typed names with qStringToFileText.

#include "platform/text_file/file_error.h"

#include <QString>

#include <string>

namespace mokaru::platform {

QString fileTextToQString(const std::string& bytes);

// Typed text as the files keep it: UTF-8.
std::string qStringToFileText(const QString& text);

// A failed file operation as the error box shows it, in the player's language.
QString shownFileError(const FileError& error);

}  // namespace mokaru::platform
