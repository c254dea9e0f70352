// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A few controls keep the place and size of a window drawn for a narrower typeface than ours, and
// their longest values were cut off: "Totally Exhausted" in the fatigue box, an eight-letter name
// in the name boxes. Such a control gets a narrower cut of its own font and, where it has a frame,
// a frame one pixel thick and a narrow drop-down arrow, which leave the text the room it needs.
// Size, place, font size and colours stay as they are.

#include <QFont>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QWidget>

namespace mokaru::platform {

// The control's frame one pixel thick and, for a drop-down list, the arrow 11 pixels wide;
// everything else is drawn by the style the application uses.
class ThinFrameStyle final : public QProxyStyle {
public:
    ThinFrameStyle() = default;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_DefaultFrameWidth || metric == PM_ComboBoxFrameWidth)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect frame = option->rect.adjusted(1, 1, -1, -1);
        const int arrowLeft = frame.right() - ArrowWidth + 1;
        switch (part) {
        case SC_ComboBoxArrow: return {arrowLeft, frame.top(), ArrowWidth, frame.height()};
        case SC_ComboBoxEditField: return {frame.left(), frame.top(), arrowLeft - frame.left(), frame.height()};
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

private:
    static constexpr int ArrowWidth = 11;
};

// The control's own font at `stretch` per cent of the typeface's normal width (QFont::SemiCondensed
// is DejaVu Sans Condensed itself; narrower cuts the font system draws from it).
inline void useNarrowText(QWidget& control, int stretch)
{
    QFont font = control.font();
    font.setStretch(stretch);
    control.setFont(font);
}

// Both: a narrower cut of the font and the thin frame (the control owns its style).
inline void fitLongValues(QWidget& control, int stretch)
{
    useNarrowText(control, stretch);
    auto* style = new ThinFrameStyle;
    style->setParent(&control);
    control.setStyle(style);
}

// The stretch at which eight-letter names (Nobunaga, Tokugawa, Masamune) fit the name boxes of
// the tile game and of LayoutLeaders in their bold 16-pixel text.
inline constexpr int NameStretch = 72;

}  // namespace mokaru::platform
