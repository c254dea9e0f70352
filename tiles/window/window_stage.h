// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window at any size. Its controls, frame and board are laid out for a
// client area of 990 x 637; a larger window shows that whole design as one
// picture scaled uniformly, as large as fits, centred, with the cloth round
// it. Positions the game reasons in (the board's pixels, the hit test) stay
// those of the design: only drawing and the pointer are mapped.

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace mokaru::tiles {

inline constexpr QSize DesignClientSize(990, 637);
// The board's paint surface in the design.
inline constexpr QRect DesignBoardRect(13, 77, 752, 520);

struct Stage {
    qreal scale = 1;  // window pixels per design pixel
    QPoint offset;    // where the design's corner lies in the window

    bool isDesign() const { return scale == 1 && offset.isNull(); }
    bool operator==(const Stage&) const = default;
};

// The largest uniform scale at which the design fits the client area, never
// below 1, and the design centred in it.
Stage stageFor(QSize client);

// A design rectangle in window pixels: its edges scaled and rounded, so that
// controls that meet in the design meet on the stage.
QRect onStage(QRect design, const Stage& stage);
// The same for a rectangle inside a control whose corner is at
// `parentDesign` in the design, relative to that control as placed.
QRect onStage(QRect design, QPoint parentDesign, const Stage& stage);

// A point of the window back in design pixels, rounded down: every design
// pixel covers the window pixels that its scaled square covers.
QPoint toDesign(QPointF window, qreal scale);

// Every control of a window at its design place and font, laid out again for
// each stage. Controls first seen on a stage other than the design one are
// taken to stand at their design places.
class StagedControls {
public:
    void apply(QWidget& window, const Stage& stage);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect design;
        QFont font;
        bool ownFont;
    };
    void record(QWidget& window);

    std::vector<Control> controls_;
    QFont windowFont_;
    bool recorded_ = false;
};

}  // namespace mokaru::tiles
