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

// Lacquer plates carrying the words of each picture button.
std::vector<ButtonPicture> buttonPictures();

}  // namespace mokaru::art
