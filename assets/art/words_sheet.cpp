// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/words_sheet.h"

#include "assets/art/picture_words.h"

#include <QPainter>

#include <array>

namespace mokaru::art {

namespace {

// Draws translated pictures, read from a folder, onto two sheets for viewing side by side. Both
// sheets walk the list from pictureWords, one adding a row for each language and the other a
// column. Each picture goes through one helper, which picks the language's file and lays it over a
// base picture if the file names one. Positions come from the constants here, so they must match
// the pictures' real sizes.
constexpr int Margin = 12;
constexpr int Gap = 8;
constexpr int NoticeWidth = 480;
constexpr int NoticeHeight = 160;
constexpr int ButtonHeight = 33;
constexpr int PanelWidth = 222;
constexpr int PanelHeight = 610;
// The last two gaps part one language from the next: 160 + 2 * 41 + 16 = 258.
constexpr int RowHeight = NoticeHeight + 2 * (ButtonHeight + Gap) + 2 * Gap;

// The picture in the words' language, composed over the picture it names as
// lying under it.
QImage picture(const QDir& pictures, const QString& fileName, const PictureWords& words)
{
    QImage image(pictures.filePath(languageFileName(fileName, words.language)));
    const QString under = image.text(QStringLiteral("under"));
    if (under.isEmpty())
        return image;
    // The base keeps its plain name, so the languages share it. An indexed PNG could not be
    // painted on, hence the conversion.
    QImage composed = QImage(pictures.filePath(under + ".png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&composed);
    p.drawImage(0, 0, image);
    return composed;
}

}  // namespace

QImage wordsSheet(const QDir& pictures)
{
    const std::array<const char*, 5> buttons{"sameboardbutton1024", "randombutton1024", "chooseboard1024",
                                             "musiconbutton", "musicoffbutton"};
    const auto& languages = pictureWords();
    QImage sheet(2 * Margin + 2 * NoticeWidth + Gap, 2 * Margin + static_cast<int>(languages.size()) * RowHeight,
                 QImage::Format_RGB32);
    sheet.fill(QColor(48, 40, 36));
    QPainter p(&sheet);
    int top = Margin;
    for (const PictureWords& words : languages) {
        p.drawImage(Margin, top, picture(pictures, QStringLiteral("winbox1024.png"), words));
        p.drawImage(Margin + NoticeWidth + Gap, top, picture(pictures, QStringLiteral("losebox1024.png"), words));
        for (const bool pressed : {false, true}) {
            int left = Margin;
            // Buttons start 168 pixels below top, pressed ones 209, and end at 242 of the row's
            // 258.
            const int y = top + NoticeHeight + Gap + (pressed ? ButtonHeight + Gap : 0);
            for (const char* button : buttons) {
                const QString name = QLatin1String(button) + (pressed ? QStringLiteral("_pressed") : QString());
                const QImage image = picture(pictures, name + ".png", words);
                p.drawImage(left, y, image);
                left += image.width() + Gap;
            }
        }
        top += RowHeight;
    }
    return sheet;
}

QImage frameWordsSheet(const QDir& pictures)
{
    // The title and its crests, in the left panel's pixels.
    const QRect title(234, 0, 300, 45);
    const auto& languages = pictureWords();
    const int column = title.width() + Gap;
    // Each column includes a gap, and the one after the last is taken off: three languages give 24
    // + 3 * 308 - 8 = 940.
    QImage sheet(2 * Margin + static_cast<int>(languages.size()) * column - Gap,
                 2 * Margin + title.height() + Gap + PanelHeight, QImage::Format_RGB32);
    sheet.fill(QColor(48, 40, 36));
    QPainter p(&sheet);
    int left = Margin;
    for (const PictureWords& words : languages) {
        p.drawImage(QPoint(left, Margin), picture(pictures, QStringLiteral("panel_left_1024.png"), words), title);
        // Centres the narrower panel under the title, (300 - 222) / 2 = 39 pixels in.
        p.drawImage(left + (title.width() - PanelWidth) / 2, Margin + title.height() + Gap,
                    picture(pictures, QStringLiteral("panel_right_1024.png"), words));
        left += column;
    }
    return sheet;
}

}  // namespace mokaru::art
