// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/spoken_news.h"

#include "platform/accessibility/install_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>

namespace mokaru::platform {

namespace {

QSet<const QObject*>& notices()
{
    static QSet<const QObject*> registered;
    return registered;
}

QAccessibleInterface* noticeInterface(const QString&, QObject* object)
{
    if (notices().contains(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

SpokenNews::SpokenNews(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("SpokenNews"));
    describeAsNotice(this);
    hide();
}

void SpokenNews::tell(const QString& news)
{
    if (news.isEmpty())
        return;
    setAccessibleName(news);
    // The screen reader hears the notification appear; for the eye it stays hidden.
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit told(news);
}

void describeAsNotice(QWidget* notice)
{
    installFactoryOnce<noticeInterface>();
    notices().insert(notice);
    QObject::connect(notice, &QObject::destroyed, [notice] { notices().remove(notice); });
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(notice);
    if (existing && existing->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

}  // namespace mokaru::platform
