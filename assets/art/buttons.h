// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/art/picture_words.h"

#include <QImage>
#include <QString>

#include <vector>

namespace mokaru::art {

struct ButtonPicture {
    QString baseName;  // the pressed look is baseName + "_pressed"
    QImage normal;
    QImage pressed;
};

// Lacquer plates carrying the words of each picture button, at 1x or on twice
// the pixels, in English or in the language of the words given.
std::vector<ButtonPicture> buttonPictures(int scale = 1, const PictureWords& words = pictureWords().front());

}  // namespace mokaru::art
