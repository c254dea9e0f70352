// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text a window shows or gives a screen reader, each with the control it belongs to, so
// that a test can compare a window built in one language with the same window in another: a
// text that stays the same in both did not come from the catalogue.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <map>

namespace mokaru::platform {

// Keyed by the control's path of object names (or class names where a control has none), and
// what the text is to it ("title", "text", "tip", "name", "description", an item's number).
using ShownTexts = std::map<QString, QString>;

inline QString pathOf(const QObject& object)
{
    QString path;
    for (const QObject* at = &object; at != nullptr; at = at->parent()) {
        const QString name
            = at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : at->objectName();
        path = path.isEmpty() ? name : name + u'/' + path;
    }
    return path;
}

inline void addText(ShownTexts& texts, const QString& key, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts[key] = text;
}

inline void addActionTexts(ShownTexts& texts, const QString& owner, const QList<QAction*>& actions)
{
    for (int i = 0; i < actions.size(); ++i) {
        const QString key = owner + QStringLiteral("/action ") + QString::number(i);
        addText(texts, key + QStringLiteral(" text"), actions[i]->text());
        addText(texts, key + QStringLiteral(" tip"),
                actions[i]->toolTip() == actions[i]->text() ? QString() : actions[i]->toolTip());
        if (actions[i]->menu() != nullptr)
            addActionTexts(texts, key, actions[i]->menu()->actions());
    }
}

// The texts of a widget and of every widget inside it, visible or not (a notice hidden at the
// first size is shown later), with the actions of its menus.
inline ShownTexts shownTexts(const QWidget& root)
{
    ShownTexts texts;
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        const QString path = pathOf(*widget);
        if (widget->isWindow())
            addText(texts, path + QStringLiteral(" title"), widget->windowTitle());
        addText(texts, path + QStringLiteral(" tip"), widget->toolTip());
        addText(texts, path + QStringLiteral(" name"), widget->accessibleName());
        addText(texts, path + QStringLiteral(" description"), widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addText(texts, path + QStringLiteral(" text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addText(texts, path + QStringLiteral(" text"), button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            addText(texts, path + QStringLiteral(" text"), group->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            addText(texts, path + QStringLiteral(" placeholder"), edit->placeholderText());
        if (const auto* list = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i)
                addText(texts, path + QStringLiteral(" item ") + QString::number(i), list->itemText(i));
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                addText(texts, path + QStringLiteral(" tab ") + QString::number(i), tabs->tabText(i));
        addActionTexts(texts, path, widget->actions());
    }
    return texts;
}

// The texts shown alike in two builds of a window: those the catalogue did not change.
inline ShownTexts unchangedTexts(const ShownTexts& english, const ShownTexts& translated)
{
    ShownTexts same;
    for (const auto& [key, text] : english) {
        const auto found = translated.find(key);
        if (found != translated.end() && found->second == text)
            same[key] = text;
    }
    return same;
}

}  // namespace mokaru::platform
