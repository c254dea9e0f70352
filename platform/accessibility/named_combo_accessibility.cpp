// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/named_combo_accessibility.h"

#include "platform/accessibility/install_factory.h"
#include "platform/accessibility/read_only_text.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace mokaru::platform {

namespace {

// Children as Qt's own combo box has them: the list that drops down, then
// the line edit of an editable box. A box that cannot be typed in shows its
// entry as its text too: a screen reader that finds no selected item in the
// closed list (Qt marks none until the list is opened) reads the box's text,
// on focus and when it reviews the window.
class NamedComboBox final : public QAccessibleWidget, public ReadOnlyText {
public:
    using ReadOnlyText::text;

    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !combo()->lineEdit())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return combo()->accessibleName();
        if (t == QAccessible::Value)
            return combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo()->view()->isVisible();
        state.editable = combo()->isEditable();
        return state;
    }

    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The entry, read only: no caret and no selection.

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QRect shownRect() const override { return rect(); }
    QString shownText() const override { return combo()->currentText(); }
};

QAccessibleInterface* namedComboInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String("QComboBox"))
        return nullptr;
    auto* combo = static_cast<QComboBox*>(object);
    if (combo->accessibleName().isEmpty())
        return nullptr;
    return new NamedComboBox(combo);
}

}  // namespace

void installNamedComboAccessibility() { installFactoryOnce<namedComboInterface>(); }

void nameComboBox(QComboBox* combo, const QString& name)
{
    installNamedComboAccessibility();
    combo->setAccessibleName(name);
    if (combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
    // Qt makes a box's interface as soon as its text first changes, which a
    // list does while it is filled; that one reads the text as the name.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(combo);
    if (existing && !dynamic_cast<NamedComboBox*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

}  // namespace mokaru::platform
