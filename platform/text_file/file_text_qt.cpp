// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file/file_text_qt.h"

#include "platform/text_file/utf8_text.h"
#include "platform/translation/platform_text.h"

#include <QStringDecoder>

namespace mokaru::platform {

QString fileTextToQString(const std::string& bytes)
{
    if (isValidUtf8(bytes))
        return QString::fromStdString(bytes);
    QStringDecoder windows1252("windows-1252");
    // Without ICU the code page is unknown; Latin-1 then gets all but 0x80..0x9F right.
    if (!windows1252.isValid())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return windows1252.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string qStringToFileText(const QString& text) { return text.toStdString(); }

// The descriptions are marked for the catalogue where they are made, all but the one that
// carries the error number.
QString shownFileError(const FileError& error)
{
    if (error.text == "I/O error " + std::to_string(error.code))
        return PlatformText::tr("I/O error %1").arg(error.code);
    return QCoreApplication::translate("Mokaru", error.text.c_str());
}

}  // namespace mokaru::platform
