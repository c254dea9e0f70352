// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small pieces the window's controls are made of, shared by the window and
// its helpers.

#include "tiles/window/edit_box.h"

#include <QFrame>
#include <QKeySequence>
#include <QObject>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QWidget>

namespace mokaru::tiles {

// Builds the window's child widgets and shortcuts, each given its object name as it is made, so
// that it can be looked up by that name. Panels, buttons and shortcuts belong to the Qt parent
// passed in, which deletes them.
inline EditBox* editBox(QWidget* parent, const char* name, QRect place, int fontPixels, bool enabled)
{
    auto* edit = new EditBox(fontPixels, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    edit->setEnabled(enabled);
    return edit;
}

inline QFrame* hiddenPanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    // Hidden explicitly, so showing the parent does not bring the panel up; it needs a show() of
    // its own.
    panel->hide();
    return panel;
}

inline QPushButton* hiddenButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->hide();
    return button;
}

template <typename Action>
void addShortcut(QWidget* window, const QKeySequence& keys, const char* name, Action action)
{
    auto* key = new QShortcut(keys, window);
    key->setObjectName(QLatin1String(name));
    // With the window as context object, the connection ends when the window is destroyed.
    QObject::connect(key, &QShortcut::activated, window, action);
}

}  // namespace mokaru::tiles
