// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <vector>

namespace mokaru::art {

struct NoticeWords {
    QString title;
    QString maximFirst;
    QString maximSecond;
    QString closing;
};

// The words of every picture that carries words, in one language.
// The captions the frame carries beside the side controls.
struct FrameWords {
    QString title;
    QString bestTimes;  // before the layout number
    QString tilesLeft;
    QString player;
    QString timeTaken;
    QString selectedTile;
    QString ofTheseRemaining;  // after the count of tiles like the selected one
};

struct PictureWords {
    QString language;  // the file name suffix ("ja", "de", ...); empty for English
    // In the order of buttonPictures: retry, random, choose, music on, music off.
    std::array<QString, 5> buttons;
    NoticeWords win;
    NoticeWords lose;
    FrameWords frame;
    bool japanese = false;  // drawn in the Japanese serif rather than Vollkorn
};

// English first, then each translated language. A translator adds a language here.
const std::vector<PictureWords>& pictureWords();

// "name.png" in that language: "name_ja.png"; the English name as it is.
QString languageFileName(const QString& fileName, const QString& language);

}  // namespace mokaru::art
