// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/art/picture_words.h"

#include <QImage>

namespace mokaru::art {

enum class Notice { Win, Lose };

// The 480 x 160 notice shown over the board when it is won or lost, or the
// same drawn on twice the pixels at a scale of 2.
QImage noticeBox(Notice notice, int scale = 1);

// The notices in the other languages are carried as their words and seal on a
// transparent layer that lies over one paper, the English notice's without its
// words: both notices of all languages share it, so each language adds only its
// words to the program.
QImage noticePaper(int scale = 1);
QImage noticeWords(Notice notice, const PictureWords& words, int scale = 1);

}  // namespace mokaru::art
