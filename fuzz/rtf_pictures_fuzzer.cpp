// SPDX-License-Identifier: GPL-3.0-or-later

// The reference viewer's pictures: the bytes as an RTF document whose \pict groups the
// reader decodes, scales to the size they are shown at and caps, as the viewer reads a
// document. Beyond the sanitizers, a picture kept larger than the largest shown size, or
// pictures that together hold more than the document's share, are findings.
#include "fuzz/offscreen_application.h"
#include "platform/rich_text/rtf_pictures.h"
#include "platform/rich_text/rtf_reader.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <cstddef>
#include <cstdint>

using namespace mokaru::fuzz;
using namespace mokaru::platform;

namespace {

// The largest side a picture is shown, and so kept, at.
constexpr int MaxShownSide = 2000;

// The pixel bytes of the pictures the document keeps, each counted once; traps on one
// kept larger than it can be shown.
qint64 keptPictureBytes(QTextDocument& document)
{
    qint64 bytes = 0;
    QStringList seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (seen.contains(name))
                continue;
            seen.append(name);
            const auto image = document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
            if (image.width() > MaxShownSide || image.height() > MaxShownSide)
                __builtin_trap();
            if (!name.startsWith(QLatin1String("rtf-placeholder:")))
                bytes += qint64{image.width()} * image.height() * 4;
        }
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startOffscreenApplication("fuzz_rtf_pictures");
    QTextDocument document;
    if (!readRtf(QByteArrayView(data, static_cast<qsizetype>(size)), document))
        return 0;
    if (keptPictureBytes(document) > MaxDocumentPictureBytes)
        __builtin_trap();
    return 0;
}
