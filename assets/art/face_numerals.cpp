#include "faces.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QString>

namespace art {

// Mincho strokes are thin at tile size; a stroke around the outline gives them the weight of a brush.
QPainterPath numeralEmblem(int index)
{
    static const char16_t numerals[] = u"一二三四五六七八九十";
    const QFont font = mincho(100);
    const QString glyph{QChar(numerals[index])};
    QPainterPath path;
    path.addText(0, 0, font, glyph);
    const QRectF em(0, -QFontMetricsF(font).ascent(), QFontMetricsF(font).horizontalAdvance(glyph), 100);
    path.translate(-em.center().x(), -em.center().y() - 6);
    QPainterPathStroker stroker;
    stroker.setWidth(7.0);
    stroker.setJoinStyle(Qt::RoundJoin);
    return path.united(stroker.createStroke(path)).simplified();
}

}  // namespace art
