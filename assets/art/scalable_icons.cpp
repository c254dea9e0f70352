// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/scalable_icons.h"

#include "assets/art/icons.h"
#include "assets/art/svg_canvas.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>

#include <stdexcept>

namespace mokaru::art {

namespace {

// Turns the drawings of three program icons into SVG files, two for each program. A full-colour
// icon comes from running its paint function on an SvgCanvas, a symbolic one from filling a single
// path on a canvas with the same 256-pixel view box. Both end the painter before they ask the
// canvas for its document, and one writer then puts the text on disk and throws if that fails.
constexpr int DrawingSize = 256;
constexpr int SymbolSize = 16;
// The grey of symbolic icons that desktops recolour to their text colour.
const QColor SymbolGrey(0xbe, 0xbe, 0xbe);

void writeSvg(const QByteArray& document, const QString& path)
{
    QSaveFile file(path);
    // A short write counts as a failure just like a failed open. Until the commit succeeds, a file
    // already at this path keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

QByteArray scalableIcon(void (*paint)(QPainter&))
{
    SvgCanvas canvas(DrawingSize, DrawingSize);
    QPainter p(&canvas);
    paint(p);
    p.end();
    return canvas.document();
}

QByteArray symbolicIcon(const QPainterPath& symbol)
{
    SvgCanvas canvas(DrawingSize, DrawingSize);
    canvas.setDisplaySize(SymbolSize, SymbolSize);
    QPainter p(&canvas);
    p.fillPath(symbol, SymbolGrey);
    p.end();
    return canvas.document();
}

void writeScalableIcons(const QDir& out)
{
    struct Program {
        const char* name;
        void (*paint)(QPainter&);
        QPainterPath (*symbol)();
    };
    for (const Program& program :
         {Program{"tiles", paintTilesIcon, tilesSymbol}, Program{"leaders", paintLeadersIcon, leadersSymbol},
          Program{"calculator", paintCalculatorIcon, calculatorSymbol}}) {
        const QString base = QStringLiteral("icon_") + QLatin1String(program.name);
        writeSvg(scalableIcon(program.paint), out.filePath(base + ".svg"));
        writeSvg(symbolicIcon(program.symbol()), out.filePath(base + "-symbolic.svg"));
    }
}

}  // namespace mokaru::art
