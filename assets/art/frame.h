// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/art/picture_words.h"

#include <QImage>
#include <QString>

#include <vector>

namespace mokaru::art {

struct FramePicture {
    QString fileName;
    QImage image;
};

// The six window frame pictures: two panels and four bamboo bars, drawn at
// 1x or, with their "@2x" names, on twice the pixels.
std::vector<FramePicture> framePictures(int scale = 1);

// The two panels' captions in another language: each panel in that language,
// kept only where captions lie (its own and the English ones) and transparent
// elsewhere, to be drawn over the English panel it names ("under").
std::vector<FramePicture> translatedFramePictures(int scale, const PictureWords& words);

}  // namespace mokaru::art
