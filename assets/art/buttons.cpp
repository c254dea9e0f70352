// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/buttons.h"

#include "assets/art/fonts.h"
#include "assets/art/raster.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace mokaru::art {

namespace {

// Draws each picture button twice, raised and pressed, as a lacquered plate with its words centred
// on it. buttonPictures pairs a file name and a 1x size with one entry of the given words, and
// plate paints either look. The words are measured and laid out in 1x units and enlarged by the
// painter, so a larger scale keeps the same font size and layout.
QFont plateFont(int pixelSize, bool japanese)
{
    return japanese ? notoSerifJapanese(pixelSize, QFont::Bold) : vollkorn(pixelSize, QFont::Bold);
}

// The largest size up to 16 px at which the words fit the plate (15 for the
// Japanese serif, whose full-width glyphs stand taller).
QFont fittingFont(const QString& words, int width, bool japanese)
{
    int pixelSize = japanese ? 15 : 16;
    // 10 px is the floor: words still too wide at that size are drawn at 10 px all the same.
    while (pixelSize > 10 && QFontMetrics(plateFont(pixelSize, japanese)).horizontalAdvance(words) > width)
        --pixelSize;
    return plateFont(pixelSize, japanese);
}

QImage plate(QSize size, const QString& words, bool pressed, int scale, bool japanese)
{
    QImage image = newCanvas(size.width() * scale, size.height() * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    // Half a pixel in on every side puts the 1 px gold outline on pixel centres, sharp and wholly
    // inside the picture.
    const QRectF outline = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The raised plate is lighter at the top and the pressed one darker there, so the light seems
    // to turn over when the button goes down.
    QLinearGradient lacquer(0, 0, 0, size.height());
    lacquer.setColorAt(0, pressed ? QColor(70, 10, 6) : QColor(168, 38, 26));
    lacquer.setColorAt(1, pressed ? QColor(118, 24, 16) : QColor(92, 14, 8));
    QPainterPath body;
    body.addRoundedRect(outline, 4, 4);
    p.fillPath(body, lacquer);
    if (pressed) {
        p.setPen(QPen(QColor(30, 4, 2, 200), 2));
        p.drawLine(QPointF(3, 2), QPointF(size.width() - 3, 2));
    } else {
        p.setPen(QPen(QColor(255, 200, 160, 110), 1));
        p.drawLine(QPointF(4, 1.5), QPointF(size.width() - 4, 1.5));
    }
    p.setPen(QPen(QColor(214, 172, 84), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // Pressed words move one pixel right and down along with the plate.
    const QRect text = QRect(0, 0, size.width(), size.height()).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    // Leaves 6 px free on each side: a plate 199 wide gives its words 187.
    p.setFont(fittingFont(words, size.width() - 12, japanese));
    p.setPen(QColor(30, 4, 2));
    p.drawText(text.translated(1, 1), Qt::AlignCenter, words);
    p.setPen(pressed ? QColor(226, 196, 130) : QColor(252, 230, 166));
    p.drawText(text, Qt::AlignCenter, words);
    return image;
}

}  // namespace

std::vector<ButtonPicture> buttonPictures(int scale, const PictureWords& words)
{
    auto button = [scale, &words](const char* name, QSize size, const QString& text) {
        return ButtonPicture{QLatin1String(name), plate(size, text, false, scale, words.japanese),
                             plate(size, text, true, scale, words.japanese)};
    };
    // The index into words.buttons ties each file name to its words, so this order has to match
    // the order in which every language lists them.
    return {
        button("sameboardbutton1024", {199, 26}, words.buttons[0]),
        button("randombutton1024", {196, 26}, words.buttons[1]),
        button("chooseboard1024", {168, 26}, words.buttons[2]),
        button("musiconbutton", {168, 33}, words.buttons[3]),
        button("musicoffbutton", {168, 33}, words.buttons[4]),
    };
}

}  // namespace mokaru::art
