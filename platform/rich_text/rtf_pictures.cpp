// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace mokaru::platform {

namespace {

// Larger pictures are shown at this size at most, so that junk sizes cannot exhaust memory.
constexpr int MaxSide = 2000;
constexpr QSize PlaceholderFallback(96, 96);

// Clamped before it is rounded: a junk size or scale gives a side far beyond the int range.
int clampSide(double side) { return static_cast<int>(std::lround(std::clamp(side, 1.0, double{MaxSide}))); }

// The size to show: the goal size (twips) when given, else the natural one, both scaled.
QSize displaySize(const RtfPicture& picture, QSize natural)
{
    double width = 0;
    double height = 0;
    if (picture.goalWidth > 0 && picture.goalHeight > 0) {
        width = picture.goalWidth / 15.0;
        height = picture.goalHeight / 15.0;
    } else if (natural.isValid()) {
        width = natural.width();
        height = natural.height();
    } else if (picture.width > 0 && picture.height > 0) {
        // Metafiles give their extent in hundredths of a millimetre.
        width = picture.width * 96.0 / 2540.0;
        height = picture.height * 96.0 / 2540.0;
    } else {
        return PlaceholderFallback;
    }
    const double scaleX = picture.scaleX > 0 ? picture.scaleX / 100.0 : 1.0;
    const double scaleY = picture.scaleY > 0 ? picture.scaleY / 100.0 : 1.0;
    return {clampSide(width * scaleX), clampSide(height * scaleY)};
}

QImage placeholder(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return image;
}

// The pixels a document's pictures keep as its resources, kept on the document itself.
constexpr const char* PictureBytesProperty = "mokaruPictureBytes";

// Decoded at the size it is shown at: a document of a few megabytes can hold pictures of
// thousands of pixels a side, which kept whole would take a gigabyte. Null when it does not
// decode, or when the document's pictures already hold their share of memory.
QImage decodedPicture(QTextDocument& document, const RtfPicture& picture, QSize& shown)
{
    if (picture.kind == RtfPicture::Kind::Other || picture.data.size() > MaxPictureBytes)
        return {};
    QBuffer buffer;
    buffer.setData(picture.data);
    QImageReader reader(&buffer, picture.kind == RtfPicture::Kind::Png ? "PNG" : "JPG");
    const QSize natural = reader.size();
    if (!natural.isValid())
        return {};
    shown = displaySize(picture, natural);
    const qint64 held = document.property(PictureBytesProperty).toLongLong();
    const qint64 bytes = qint64{shown.boundedTo(natural).width()} * shown.boundedTo(natural).height() * 4;
    if (held + bytes > MaxDocumentPictureBytes)
        return {};
    // A picture shown larger than it is keeps its own pixels, the fewer.
    if (shown.width() < natural.width() || shown.height() < natural.height())
        reader.setScaledSize(shown.boundedTo(natural));
    QImage image = reader.read();
    if (!image.isNull())
        document.setProperty(PictureBytesProperty, held + bytes);
    return image;
}

}  // namespace

QTextImageFormat addPicture(QTextDocument& document, const RtfPicture& picture, int index)
{
    QSize size;
    const QImage image = decodedPicture(document, picture, size);
    if (image.isNull())
        size = displaySize(picture, QSize());
    QUrl name(QStringLiteral("rtf-picture:%1").arg(index));
    if (image.isNull()) {
        // Placeholders of one size share one image.
        name = QUrl(QStringLiteral("rtf-placeholder:%1x%2").arg(size.width()).arg(size.height()));
        if (document.resource(QTextDocument::ImageResource, name).isNull())
            document.addResource(QTextDocument::ImageResource, name, placeholder(size));
    } else {
        document.addResource(QTextDocument::ImageResource, name, image);
    }
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(size.width());
    format.setHeight(size.height());
    return format;
}

}  // namespace mokaru::platform
