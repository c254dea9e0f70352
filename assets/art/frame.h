#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace mokaru::art {

struct FramePicture {
    QString fileName;
    QImage image;
};

// The six window frame pictures: two panels and four bamboo bars.
std::vector<FramePicture> framePictures();

}  // namespace mokaru::art
