// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gauge/gauge_accessibility.h"

#include "platform/accessibility/read_only_text.h"
#include "platform/gauge/gauge.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace mokaru::platform {

namespace {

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
    QRect shownRect() const override { return rect(); }
    QString shownText() const override { return (gauge()->accessibleName() + u' ' + gauge()->text()).trimmed(); }
};

QAccessibleInterface* gaugeInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String(Gauge::staticMetaObject.className()))
        return new GaugeAccessible(static_cast<Gauge*>(object));
    return nullptr;
}

}  // namespace

void installGaugeAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gaugeInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace mokaru::platform
