// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gauge/gauge.h"

#include "platform/accessibility/install_factory.h"
#include "platform/accessibility/read_only_text.h"
#include "platform/translation/platform_text.h"
#include "platform/translation/translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace mokaru::platform {

namespace {

constexpr int TextPixelSize = 16;

// Its text is its name and its value ("Unit 1 chance to kill 62%"): a screen
// reader reviewing the window reads a progress bar's text where there is one,
// and otherwise its value alone, which does not say which gauge it is.
class GaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText {
public:
    using ReadOnlyText::text;

    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return gauge()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QVariant currentValue() const override { return gauge()->value(); }
    // The gauge shows what the program computed; nobody sets it by hand.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
    QString shownText() const override { return (gauge()->accessibleName() + u' ' + gauge()->text()).trimmed(); }
    QRect shownRect() const override { return rect(); }
};

QAccessibleInterface* gaugeInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String(Gauge::staticMetaObject.className()))
        return new GaugeAccessible(static_cast<Gauge*>(object));
    return nullptr;
}

// Installs, once per program, the factory that makes gauges value objects.
void installGaugeAccessibility() { installFactoryOnce<gaugeInterface>(); }

}  // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    QFont textFont = font();
    textFont.setPixelSize(TextPixelSize);
    textFont.setBold(true);
    setFont(textFont);
    installGaugeAccessibility();
}

void Gauge::setValue(int value)
{
    const int held = std::clamp(value, 0, 100);
    if (held != value_) {
        value_ = held;
        update();
    }
}

void Gauge::setColor(const QColor& color)
{
    color_ = color;
    update();
}

// As the player's language writes a percentage: "62%", in German "62 %".
QString Gauge::text() const { return PlatformText::tr("%1%").arg(QLocale(shownLanguage()).toString(value_)); }

// The text is drawn twice, clipped to each part, so it stays readable where the bar
// passes under it: the ground's colour over the bar, the bar's colour over the ground.
void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const int filledWidth = inside.width() * value_ / 100;
    const QRect filled(inside.left(), inside.top(), filledWidth, inside.height());
    const QRect empty(inside.left() + filledWidth, inside.top(), inside.width() - filledWidth, inside.height());

    // The ground is the palette's field colour, white on a light desktop and
    // dark on a dark one, as every other field of the window is.
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(empty, colours.color(QPalette::Base));
    painter.fillRect(filled, color_);

    painter.setClipRect(empty);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(inside, Qt::AlignCenter, text());
    painter.setClipRect(filled);
    painter.setPen(Qt::white);
    painter.drawText(inside, Qt::AlignCenter, text());
}

}  // namespace mokaru::platform
