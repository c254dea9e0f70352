// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/svg_canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

#include <cmath>

namespace mokaru::art {

namespace {

// Two decimals are a hundredth of a pixel of the drawing; fewer digits keep
// the committed file small and the same on every machine.
QByteArray number(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    // A small negative value such as -0.004 rounds to negative zero, which would print with a
    // minus sign. It compares equal to 0.0, so plain zero takes its place.
    QByteArray text = QByteArray::number(rounded == 0.0 ? 0.0 : rounded, 'f', 2);
    // The format gives two decimals, so stripping zeros stops at the point at the latest: 12.50
    // becomes 12.5, and 100.00 loses two zeros and then its point, but stays 100.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// name="value", with the space before it.
QByteArray attribute(const char* name, const QByteArray& value)
{
    // The value goes in without escaping, so callers must pass text free of quotes, ampersands and
    // angle brackets.
    return ' ' + QByteArray(name) + R"(=")" + value + '"';
}

QByteArray point(QPointF p) { return number(p.x()) + ' ' + number(p.y()); }

// The alpha is dropped here; callers write it as an opacity attribute of its own.
QByteArray colourOf(const QColor& colour) { return colour.name(QColor::HexRgb).toLatin1(); }

// A subpath whose last point is its first is closed, as Qt's stroker takes it.
QByteArray pathData(const QPainterPath& path)
{
    QByteArray data;
    QPointF start;
    QPointF last;
    bool drawn = false;
    // Runs before each new subpath and once after the last. The drawn flag keeps a lone move,
    // whose last point is also its start, from getting a Z.
    auto closeIfBack = [&] {
        if (drawn && last == start)
            data += 'Z';
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            closeIfBack();
            start = last = e;
            drawn = false;
            data += 'M' + point(e);
        } else if (e.isLineTo()) {
            last = e;
            drawn = true;
            data += 'L' + point(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // Qt stores a cubic curve as three elements: the first control point, then the second
            // one and the end point as data. All three are written at once and the index skips the
            // two data elements. The end point becomes the current point for the closing test.
            last = path.elementAt(i + 2);
            drawn = true;
            data += 'C' + point(e) + ' ' + point(path.elementAt(i + 1)) + ' ' + point(last);
            i += 2;
        }
    }
    closeIfBack();
    return data;
}

QByteArray matrix(const QTransform& t)
{
    // SVG takes the six values in the same order as Qt names them, so a move by (10, 20) gives
    // matrix(1 0 0 1 10 20).
    return "matrix(" + number(t.m11()) + ' ' + number(t.m12()) + ' ' + number(t.m21()) + ' ' + number(t.m22()) + ' '
        + number(t.dx()) + ' ' + number(t.dy()) + ')';
}

// The painter's opacity is multiplied into every stop, because a gradient fill gets no
// fill-opacity from fillOf. A stop of alpha 0.5 under an opacity of 0.5 is written with
// stop-opacity 0.25; a fully opaque one needs no attribute.
QByteArray stops(const QGradient& gradient, double opacity)
{
    QByteArray text;
    for (const QGradientStop& stop : gradient.stops()) {
        text += "<stop" + attribute("offset", number(stop.first)) + attribute("stop-color", colourOf(stop.second));
        if (stop.second.alphaF() * opacity < 1.0)
            text += attribute("stop-opacity", number(stop.second.alphaF() * opacity));
        text += "/>";
    }
    return text;
}

QByteArray spread(const QGradient& gradient)
{
    switch (gradient.spread()) {
    case QGradient::ReflectSpread: return attribute("spreadMethod", "reflect");
    case QGradient::RepeatSpread: return attribute("spreadMethod", "repeat");
    // Pad is what SVG does when the attribute is absent, so nothing is written.
    case QGradient::PadSpread: break;
    }
    return {};
}

QByteArray lineCap(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::FlatCap: return "butt";
    case Qt::RoundCap: return "round";
    default: return "square";
    }
}

QByteArray lineJoin(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::RoundJoin: return "round";
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin: return "miter";
    default: return "bevel";
    }
}

}  // namespace

