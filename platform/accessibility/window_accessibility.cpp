// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/window_accessibility.h"

#include "platform/accessibility/install_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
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

QSet<const QObject*>& panels()
{
    static QSet<const QObject*> registered;
    return registered;
}

QAccessibleInterface* panelInterface(const QString&, QObject* object)
{
    // The class name is ignored, so a registered QFrame is answered at its first name, before Qt
    // gets to a more general one.
    if (panels().contains(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

}  // namespace

void describeAsPanel(QWidget* group)
{
    installFactoryOnce<panelInterface>();
    panels().insert(group);
    QObject::connect(group, &QObject::destroyed, [group] { panels().remove(group); });
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(group);
    if (existing && existing->role() != QAccessible::Pane)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

void installWindowAccessibility() { installFactoryOnce<plainWindowInterface>(); }

}  // namespace mokaru::platform
