#include "platform/accessibility/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace mokaru::platform {

namespace {

// Qt asks the factories with each class name of the object, the most derived
// first, so a key of "QWidget" means that no more particular interface exists.
QAccessibleInterface* plainWindowInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(plainWindowInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace mokaru::platform