// Receives what a QPainter draws and appends it to body_ as SVG elements in painting order, so
// later shapes lie over earlier ones. Each path is written with the transform, brush, pen and
// opacity that the painter has at that moment, so no state has to be tracked between calls.
class SvgPaintEngine final : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass on transforms, gradients and opacity as they are,
    // in the drawing's own coordinates, instead of emulating them first.
    SvgPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice* /*device*/) override
    {
        // A new painter starts the drawing afresh, so a canvas painted twice holds just the second
        // drawing. The gradient counter is not reset and simply counts on.
        body_.clear();
        return true;
    }
    bool end() override { return true; }
    // The state is read from the painter at each drawing instead.
    void updateState(const QPaintEngineState& /*state*/) override {}
    Type type() const override { return QPaintEngine::User; }

    // Rectangles and ellipses have no override here; the base class turns them into paths or
    // polygons, which end in writePath as well.
    void drawPath(const QPainterPath& path) override { writePath(path, true); }

    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override
    {
        QPainterPath path;
        // Convex polygons take the odd-even rule too, which makes no difference for an outline
        // that does not cross itself.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        // The first point is read before the loop, so there must be at least one.
        path.moveTo(points[0]);
        for (int i = 1; i < pointCount; ++i)
            path.lineTo(points[i]);
        if (mode != PolylineMode)
            path.closeSubpath();
        // A polyline stays open and is not filled, whatever brush the painter holds.
        writePath(path, mode != PolylineMode);
    }

    void drawPolygon(const QPoint* points, int pointCount, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < pointCount; ++i)
            polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), pointCount, mode);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags /*flags*/) override
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The source part is cut out in whole pixels, widened outwards if its edges fall between
        // them, and embedded as base64 PNG so that the SVG needs no second file.
        image.copy(source.toAlignedRect()).save(&buffer, "PNG");
        // With preserveAspectRatio at none the picture is stretched to the target rectangle, as
        // QPainter does; SVG's default would fit it inside and leave margins.
        body_ += "<image" + transformOf() + attribute("x", number(target.x())) + attribute("y", number(target.y()))
            + attribute("width", number(target.width())) + attribute("height", number(target.height()))
            + attribute("preserveAspectRatio", "none") + attribute("href", "data:image/png;base64," + png.toBase64())
            + "/>\n";
    }

    const QByteArray& body() const { return body_; }

private:
    QByteArray transformOf() const
    {
        // The state belongs to the active painter, so this may run only while one is painting.
        const QTransform transform = state->transform();
        return transform.isIdentity() ? QByteArray() : attribute("transform", matrix(transform));
    }

    void writePath(const QPainterPath& path, bool filled)
    {
        // For a gradient, fillOf appends the definition to body_ itself, so it has to run before
        // the path element that refers to it is added.
        const QByteArray fill = filled ? fillOf(state->brush(), path.fillRule()) : QByteArray();
        const QByteArray stroke = strokeOf(state->pen());
        if (fill.isEmpty() && stroke.isEmpty())
            return;
        // A path without a fill must say so, because SVG fills it in black when the attribute is
        // absent. A missing stroke needs no such word, since SVG draws none by default.
        body_ += "<path" + transformOf() + attribute("d", pathData(path))
            + (fill.isEmpty() ? attribute("fill", "none") : fill) + stroke + "/>\n";
    }

    // Returns the fill attributes, or an empty text when there is no brush, which writePath takes
    // as "not filled".
    QByteArray fillOf(const QBrush& brush, Qt::FillRule rule)
    {
        const double opacity = state->opacity();
        QByteArray paint;
        switch (brush.style()) {
        case Qt::NoBrush: return {};
        case Qt::LinearGradientPattern: {
            // The brush style tells the gradient's real type, which is what makes the cast valid
            // inside this case.
            const auto& g = static_cast<const QLinearGradient&>(*brush.gradient());
            const QByteArray id = nextGradientId();
            // The gradient's points are coordinates of the drawing, moved by the path's transform
            // along with it. Without userSpaceOnUse SVG would read them as fractions of the
            // shape's bounding box.
            body_ += "<defs><linearGradient" + attribute("id", id) + attribute("gradientUnits", "userSpaceOnUse")
                + attribute("x1", number(g.start().x())) + attribute("y1", number(g.start().y()))
                + attribute("x2", number(g.finalStop().x())) + attribute("y2", number(g.finalStop().y())) + spread(g)
                + '>' + stops(g, opacity) + "</linearGradient></defs>\n";
            paint = attribute("fill", "url(#" + id + ')');
            break;
        }
        case Qt::RadialGradientPattern: {
            const auto& g = static_cast<const QRadialGradient&>(*brush.gradient());
            const QByteArray id = nextGradientId();
            body_ += "<defs><radialGradient" + attribute("id", id) + attribute("gradientUnits", "userSpaceOnUse")
                + attribute("cx", number(g.center().x())) + attribute("cy", number(g.center().y()))
                + attribute("r", number(g.radius())) + attribute("fx", number(g.focalPoint().x()))
                + attribute("fy", number(g.focalPoint().y())) + spread(g) + '>' + stops(g, opacity)
                + "</radialGradient></defs>\n";
            paint = attribute("fill", "url(#" + id + ')');
            break;
        }
        // Any other style is written as the brush's plain colour. Alpha 0.5 under an opacity of
        // 0.8 gives a fill-opacity of 0.4.
        default: {
            const QColor colour = brush.color();
            paint = attribute("fill", colourOf(colour));
            if (colour.alphaF() * opacity < 1.0)
                paint += attribute("fill-opacity", number(colour.alphaF() * opacity));
            break;
        }
        }
        // SVG's default is the winding rule. Without this attribute two nested circles drawn in
        // the same direction would fill as one solid disc instead of a ring.
        if (rule == Qt::OddEvenFill)
            paint += attribute("fill-rule", "evenodd");
        return paint;
    }

    QByteArray strokeOf(const QPen& pen) const
    {
        if (pen.style() == Qt::NoPen)
            return {};
        const QColor colour = pen.color();
        QByteArray text = attribute("stroke", colourOf(colour));
        const double alpha = colour.alphaF() * state->opacity();
        if (alpha < 1.0)
            text += attribute("stroke-opacity", number(alpha));
        // A cosmetic pen keeps its width under any transform, which SVG calls a non-scaling
        // stroke. Width 0 is Qt's one-pixel line, whereas SVG would draw nothing, so it becomes 1.
        if (pen.isCosmetic())
            text += attribute("stroke-width", number(pen.widthF() > 0 ? pen.widthF() : 1.0))
                + attribute("vector-effect", "non-scaling-stroke");
        else
            text += attribute("stroke-width", number(pen.widthF()));
        text += attribute("stroke-linecap", lineCap(pen.capStyle()))
            + attribute("stroke-linejoin", lineJoin(pen.joinStyle()));
        if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
            text += attribute("stroke-miterlimit", number(pen.miterLimit()));
        return text;
    }

    // Counting up before use makes the first id gradient1 and gives each gradient of a document
    // its own id, as the url references need.
    QByteArray nextGradientId() { return "gradient" + QByteArray::number(++gradients_); }

    QByteArray body_;
    int gradients_ = 0;
};

