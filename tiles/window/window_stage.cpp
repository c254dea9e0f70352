// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/window_stage.h"

#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace mokaru::tiles {

namespace {

// Maps between design and window pixels and lays the controls out again for a new stage. stageFor
// turns a client size into a scale and an offset, onStage maps rectangles forward and toDesign
// maps points back. StagedControls::apply first records the controls it has not met, then places
// the living ones from their recorded design rectangles, so that rounding does not add up over
// several resizes.
int edge(qreal offset, int design, qreal scale) { return qRound(offset + design * scale); }

QFont scaledFont(const QFont& design, qreal scale)
{
    QFont font = design;
    // A font is sized in pixels or in points, and the unused one reads -1. Pixel sizes are whole:
    // 21 at scale 1.5 becomes 32.
    if (design.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(design.pixelSize() * scale)));
    else if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * scale);
    return font;
}

}  // namespace

Stage stageFor(QSize client)
{
    // The tighter direction decides: a client of 1485 x 1274 gives min(1.5, 2) = 1.5, with 159
    // pixels left above the design.
    const qreal scale = std::max<qreal>(
        1,
        std::min(qreal(client.width()) / DesignClientSize.width(), qreal(client.height()) / DesignClientSize.height()));
    const QPoint offset(std::max(0, qRound((client.width() - DesignClientSize.width() * scale) / 2)),
                        std::max(0, qRound((client.height() - DesignClientSize.height() * scale) / 2)));
    return {scale, offset};
}

QRect onStage(QRect design, const Stage& stage)
{
    const int left = edge(stage.offset.x(), design.left(), stage.scale);
    const int top = edge(stage.offset.y(), design.top(), stage.scale);
    // Left plus width, since QRect::right() lies one pixel short of the edge.
    const int right = edge(stage.offset.x(), design.left() + design.width(), stage.scale);
    const int bottom = edge(stage.offset.y(), design.top() + design.height(), stage.scale);
    return {left, top, right - left, bottom - top};
}

// Edges are placed in the window and then made relative to the parent's
// placed corner, so that rounding never opens a gap between the two.
QRect onStage(QRect design, QPoint parentDesign, const Stage& stage)
{
    const QRect parentAt = onStage(QRect(parentDesign, QSize(0, 0)), stage);
    // At scale 1.5 without offset, a child at 1 in a parent at 1 has its edge at 3 and the parent
    // at 2, so it is placed at 1.
    return onStage(design.translated(parentDesign), stage).translated(-parentAt.topLeft());
}

QPoint toDesign(QPointF window, qreal scale)
{
    // A point on a square's edge, divided back, may fall a rounding step short of it.
    constexpr qreal roundingStep = 1e-9;
    // floor, as a cast alone would turn -0.5 into 0 instead of -1.
    return {static_cast<int>(std::floor(window.x() / scale + roundingStep)),
            static_cast<int>(std::floor(window.y() / scale + roundingStep))};
}

void StagedControls::record(QWidget& window)
{
    windowFont_ = window.font();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow())
            continue;
        // A known control may already stand at a scaled place, which must not be taken for its
        // design.
        const bool known = std::any_of(controls_.begin(), controls_.end(),
                                       [widget](const Control& control) { return control.widget == widget; });
        if (!known)
            controls_.push_back({widget, widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont)});
    }
    recorded_ = true;
}

void StagedControls::apply(QWidget& window, const Stage& stage)
{
    // Once controls are recorded, the design stage is applied too, to bring them back from a
    // scaled one.
    if (!recorded_ && stage.isDesign())
        return;
    // Controls made since the last stage are at their design places.
    record(window);
    window.setFont(scaledFont(windowFont_, stage.scale));
    // The design corner of each control's parent, in the window's design pixels.
    auto parentDesign = [this, &window](const QWidget* widget) -> std::optional<QPoint> {
        if (widget->parentWidget() == &window)
            return std::nullopt;
        QPoint corner;
        for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != &window;
             parent = parent->parentWidget()) {
            const auto found = std::find_if(controls_.begin(), controls_.end(),
                                            [parent](const Control& control) { return control.widget == parent; });
            if (found != controls_.end())
                corner += found->design.topLeft();
        }
        return corner;
    };
    for (const Control& control : controls_) {
        // The QPointer turns null when its widget is deleted; the entry stays in the list.
        if (control.widget == nullptr)
            continue;
        // Other controls inherit their font through Qt.
        if (control.ownFont)
            control.widget->setFont(scaledFont(control.font, stage.scale));
        const std::optional<QPoint> parent = parentDesign(control.widget);
        control.widget->setGeometry(parent ? onStage(control.design, *parent, stage) : onStage(control.design, stage));
    }
}

}  // namespace mokaru::tiles
