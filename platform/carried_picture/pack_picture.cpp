// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a PNG picture as the bytes a program carries, keeping only the bands
// round a hole when one is given (a part of the picture that is never seen),
// or, of a layer that lies over another picture, only what it shows:
//   mokaru-pack-picture picture.png carried.pixels [x,y,width,height | layer]

#include "platform/carried_picture/carried_picture.h"

#include <QImage>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: mokaru-pack-picture picture.png carried.pixels [x,y,width,height | layer]\n");
        return EXIT_FAILURE;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "mokaru-pack-picture: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::vector<QRect> keep;
    if (argc == 4 && std::string_view(argv[3]) == "layer") {
        keep = mokaru::platform::shownAreas(picture);
    } else if (argc == 4) {
        const QStringList hole = QString::fromLatin1(argv[3]).split(QLatin1Char(','));
        bool valid = hole.size() == 4;
        int numbers[4] = {};
        for (int i = 0; valid && i < 4; ++i)
            numbers[i] = hole.at(i).toInt(&valid);
        if (!valid) {
            std::fprintf(stderr, "mokaru-pack-picture: the hole is x,y,width,height, not %s\n", argv[3]);
            return EXIT_FAILURE;
        }
        keep = mokaru::platform::bandsAround(picture.rect(), QRect(numbers[0], numbers[1], numbers[2], numbers[3]));
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(mokaru::platform::rawPictureBytes(picture, keep)) < 0
        || !out.commit()) {
        std::fprintf(stderr, "mokaru-pack-picture: cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
