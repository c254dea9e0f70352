// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text/tests/qt_print.h"
#include "platform/rich_text/rtf_reader.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace mokaru::platform {

// Turns RTF bytes into a fresh document and reads back the formatting at a phrase of its text.
// Both format lookups go through cursorInside, so they describe the phrase's first occurrence.
inline std::unique_ptr<QTextDocument> readRtfDocument(const QByteArray& rtf)
{
    auto document = std::make_unique<QTextDocument>();
    readRtf(rtf, *document);
    return document;
}

// The formats of the first occurrence of a phrase, taken at its first character.
inline QTextCursor cursorInside(const QTextDocument& document, const QString& phrase)
{
    QTextCursor found = document.find(phrase);
    QTextCursor inside(found.document());
    if (!found.isNull())
        inside.setPosition(found.selectionStart() + 1);
    // charFormat reports the character before the cursor, hence the step past the start: for a
    // phrase starting at 4, position 5 reads character 4.
    return inside;
}

inline QTextCharFormat charFormatOf(const QTextDocument& document, const QString& phrase)
{
    return cursorInside(document, phrase).charFormat();
}

inline QTextBlockFormat blockFormatOf(const QTextDocument& document, const QString& phrase)
{
    return cursorInside(document, phrase).blockFormat();
}

}  // namespace mokaru::platform
