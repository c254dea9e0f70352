// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace mokaru::platform {

// True when the bytes open like an RTF document ("{\rtf").
bool looksLikeRtf(QByteArrayView data);

// Reads an RTF document into the (cleared) text document. Nothing in the file is interpreted as
// markup and nothing outside it is ever fetched. Returns false when the data is not readable as
// RTF; the document's content is unspecified then.
bool readRtf(QByteArrayView data, QTextDocument& document);

}  // namespace mokaru::platform
