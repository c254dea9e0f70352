// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace mokaru::art {

// A PNG of the same pixels and texts as Qt writes, a quarter smaller on our
// pictures: their soft words over flat or transparent ground and their fine
// paper grain compress best unfiltered at zlib's highest level, where Qt's
// writer filters each row and compresses at the default level. The translated
// pictures are carried in the tile game in every language, and the package
// has a budget for them.
QByteArray compactPng(const QImage& image);

// compactPng through a temporary file and a rename.
void writeCompactPng(const QImage& image, const QString& path);

}  // namespace mokaru::art
