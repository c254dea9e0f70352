// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/edit_box.h"

#include "tiles/window/window_font.h"

#include <QFocusEvent>
#include <QValidator>

#include <algorithm>

namespace mokaru::tiles {

namespace {

// Cuts what the player types or pastes to a limit and leaves the program's own text alone. The
// event handlers raise a count while the base class handles an event, and the validator acts only
// while that count is above zero. It then compares the last reported text with the proposed one
// and lets limitedEdit shorten the insertion. The textChanged connection afterwards stores the
// result as the start of the next edit.
class TypedLengthValidator final : public QValidator {
public:
    TypedLengthValidator(const EditBox& edit, int limit) : QValidator(nullptr), edit_(edit), limit_(limit) {}

    // Runs before the edit box reports the change, so committedText() is
    // still the text the edit started from.
    State validate(QString& input, int& position) const override
    {
        if (!edit_.playerEditing())
            return Acceptable;
        const LimitedEdit limited = limitedEdit(edit_.committedText(), input, limit_);
        if (limited.text != input) {
            input = limited.text;
            position = limited.cursor;
        }
        // Even a cut edit is accepted, since the input was already rewritten in place; rejecting
        // it would drop the part that fits.
        return Acceptable;
    }

private:
    const EditBox& edit_;
    int limit_;
};

}  // namespace

EditBox::EditBox(int fontPixels, QWidget* parent) : QLineEdit(parent)
{
    setFont(tilesFont(fontPixels));
    const QColor silver(192, 192, 192);
    const QColor text(64, 0, 64);
    QPalette palette = this->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, silver);
        palette.setColor(group, QPalette::Text, text);
    }
    setPalette(palette);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& changed) { committed_ = changed; });
}

void EditBox::setTypedLimit(int limit)
{
    auto* validator = new TypedLengthValidator(*this, limit);
    // setValidator takes no ownership, so the box must be the parent that deletes it.
    validator->setParent(this);
    setValidator(validator);
}

void EditBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the base class, which may select the whole text on focus.
    deselect();
}

// Marks the handling of one event of the player's as a player edit.
struct EditBox::PlayerEdit {
    // A count rather than a flag, so the end of a nested handler does not end the outer one's
    // mark.
    explicit PlayerEdit(EditBox& box) : edit(box) { ++edit.playerEditing_; }
    ~PlayerEdit() { --edit.playerEditing_; }
    EditBox& edit;
};

void EditBox::keyPressEvent(QKeyEvent* event)
{
    const PlayerEdit edit(*this);
    QLineEdit::keyPressEvent(event);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event)
{
    const PlayerEdit edit(*this);
    QLineEdit::inputMethodEvent(event);
}

void EditBox::dropEvent(QDropEvent* event)
{
    const PlayerEdit edit(*this);
    QLineEdit::dropEvent(event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    const PlayerEdit edit(*this);
    QLineEdit::contextMenuEvent(event);
}

LimitedEdit limitedEdit(const QString& before, const QString& edited, int limit)
{
    const QList<uint> old = before.toUcs4();
    const QList<uint> now = edited.toUcs4();
    qsizetype prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not overlap the prefix: for "aa" becoming "aaa" the prefix takes 2, the
    // suffix 0, and one character counts as inserted.
    while (suffix < old.size() - prefix && suffix < now.size() - prefix
           && old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;

    const qsizetype inserted = now.size() - prefix - suffix;
    // Zero when the kept text already exceeds the limit; a pure deletion inserts 0 and still
    // passes.
    const qsizetype room = std::max<qsizetype>(0, limit - (prefix + suffix));
    if (inserted <= room)
        return {edited, static_cast<int>(edited.size())};

    auto text = [](const QList<uint>& characters) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
    };
    // With limit 5, "abcd" edited to "abXYZcd" has prefix 2, suffix 2 and room 1, giving "abXcd"
    // with the cursor at 3.
    const QList<uint> head(now.begin(), now.begin() + prefix + room);
    const QList<uint> tail(now.end() - suffix, now.end());
    return {text(head) + text(tail), static_cast<int>(text(head).size())};
}

}  // namespace mokaru::tiles
