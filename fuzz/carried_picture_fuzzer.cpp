// SPDX-License-Identifier: GPL-3.0-or-later

// Carried pictures on any content: the bytes as a carried picture's data, unpacked as the
// window does (the whole picture, the bands round the board, drawn through their colour
// table). The bytes are dropped before the pieces are used, as the pieces must keep alive
// what they read in place.
#include "fuzz/offscreen_application.h"
#include "platform/carried_picture/carried_picture.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstddef>
#include <cstdint>

using namespace mokaru::fuzz;
using namespace mokaru::platform;

namespace {

// Every pixel read once, as drawing the picture in the window reads it.
void drawOnce(const QImage& picture)
{
    if (picture.isNull())
        return;
    QImage canvas(picture.size().boundedTo(QSize(256, 256)), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.drawImage(QPoint(0, 0), picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startOffscreenApplication("fuzz_carried_picture");
    CarriedPicture picture = [&] {
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        return readRawPicture(bytes);
    }();
    if (picture.isNull())
        return 0;
    drawOnce(picture.whole());
    const QRect whole(QPoint(0, 0), picture.size);
    const QRect board(whole.width() / 4, whole.height() / 4, whole.width() / 2, whole.height() / 2);
    for (const QRect& band : bandsAround(whole, board))
        drawOnce(picture.part(band).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    for (const PicturePiece& piece : picture.pieces)
        drawOnce(piece.picture);
    return 0;
}
