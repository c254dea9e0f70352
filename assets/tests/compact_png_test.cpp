// SPDX-License-Identifier: GPL-3.0-or-later

// The translated pictures are written by our own PNG writer instead of Qt's:
// read back, they must be exactly what Qt's writer gives, pixels and texts.
#include "assets/art/compact_png.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

using namespace mokaru::art;

namespace {

// Compares compactPng with Qt's own PNG writer, whose output from this helper serves as the
// reference. One test encodes two drawn images and a committed picture both ways, decodes them
// with Qt and compares pixels, alpha and texts. The other compares only the encoded sizes, on
// committed pictures.
QByteArray qtPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Soft words over nothing: every alpha from 0 to 255 in colours that
// premultiplying rounds, and a text naming the picture it lies on.
QImage translucentLayer()
{
    QImage image(97, 31, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Alpha climbs by two or three a column, from 0 at x = 0 through 127 at x = 48 to 255 at x =
    // 96.
    for (int x = 0; x < 97; ++x)
        painter.fillRect(x, 0, 1, 15, QColor(200 - x, 37 + x, 91, (x * 255) / 96));
    painter.setPen(QColor(117, 20, 3));
    painter.drawEllipse(QRectF(3.3, 16.2, 60.5, 13.1));
    painter.end();
    image.setText(QStringLiteral("under"), QStringLiteral("noticepaper1024"));
    return image;
}

QImage opaqueGrain()
{
    QImage image(64, 40, QImage::Format_RGB32);
    // The fixed seed and wrapping unsigned arithmetic give the same noise on every run; the first
    // pixel is (204, 108, 170).
    unsigned seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245U + 12345U;
            image.setPixel(x, y, qRgb(static_cast<int>(seed >> 24), static_cast<int>((seed >> 16) & 0xffU), 170));
        }
    }
    return image;
}

TEST(CompactPng, ReadsBackAsQtsOwnPngDoes)
{
    const struct {
        const char* what;
        QImage image;
    } cases[] = {
        {"a translucent layer with a text", translucentLayer()},
        {"an opaque picture", opaqueGrain()},
        {"a committed translated notice", QImage(QStringLiteral(PICTURES_DIR "/winbox1024_ja@2x.png"))},
    };
    for (const auto& [what, image] : cases) {
        ASSERT_FALSE(image.isNull()) << what;
        const QImage ours = QImage::fromData(compactPng(image), "PNG");
        const QImage qts = QImage::fromData(qtPng(image), "PNG");
        ASSERT_FALSE(ours.isNull()) << what;
        EXPECT_EQ(ours.hasAlphaChannel(), image.hasAlphaChannel()) << what;
        // PNG stores colours not premultiplied, so a translucent source may change by rounding.
        // Both decoded images are therefore compared with each other, in one format, and not with
        // the source.
        EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32), qts.convertToFormat(QImage::Format_ARGB32)) << what;
        // Comparing the key lists also catches a text that was added, which the loop over the
        // source's keys would miss.
        EXPECT_EQ(ours.textKeys(), image.textKeys()) << what;
        for (const QString& key : image.textKeys())
            EXPECT_EQ(ours.text(key), image.text(key)) << what;
    }
}

TEST(CompactPng, IsSmallerThanQtsOnTheTranslatedPictures)
{
    for (const char* name : {"/panel_right_1024_de@2x.png", "/noticepaper1024@2x.png", "/musicoffbutton_fr.png"}) {
        const QImage picture(QString::fromLatin1(PICTURES_DIR) + QLatin1String(name));
        ASSERT_FALSE(picture.isNull()) << name;
        // Being smaller is not enough: against 1000 bytes from Qt, 899 passes and 900 fails.
        EXPECT_LT(compactPng(picture).size(), qtPng(picture).size() * 9 / 10) << name;
    }
}

}  // namespace
