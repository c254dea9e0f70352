// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/notices.h"

#include "assets/art/fonts.h"
#include "assets/art/raster.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace mokaru::art {

namespace {

constexpr int Width = 480;
constexpr int Height = 160;

// Victory or defeat, stamped like a name seal, in every language.
QString sealOf(Notice notice) { return {QChar(notice == Notice::Win ? 0x52DD : 0x6557)}; }

const NoticeWords& wordsOf(Notice notice, const PictureWords& words)
{
    return notice == Notice::Win ? words.win : words.lose;
}

QImage washi(int scale)
{
    Noise noise(160);
    // The fibres lie where they lie at 1x: at a larger scale the grain of the
    // paper comes from a stream of its own, and the fibres' stream skips the
    // draws that the 1x grain takes.
    Noise fineGrain(160 + static_cast<std::uint64_t>(scale));
    Noise& grain = scale == 1 ? noise : fineGrain;
    if (scale != 1) {
        for (int i = 0; i < Width * Height; ++i)
            noise.next();
    }
    QImage paper(Width * scale, Height * scale, QImage::Format_RGB32);
    const QColor base(242, 232, 208);
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            paper.setPixel(x, y, scaled(base, 1.0 + grain.range(-0.025, 0.025)).rgb());
    QPainter p(&paper);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Long fibres lying in the paper.
    // One draw per statement: the order in which a call's arguments are evaluated is the
    // compiler's choice (GCC takes the last first, clang the first), and the fibres must
    // lie where they lie in the committed pictures whichever compiler made the tool.
    for (int i = 0; i < 140; ++i) {
        const double y = noise.range(0, Height);
        const double x = noise.range(0, Width);
        const double dy = noise.range(-6, 6);
        const double dx = noise.range(-14, 14);
        const QPointF a(x, y);
        const QPointF b = a + QPointF(dx, dy);
        p.setPen(QPen(QColor(200, 184, 150, 90), 0.8));
        p.drawLine(a, b);
    }
    return paper;
}

void border(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(112, 28, 18), 4));
    p.drawRect(QRectF(2, 2, Width - 4, Height - 4));
    p.setPen(QPen(QColor(190, 146, 62), 1.2));
    p.drawRect(QRectF(7.5, 7.5, Width - 15, Height - 15));
}

void seal(QPainter& p, const QString& glyph)
{
    const QRectF square(Width - 58, 16, 40, 40);
    QPainterPath stamp;
    stamp.addRoundedRect(square, 4, 4);
    p.fillPath(stamp, QColor(188, 34, 24));
    p.setPen(QPen(QColor(242, 232, 208), 1.5));
    p.drawRoundedRect(square.adjusted(3, 3, -3, -3), 2, 2);
    p.setFont(mincho(28));
    p.drawText(square, Qt::AlignCenter, glyph);
}

// The face at the given size; the Japanese serif has no italic, and its full-width
// glyphs stand taller, so its words are set a step smaller.
QFont faceOf(const PictureWords& words, int pixelSize, int weight, bool italic)
{
    if (words.japanese)
        return notoSerifJapanese(pixelSize - 2, weight >= QFont::Bold ? QFont::Bold : QFont::Normal);
    return vollkorn(pixelSize, weight, italic);
}

// One line centred in its box, a pixel smaller at a time until it fits the width.
void line(QPainter& p, const PictureWords& words, QRect box, int width, QFont::Weight weight, bool italic,
          int pixelSize, const QString& text)
{
    QFont font = faceOf(words, pixelSize, weight, italic);
    while (pixelSize > 10 && QFontMetrics(font).horizontalAdvance(text) > width)
        font = faceOf(words, --pixelSize, weight, italic);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
}

// The seal and the words, which lie on the paper and its border.
void wordsAndSeal(QPainter& p, Notice notice, const PictureWords& words)
{
    const NoticeWords& text = wordsOf(notice, words);
    seal(p, sealOf(notice));
    // The title stays clear of the seal on the right, the other lines of the border.
    p.setPen(QColor(140, 26, 16));
    line(p, words, QRect(0, 12, Width, 44), Width - 150, QFont::Black, false, 36, text.title);
    p.setPen(QColor(44, 32, 26));
    line(p, words, QRect(0, 62, Width, 22), Width - 36, QFont::Normal, true, 17, text.maximFirst);
    line(p, words, QRect(0, 83, Width, 22), Width - 36, QFont::Normal, true, 17, text.maximSecond);
    p.setPen(QColor(112, 28, 18));
    line(p, words, QRect(0, 118, Width, 26), Width - 36, QFont::Bold, false, 17, text.closing);
}

void prepare(QPainter& p, int scale)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
}

}  // namespace

QImage noticeBox(Notice notice, int scale)
{
    QImage box = noticePaper(scale);
    QPainter p(&box);
    prepare(p, scale);
    wordsAndSeal(p, notice, pictureWords().front());
    return box;
}

QImage noticePaper(int scale)
{
    QImage paper = washi(scale);
    QPainter p(&paper);
    prepare(p, scale);
    border(p);
    return paper;
}

QImage noticeWords(Notice notice, const PictureWords& words, int scale)
{
    QImage layer = newCanvas(Width * scale, Height * scale);
    QPainter p(&layer);
    prepare(p, scale);
    wordsAndSeal(p, notice, words);
    return layer;
}

}  // namespace mokaru::art
