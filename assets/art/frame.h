// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

}  // namespace mokaru::art
