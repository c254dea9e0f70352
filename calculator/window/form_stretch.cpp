// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/form_stretch.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace mokaru::calculator {

namespace {

// Moves and resizes controls as a form grows beyond its design size. add records each control's
// geometry at that moment, so it must be called while the control still stands at its design
// position; apply works from these records, so repeated resizing does not add up rounding errors.
// Widths scale evenly, while extra height is shared among the bands, which must be listed from top
// to bottom.
int whole(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

FormStretch::FormStretch(QSize designSize, std::vector<Band> bands)
    : design_(designSize), bands_(std::move(bands)), size_(designSize)
{
}

void FormStretch::add(QWidget* control, Axis across, Axis down)
{
    add(control, across, down, QRectF(control->geometry()).center());
}

void FormStretch::add(QWidget* control, Axis across, Axis down, QPointF anchor)
{
    controls_.push_back({control, control->geometry(), across, down, anchor});
}

double FormStretch::mapX(double x) const { return x * size_.width() / design_.width(); }

// The extra height is shared out among the bands by their shares; a point moves down by the
// growth of the bands above it and its part of the growth of its own band.
double FormStretch::mapY(double y) const
{
    int shares = 0;
    for (const Band& band : bands_) {
        shares += band.share;
    }
    // Growing from 400 to 500 with bands ending at 200 (share 1) and 400 (share 3) gives growths
    // of 25 and 75; y = 300 lands at 300 + 25 + 37.5 = 362.5.
    const double extra = size_.height() - design_.height();
    double moved = 0;
    int top = 0;
    for (const Band& band : bands_) {
        const double growth = shares == 0 ? 0 : extra * band.share / shares;
        if (y < band.bottom) {
            const double within = band.bottom == top ? 0 : (y - top) / (band.bottom - top);
            return y + moved + growth * std::max(0.0, within);
        }
        moved += growth;
        top = band.bottom;
    }
    return y + moved;
}

QPointF FormStretch::place(QPointF designPoint) const { return {mapX(designPoint.x()), mapY(designPoint.y())}; }

QPoint FormStretch::shift(QPointF designPoint) const
{
    const QPointF moved = place(designPoint) - designPoint;
    return {whole(moved.x()), whole(moved.y())};
}

void FormStretch::apply(QSize size)
{
    // Never below the design size, so extra height cannot be negative.
    size_ = size.expandedTo(design_);
    for (const Control& control : controls_) {
        const QRect& design = control.design;
        const QPoint kept = QPoint(design.topLeft()) + shift(control.anchor);
        int left = kept.x();
        int width = control.widget->width();
        if (control.across == Axis::Stretch) {
            left = whole(mapX(design.left()));
            // Rounds the right edge, not the width, so controls that touch still meet: at 1.5
            // times, left 11 and width 15 become 17 and 39 - 17 = 22.
            width = whole(mapX(design.left() + design.width())) - left;
        }
        int top = kept.y();
        int height = control.widget->height();
        if (control.down == Axis::Stretch) {
            top = whole(mapY(design.top()));
            height = whole(mapY(design.top() + design.height())) - top;
        }
        control.widget->setGeometry(left, top, width, height);
    }
}

}  // namespace mokaru::calculator
