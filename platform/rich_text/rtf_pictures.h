// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTextImageFormat>

class QTextDocument;

namespace mokaru::platform {

// A \pict destination: its kind, its data and the sizes that the document gives.
struct RtfPicture {
    enum class Kind { Other, Png, Jpeg };

    Kind kind = Kind::Other;
    QByteArray data;
    int width = 0;  // \picw: pixels for bitmaps, hundredths of a millimetre for metafiles
    int height = 0;
    int goalWidth = 0;  // \picwgoal, twips
    int goalHeight = 0;
    int scaleX = 100;  // \picscalex, per cent
    int scaleY = 100;
};

// Pictures larger than this are not decoded.
inline constexpr qsizetype MaxPictureBytes = qsizetype{64} * 1024 * 1024;
// The pixels of all the pictures of one document, decoded at the size they are shown at;
// pictures beyond it show as placeholders.
inline constexpr qint64 MaxDocumentPictureBytes = qint64{256} * 1024 * 1024;

// Adds the picture to the document's resources under a name of its own (numbered by `index`) and
// returns the format that shows it at the size the document asks for. PNG and JPEG pictures show
// themselves, decoded at that size; other kinds, and pictures that do not decode, show a framed placeholder of their
// size.
QTextImageFormat addPicture(QTextDocument& document, const RtfPicture& picture, int index);

}  // namespace mokaru::platform
