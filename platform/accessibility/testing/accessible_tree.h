// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader finds in a window: every object it can reach from the
// window, and those among them that it could only read out as a bare role.

#include <QAccessible>
#include <QStringList>

#include <functional>

namespace mokaru::platform {

// Calls `visit` for the interface and every interface below it that is not invisible.
inline void forEachShownAccessible(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit)
{
    if (root == nullptr || !root->isValid() || root->state().invisible)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        forEachShownAccessible(root->child(i), visit);
}

// Roles that only group or frame other objects, or fill space, need no name of their own.
inline bool isContainerRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Separator:
    case QAccessible::Border:
    case QAccessible::Whitespace:
    case QAccessible::StatusBar: return true;
    default: return false;
    }
}

// Every shown control or output without a name, as "role (object name)".
inline QStringList unnamedAccessibles(QAccessibleInterface* window)
{
    QStringList unnamed;
    forEachShownAccessible(window, [&](QAccessibleInterface* node) {
        if (isContainerRole(node->role()) || !node->text(QAccessible::Name).trimmed().isEmpty())
            return;
        const QString object = node->object() ? node->object()->objectName() : QStringLiteral("-");
        unnamed.append(QStringLiteral("role %1 (%2)").arg(static_cast<int>(node->role()), 0, 16).arg(object));
    });
    return unnamed;
}

}  // namespace mokaru::platform