// Until setDisplaySize is called, the document is shown at the size of its view box.
SvgCanvas::SvgCanvas(int width, int height)
    : width_(width), height_(height), displayWidth_(width), displayHeight_(height),
      engine_(std::make_unique<SvgPaintEngine>())
{
}

// Defined here, where SvgPaintEngine is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
SvgCanvas::~SvgCanvas() = default;

void SvgCanvas::setDisplaySize(int width, int height)
{
    // Only the numbers in the document's head change. The metrics still report the drawing's size,
    // so painting is the same before and after this call.
    displayWidth_ = width;
    displayHeight_ = height;
}

QPaintEngine* SvgCanvas::paintEngine() const { return engine_.get(); }

QByteArray SvgCanvas::document() const
{
    // For a symbolic icon this gives a width and height of 16 with a view box of 0 0 256 256, so
    // the viewer shrinks the drawing to a sixteenth.
    return "<svg" + attribute("xmlns", "http://www.w3.org/2000/svg")
        + attribute("width", QByteArray::number(displayWidth_))
        + attribute("height", QByteArray::number(displayHeight_))
        + attribute("viewBox", "0 0 " + QByteArray::number(width_) + ' ' + QByteArray::number(height_)) + ">\n"
        + engine_->body() + "</svg>\n";
}

int SvgCanvas::metric(PaintDeviceMetric metric) const
{
    // A pixel of the drawing is a CSS pixel: 96 to the inch.
    constexpr int dpi = 96;
    switch (metric) {
    case PdmWidth: return width_;
    case PdmHeight: return height_;
    // An inch is 25.4 mm; both sides are multiplied by ten to stay in whole numbers. A width of
    // 256 gives 65024 / 960, cut down to 67 mm.
    case PdmWidthMM: return width_ * 254 / (dpi * 10);
    case PdmHeightMM: return height_ * 254 / (dpi * 10);
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi;
    case PdmDevicePixelRatio: return 1;
    // Qt asks for this ratio multiplied by a fixed factor so that fractions fit an int; returning
    // the factor itself means a ratio of 1.
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace mokaru::art
