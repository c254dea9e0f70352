// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The accessibility events a window sends, as a screen reader would receive
// them, caught while one of these lives.
//
// Qt sends its events only while its platform accessibility is on, which
// happens when a screen reader asks for it; on a display without one (the
// tests' offscreen display) it is switched on here by hand.

#include <QAccessible>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>
#include <vector>

namespace mokaru::platform {

struct HeardEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;           // of the object the event is about
    QString insertedText;   // what a text update brought
    bool selected = false;  // the object's state when the event came

    bool operator==(const HeardEvent&) const = default;
};

class AccessibilityEvents {
public:
    AccessibilityEvents()
    {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&AccessibilityEvents::heard);
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    ~AccessibilityEvents()
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // The events since the last call, oldest first.
    std::vector<HeardEvent> take() { return std::exchange(events_, {}); }

private:
    static AccessibilityEvents*& current()
    {
        static AccessibilityEvents* recorder = nullptr;
        return recorder;
    }

    static void heard(QAccessibleEvent* event)
    {
        QAccessibleInterface* object = event->accessibleInterface();
        if (current() == nullptr || object == nullptr)
            return;
        HeardEvent caught{
            event->type(), object->role(), object->text(QAccessible::Name), {}, object->state().selected != 0};
        if (event->type() == QAccessible::TextUpdated)
            caught.insertedText = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        current()->events_.push_back(caught);
    }

    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<HeardEvent> events_;
};

}  // namespace mokaru::platform
