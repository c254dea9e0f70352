// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace mokaru::art {

struct ButtonPicture {
    QString baseName;  // the pressed look is baseName + "_pressed"
    QImage normal;
    QImage pressed;
};

// Lacquer plates carrying the words of each picture button, at 1x or on twice the pixels.
std::vector<ButtonPicture> buttonPictures(int scale = 1);

}  // namespace mokaru::art
