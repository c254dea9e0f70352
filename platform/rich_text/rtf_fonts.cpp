// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace mokaru::platform {

namespace {

// Each look-up asks the font system; a document naming thousands of fonts is junk, and the
// names beyond this many keep their family word's hint.
constexpr qsizetype MaxLookUps = 256;

QString resolvedFamily(const QString& family)
{
    QFont font;
    font.setFamilies(QStringList{family});
    font.setStyleHint(QFont::AnyStyle);
    return QFontInfo(font).family();
}

bool fontSystemKnows(const QString& family)
{
    static QHash<QString, bool> known;
    if (const auto found = known.constFind(family); found != known.constEnd())
        return *found;
    if (known.size() >= MaxLookUps)
        return false;
    // A name nothing knows resolves to the same face as a name that cannot exist.
    static const QString unknownFace = resolvedFamily(QStringLiteral("\u2060no such family\u2060"));
    const bool knows = QFontDatabase::hasFamily(family) || resolvedFamily(family) != unknownFace;
    known.insert(family, knows);
    return knows;
}

QString genericFamily(QFont::StyleHint hint)
{
    switch (hint) {
    case QFont::TypeWriter: return QStringLiteral("monospace");
    case QFont::Serif: return QStringLiteral("serif");
    case QFont::SansSerif: return QStringLiteral("sans-serif");
    case QFont::Cursive: return QStringLiteral("cursive");
    case QFont::Decorative: return QStringLiteral("fantasy");
    default: return {};
    }
}

}  // namespace

QStringList fontFamilies(const QString& family, QFont::StyleHint familyWordHint)
{
    const QString generic = genericFamily(fontStyleHint(family, familyWordHint));
    if (generic.isEmpty())
        return {family};
    return {family, generic};
}

QFont::StyleHint fontStyleHint(const QString& family, QFont::StyleHint familyWordHint)
{
    if (familyWordHint == QFont::AnyStyle || fontSystemKnows(family))
        return QFont::AnyStyle;
    return familyWordHint;
}

}  // namespace mokaru::platform
