// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/status_bar_accessibility.h"

#include "platform/accessibility/install_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace mokaru::platform {

namespace {

// Answers a screen reader's request for a window's status with a childless, read-only object whose
// name is the status text. Building the widget installs the factory. When Qt then asks for the
// widget's interface, the factory returns this class, and each request for the name calls the
// widget's status function again, so no words are stored here.
class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(SpokenStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<SpokenStatusBar*>(widget())->status();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // The boxes under it are the window's own children, not the status bar's.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface* statusBarInterface(const QString& key, QObject* object)
{
    // The meta-object's class name carries the namespace, so the key is compared with that and not
    // with the bare name.
    if (key == QLatin1String(SpokenStatusBar::staticMetaObject.className()))
        return new StatusBarAccessible(static_cast<SpokenStatusBar*>(object));
    return nullptr;
}

}  // namespace

SpokenStatusBar::SpokenStatusBar(QWidget* parent, const QRect& area, std::function<QString()> status)
    : QWidget(parent), status_(std::move(status))
{
    installFactoryOnce<statusBarInterface>();
    setObjectName(QStringLiteral("SpokenStatusBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(area);
    // A child added to a window already on screen stays hidden, and would be reported invisible,
    // until it is shown.
    show();
}

}  // namespace mokaru::platform
