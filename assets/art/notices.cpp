// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/notices.h"

#include "assets/art/fonts.h"
#include "assets/art/raster.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace mokaru::art {

namespace {

constexpr int Width = 480;
constexpr int Height = 160;

struct NoticeText {
    QString title;
    QString maximFirst;
    QString maximSecond;
    QString closing;
    QString seal;  // victory or defeat, stamped like a name seal
};

// The maxims are from Lionel Giles's 1910 translation of Sun Tzu, which is in the public domain.
NoticeText textOf(Notice notice)
{
    if (notice == Notice::Win)
        return {QStringLiteral("You win"), QStringLiteral("\u201CIn war, then, let your great object be victory,"),
                QStringLiteral("not lengthy campaigns.\u201D"), QStringLiteral("Now clear the board in a faster time."),
                QString(QChar(0x52DD))};
    return {QStringLiteral("You lose"), QStringLiteral("\u201CThe general who loses a battle makes but few"),
            QStringLiteral("calculations beforehand.\u201D"),
            QStringLiteral("No matching tiles remain - please try again."), QString(QChar(0x6557))};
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

}  // namespace

QImage noticeBox(Notice notice, int scale)
{
    const NoticeText text = textOf(notice);
    QImage box = washi(scale);
    QPainter p(&box);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    border(p);
    seal(p, text.seal);
    p.setFont(vollkorn(36, QFont::Black));
    p.setPen(QColor(140, 26, 16));
    p.drawText(QRect(0, 12, Width, 44), Qt::AlignCenter, text.title);
    p.setFont(vollkorn(17, QFont::Normal, true));
    p.setPen(QColor(44, 32, 26));
    p.drawText(QRect(0, 62, Width, 22), Qt::AlignCenter, text.maximFirst);
    p.drawText(QRect(0, 83, Width, 22), Qt::AlignCenter, text.maximSecond);
    p.setFont(vollkorn(17, QFont::Bold));
    p.setPen(QColor(112, 28, 18));
    p.drawText(QRect(0, 118, Width, 26), Qt::AlignCenter, text.closing);
    return box;
}

}  // namespace mokaru::art
