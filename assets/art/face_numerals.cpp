// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/faces.h"

#include "assets/art/fonts.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QString>

namespace mokaru::art {

namespace {

// Mincho strokes are thin at tile size; a stroke around the outline gives them the weight of a brush.
QPainterPath numeral(char16_t character)
{
    const QFont font = mincho(100);
    const QString glyph{QChar(character)};
    QPainterPath path;
    path.addText(0, 0, font, glyph);
    const QRectF em(0, -QFontMetricsF(font).ascent(), QFontMetricsF(font).horizontalAdvance(glyph), 100);
    path.translate(-em.center().x(), -em.center().y() - 6);
    QPainterPathStroker stroker;
    stroker.setWidth(7.0);
    stroker.setJoinStyle(Qt::RoundJoin);
    return path.united(stroker.createStroke(path)).simplified();
}

NamedEmblem named(std::string_view name, char16_t character)
{
    return {name, [character] { return numeral(character); }};
}

}  // namespace

const EmblemFamily& numeralEmblems()
{
    static const EmblemFamily numerals = {
        named("one", u'一'), named("two", u'二'),   named("three", u'三'), named("four", u'四'), named("five", u'五'),
        named("six", u'六'), named("seven", u'七'), named("eight", u'八'), named("nine", u'九'), named("ten", u'十')};
    return numerals;
}

}  // namespace mokaru::art
