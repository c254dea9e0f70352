// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QImage>

namespace mokaru::art {

// Every picture with words, in every language, as the game shows it at 1x: a
// row of the win and lose notices and two rows of buttons (as they stand and
// pressed) for each language, read back from the pictures folder. A notice
// carried as words over the shared paper is composed here as the game composes it.
QImage wordsSheet(const QDir& pictures);

// The frame's captions in every language, side by side: the title between its
// crests above the right panel, composed as the game composes them.
QImage frameWordsSheet(const QDir& pictures);

}  // namespace mokaru::art
