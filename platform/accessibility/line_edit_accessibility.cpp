// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/line_edit_accessibility.h"

#include "platform/accessibility/install_factory.h"

#include <QAccessible>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace mokaru::platform {

namespace {

// Supplies the accessibility interfaces of line edits and of Qt's spin boxes, including access to
// their text. lineEditInterface picks the class by the key Qt passes. LineEditText keeps no text
// of its own and asks the widget at each call, while SpinBoxText answers value and state from the
// spin box and hands text calls to the LineEditText of its inner line edit. That hand-over rests
// on the one factory serving both kinds of widget. Offsets count UTF-16 units, and an end offset
// lies just past the last character.
class LineEditText final : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditText(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // Each interface is a separate base at its own address, so the cast must name the base that
    // the caller will read the void* as.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        // The value alone can be set. Replacing a selection of the whole text keeps the box's own
        // limits in force, which QLineEdit::setText would not do for the validator.
        if (t != QAccessible::Value || !canEdit())
            return;
        edit()->selectAll();
        edit()->insert(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        // Holds for each hidden mode, the one that shows nothing at all included.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        // A box the player cannot type into is read as one to read, not to fill in.
        if (canEdit())
            state.editable = true;
        else
            state.readOnly = true;
        return state;
    }

    // Text
    QString text(int startOffset, int endOffset) const override
    {
        // Offsets 2 and 5 of "abcdefg" give "cde".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    // One run of attributes over the whole text: the screen reader reads a
    // line up to where its last run ends.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // An offset equal to the count is valid, as the cursor may stand after the last character.
        // In an empty box offset 0 gives the run 0 to 0, while an offset out of range gives -1 for
        // both ends.
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has one selection at most, so index 0 is the only valid one. The zeros set
        // above are the answer otherwise.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // Replaces the present selection, since the box cannot hold a second.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length: offsets 3 and 7 become start 3, length 4.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QString text = shown();
        // Unlike in attributes(), the offset just past the end is refused, as there is no
        // character to measure.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect area = textArea();
        const int start = edit()->alignment().testFlag(Qt::AlignRight) ? area.right() - metrics.horizontalAdvance(text)
                                                                       : area.left();
        // With a left edge at 4 and characters 8 wide, offset 2 gives x = 4 + 16 = 20. For
        // right-aligned text 24 wide in an area whose right edge is 99, the start is 75 and offset
        // 2 gives 91.
        const int x = start + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, area.top(), metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point comes in screen coordinates. Outside the box the answer is -1, since
        // cursorPositionAt would still name some position.
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The box scrolls to keep its cursor in view. Going to the end first and the start last
        // leaves the start visible even when the stretch is wider than the box, and the cursor
        // stays there.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // Editable text: through the box's own insert, so its length limit and
    // validator apply as to typing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both come through here, so the check for an editable box stands in
    // one place. In "abcd", replacing 1 to 3 with "X" selects "bc" and gives "aXd". An empty range
    // selects nothing and just places the cursor, and an empty text just deletes.
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (!canEdit())
            return;
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    // The constructor takes a QLineEdit, so the widget is known to be one.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool canEdit() const { return edit()->isEnabled() && !edit()->isReadOnly(); }
    // In password mode displayText() gives the mask characters, so the screen reader gets what is
    // on the screen and not what was typed.
    QString shown() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText(); }

    // Where the box draws its text.
    QRect textArea() const
    {
        // The style works out the contents from its option. Margins set on the box itself are a
        // separate matter and come off afterwards.
        QStyleOptionFrame option;
        option.initFrom(edit());
        const QRect inside = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        return inside.marginsRemoved(edit()->textMargins());
    }
};

// Qt's own spin box reads its text through its line edit but answers the
// attribute runs itself, as empty ones: this one passes every text call on.
class SpinBoxText final : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit SpinBoxText(QAbstractSpinBox* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // This text includes the prefix and suffix, so a unit shown in the box is heard with the
        // number.
        if (t == QAccessible::Value)
            return spin()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The same condition as LineEditText::canEdit(), so exactly one of the two flags is added.
        if (spin()->isEnabled() && !spin()->isReadOnly())
            state.editable = true;
        else
            state.readOnly = true;
        return state;
    }

    // Value
    QVariant currentValue() const override { return spin()->property("value"); }
    // QAbstractSpinBox has no value of its own, so the property is reached by name, which serves
    // int and double boxes alike. The property's setter keeps to the range: 150 in a box that ends
    // at 99 becomes 99.
    void setCurrentValue(const QVariant& value) override { spin()->setProperty("value", value); }
    QVariant maximumValue() const override { return spin()->property("maximum"); }
    QVariant minimumValue() const override { return spin()->property("minimum"); }
    QVariant minimumStepSize() const override { return spin()->property("singleStep"); }

    // Text, from the line edit
    QString text(int startOffset, int endOffset) const override { return line()->text(startOffset, endOffset); }
    int characterCount() const override { return line()->characterCount(); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return line()->attributes(offset, startOffset, endOffset);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(position); }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        line()->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return line()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { line()->addSelection(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override { line()->removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        line()->setSelection(selectionIndex, startOffset, endOffset);
    }
    QRect characterRect(int offset) const override { return line()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return line()->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override { line()->scrollToSubstring(startIndex, endIndex); }

    void deleteText(int startOffset, int endOffset) override { editable()->deleteText(startOffset, endOffset); }
    void insertText(int offset, const QString& text) override { editable()->insertText(offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        editable()->replaceText(startOffset, endOffset, text);
    }

private:
    QAbstractSpinBox* spin() const { return static_cast<QAbstractSpinBox*>(widget()); }
    // The spin box's own line edit, which the factory below makes a LineEditText.
    LineEditText* edit() const
    {
        // The query returns the cached interface or has the factory make one. The cast is
        // unchecked, so this depends on the factory answering for QLineEdit with a LineEditText.
        return static_cast<LineEditText*>(QAccessible::queryAccessibleInterface(
            spin()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)));
    }
    // The return type picks the base: both helpers start from the same object, and the conversion
    // moves the pointer to the right interface.
    QAccessibleTextInterface* line() const { return edit(); }
    QAccessibleEditableTextInterface* editable() const { return edit(); }
};

QAccessibleInterface* lineEditInterface(const QString& key, QObject* object)
{
    // Qt tries the class names from the most derived upwards, so a subclass of QLineEdit arrives
    // here too, once its own name has found no factory.
    if (key == QLatin1String("QLineEdit") && qobject_cast<QLineEdit*>(object))
        return new LineEditText(static_cast<QLineEdit*>(object));
    // Asked with the most derived class first: a spin box of Qt's own kinds.
    if ((key == QLatin1String("QSpinBox") || key == QLatin1String("QDoubleSpinBox")
         || key == QLatin1String("QAbstractSpinBox"))
        && qobject_cast<QAbstractSpinBox*>(object))
        return new SpinBoxText(static_cast<QAbstractSpinBox*>(object));
    // Null tells Qt to go on to its other factories, so other widgets keep their usual interfaces.
    return nullptr;
}

}  // namespace

// An interface Qt has already cached for a box stays as it is, so this belongs before the first
// query for one.
void installLineEditAccessibility() { installFactoryOnce<lineEditInterface>(); }

}  // namespace mokaru::platform
