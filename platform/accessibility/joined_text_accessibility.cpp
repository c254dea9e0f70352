// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/joined_text_accessibility.h"

#include "platform/accessibility/install_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>

namespace mokaru::platform {

namespace {

using Parts = QList<QPointer<QLabel>>;

// Makes a container of labels answer accessibility queries as one static text whose name joins the
// labels' texts. describeAsOneText records the labels in a map keyed by the container's address,
// and joinedTextInterface looks there when Qt asks for an interface. Recording comes before the
// query that looks for an older interface, so a fresh one is already of the joined kind.
QHash<const QObject*, Parts>& joinedTexts()
{
    static QHash<const QObject*, Parts> registered;
    return registered;
}

class JoinedText final : public QAccessibleWidget {
public:
    JoinedText(QWidget* container, Parts parts)
        : QAccessibleWidget(container, QAccessible::StaticText), parts_(std::move(parts))
    {
    }

    // Read from the labels at each call, so a new label text needs no new registration. Deleted
    // labels are skipped, and simplified() closes the gap an empty one leaves: "A", "", "B" gives
    // "A B".
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QStringList words;
        for (const QPointer<QLabel>& part : parts_)
            if (part)
                words.append(part->text());
        return words.join(u' ').simplified();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // Without children the labels are not offered again as separate texts.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    Parts parts_;
};

QAccessibleInterface* joinedTextInterface(const QString&, QObject* object)
{
    if (const auto found = joinedTexts().constFind(object); found != joinedTexts().constEnd())
        return new JoinedText(static_cast<QWidget*>(object), *found);
    return nullptr;
}

}  // namespace

void describeAsOneText(QWidget* container, const QList<QLabel*>& parts)
{
    installFactoryOnce<joinedTextInterface>();

    Parts kept;
    for (QLabel* part : parts)
        kept.append(part);
    joinedTexts().insert(container, kept);
    // The key is a bare address: left behind, it would make a later object at that address pass
    // for the container.
    QObject::connect(container, &QObject::destroyed, [container] { joinedTexts().remove(container); });
    // An interface made before the container was described would be kept for its whole life.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(container);
    if (existing && !dynamic_cast<JoinedText*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

void tellJoinedTextChanged(QWidget* container)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(container, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace mokaru::platform
