// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/spoken_news.h"

#include "platform/accessibility/install_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>

#include <utility>

namespace mokaru::platform {

namespace {

struct Notice {
    std::function<bool()> takesFocus;
    // Appearing now, to take the focus at once: not a notification until then.
    bool quiet = false;
};

QHash<const QObject*, Notice>& notices()
{
    static QHash<const QObject*, Notice> registered;
    return registered;
}

QAccessibleInterface* noticeInterface(const QString&, QObject* object)
{
    const auto notice = notices().constFind(object);
    if (notice == notices().cend())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 notice->quiet ? QAccessible::Pane : QAccessible::Notification);
}

// The screen reader meets the notice as a new object, of the role it has now.
void remake(QWidget* notice)
{
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(notice))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// A screen reader speaks a notification as it appears and again as it takes
// the focus. Qt tells a widget it is shown before it tells the screen reader,
// and tells it of the focus before the screen reader: a notice that is to
// take the focus appears as a plain pane, and is a notification again by the
// time the focus reaches it.
class NoticeFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto notice = notices().find(watched);
        if (notice == notices().end())
            return false;
        const bool showing = event->type() == QEvent::Show;
        const bool quiet = showing && notice->takesFocus && notice->takesFocus();
        if ((showing || event->type() == QEvent::FocusIn || event->type() == QEvent::Hide) && quiet != notice->quiet) {
            notice->quiet = quiet;
            remake(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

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

void describeAsNotice(QWidget* notice) { describeAsNotice(notice, {}); }

void describeAsNotice(QWidget* notice, std::function<bool()> takesFocus)
{
    installFactoryOnce<noticeInterface>();
    if (!notices().contains(notice)) {
        QObject::connect(notice, &QObject::destroyed, [notice] { notices().remove(notice); });
        notice->installEventFilter(new NoticeFocus(notice));
    }
    notices().insert(notice, Notice{std::move(takesFocus)});
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(notice);
    if (existing && existing->role() != QAccessible::Notification)
        remake(notice);
}

}  // namespace mokaru::platform
