// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/board_number_spin.h"

#include "tiles/rules/layout_catalogue.h"

#include <QProxyStyle>
#include <QStyleOptionSpinBox>

namespace mokaru::tiles {

namespace {

// The box is 41 pixels wide, as the panel beside it leaves; the style's
// arrows and frame took so much of it that the first digit of 10 to 16 was
// cut off. The arrows are drawn narrower and the frame thinner, so two
// digits fit; everything else is the style's own.
class NarrowArrowsStyle final : public QProxyStyle {
public:
    NarrowArrowsStyle() = default;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SpinBoxFrameWidth)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control != CC_SpinBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect frame = option->rect.adjusted(1, 1, -1, -1);
        const int arrowsLeft = frame.right() - ArrowWidth + 1;
        switch (part) {
        case SC_SpinBoxUp: return {arrowsLeft, frame.top(), ArrowWidth, frame.height() / 2};
        case SC_SpinBoxDown:
            return {arrowsLeft, frame.top() + frame.height() / 2, ArrowWidth, frame.height() - frame.height() / 2};
        case SC_SpinBoxEditField: return {frame.left(), frame.top(), arrowsLeft - frame.left(), frame.height()};
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

private:
    static constexpr int ArrowWidth = 11;
};

}  // namespace

BoardNumberSpin::BoardNumberSpin(QWidget* parent) : QSpinBox(parent)
{
    setRange(1, LayoutCount);
    auto* style = new NarrowArrowsStyle;
    style->setParent(this);
    setStyle(style);
}

QValidator::State BoardNumberSpin::validate(QString&, int&) const { return QValidator::Acceptable; }

int BoardNumberSpin::valueFromText(const QString& text) const { return layoutFromText(text.toStdString()); }

}  // namespace mokaru::tiles
