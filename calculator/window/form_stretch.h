// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace mokaru::calculator {

// How the calculator's controls follow the size of its window. At its first size every control
// stands where it was placed, to the pixel. Larger, the window is read as its first layout drawn
// on a wider and taller sheet: across, every design position moves in proportion to the width;
// down, the top bar and the status bar keep their height and the bands between them grow by
// their share of the extra height. On each axis a control either stretches over the space its
// design edges map to (boxes, gauges, groups, panels), or keeps its size and its distance from a
// design point it belongs to (a caption from its box, a button from its edge of the bar).
class FormStretch {
public:
    enum class Axis { Stretch, Keep };

    // A band of the design between two heights and its share of the extra height.
    struct Band {
        int bottom;
        int share;
    };

    // `bands` from the top, the last one ending at the design's bottom.
    FormStretch(QSize designSize, std::vector<Band> bands);

    // Takes the control's present geometry as its design. `anchor` is the design point a
    // kept axis holds its distance to; by default the control's own centre.
    void add(QWidget* control, Axis across, Axis down);
    void add(QWidget* control, Axis across, Axis down, QPointF anchor);

    // Places every control for a window of this size (never smaller than the design's).
    void apply(QSize size);

    // Where a design point stands at the size last applied.
    QPointF place(QPointF designPoint) const;
    // How far a design point has moved, in whole pixels.
    QPoint shift(QPointF designPoint) const;

private:
    struct Control {
        QWidget* widget;
        QRect design;
        Axis across;
        Axis down;
        QPointF anchor;
    };

    double mapX(double x) const;
    double mapY(double y) const;

    QSize design_;
    std::vector<Band> bands_;
    std::vector<Control> controls_;
    QSize size_;
};

}  // namespace mokaru::calculator
