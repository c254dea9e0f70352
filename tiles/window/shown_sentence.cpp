// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/shown_sentence.h"

#include <QCoreApplication>
#include <QStringList>

namespace mokaru::tiles {

namespace {

QString utf8(const std::string& words) { return QString::fromStdString(words); }

}  // namespace

QString shownSentence(const Sentence& sentence) { return shownSentence(sentence, utf8); }

// Each place is filled once, from left to right, so that a part holding a
// "%2" of its own is never filled again; the catalogue has filled %n.
QString shownSentence(const Sentence& sentence, QString (*plainText)(const std::string&))
{
    if (sentence.empty())
        return {};
    if (sentence.plain)
        return plainText(sentence.text);
    const QString text
        = QCoreApplication::translate("MokaruTiles", sentence.text.c_str(), nullptr, sentence.count.value_or(-1));
    QStringList parts;
    for (const Sentence& part : sentence.parts)
        parts.append(shownSentence(part, plainText));
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const int place = next.digitValue();
        if (text[i] == u'%' && place >= 1 && place <= parts.size()) {
            shown += parts[place - 1];
            ++i;
        } else {
            shown += text[i];
        }
    }
    if (sentence.capital && !shown.isEmpty() && shown.front().isLower())
        shown.front() = shown.front().toUpper();
    return shown;
}

}  // namespace mokaru::tiles
