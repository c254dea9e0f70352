// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/full_box_news.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace mokaru::platform {

namespace {

// Watches a line edit's key presses and calls back when a printable character arrives while the
// box is already full and nothing in it is selected. The filter is a child of the edit, so it goes
// when the edit goes, and it passes the key on whether or not the callback ran.
class FullBoxNews final : public QObject {
public:
    FullBoxNews(QLineEdit* edit, int capacity, std::function<void()> tell)
        : QObject(edit), edit_(edit), capacity_(capacity), tell_(std::move(tell))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Backspace and Return carry control characters as text and arrow keys carry none, so
            // neither counts as typing.
            const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint()
                && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
            // Characters, not UTF-16 units, fill the box.
            if (typed && !edit_->hasSelectedText() && edit_->text().toUcs4().size() >= capacity_)
                tell_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit_;
    int capacity_;
    std::function<void()> tell_;
};

}  // namespace

void tellWhenFull(QLineEdit* edit, int capacity, std::function<void()> tell)
{
    edit->installEventFilter(new FullBoxNews(edit, capacity, std::move(tell)));
}

}  // namespace mokaru::platform
