#include "rtf_reader.h"

#include <QTextDocument>

bool looksLikeRtf(QByteArrayView data)
{
    return data.startsWith("{\\rtf");
}

bool readRtf(QByteArrayView data, QTextDocument& document)
{
    if (!looksLikeRtf(data))
        return false;
    document.clear();
    return true;
}
