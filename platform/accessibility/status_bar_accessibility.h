// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader's read-status-bar command reads (Orca: Insert+Enter
// on the keypad): it looks for an object with the status-bar role in the
// active window and speaks its name. A window whose status shows in boxes of
// its own (a clock, a count) has no such object; this lays one over them,
// which draws nothing and lets every click through, so nothing changes for
// the eye or the pointer.

#include <QString>
#include <QWidget>

#include <functional>

namespace mokaru::platform {

class SpokenStatusBar : public QWidget {
    Q_OBJECT
public:
    // Lies over `area` of `parent`; `status` gives the words at the moment
    // they are asked for ("3 minutes 39 seconds, 116 tiles left").
    SpokenStatusBar(QWidget* parent, const QRect& area, std::function<QString()> status);

    QString status() const { return status_(); }

private:
    std::function<QString()> status_;
};

}  // namespace mokaru::platform
