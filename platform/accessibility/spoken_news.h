// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// News that a screen reader speaks the moment it happens, wherever the
// player's focus is, and notices that it speaks when they appear.
//
// Qt 6.4 has no announcement event, and the usual stand-in fails with Orca
// 43: Qt sends a name or description change with the object in place of the
// new text, which Orca cannot speak. What Orca speaks is a notification that
// appears: its role, its name, then its labels or its description.

#include <QString>
#include <QWidget>

#include <functional>

namespace mokaru::platform {

// A notification that is never drawn: each piece of news told to it is
// spoken as "notification" and the news.
class SpokenNews : public QWidget {
    Q_OBJECT
public:
    // Lives (hidden) inside `window`, which owns it.
    explicit SpokenNews(QWidget* window);

    // Speaks `news`; the same news twice is spoken twice. Empty news says nothing.
    void tell(const QString& news);

signals:
    // The news was sent to the screen reader (Qt sends accessibility events
    // only while a screen reader listens, so tests watch this instead).
    void told(const QString& news);
};

// Makes `notice` a notification for as long as it lives: each time it is
// shown, the screen reader speaks its name, then its labels (or its
// description when it has no label).
void describeAsNotice(QWidget* notice);
// The same for a notice that takes the focus as it appears whenever
// `takesFocus` says so then: the focus speaks it, and it is not spoken a
// second time for appearing.
void describeAsNotice(QWidget* notice, std::function<bool()> takesFocus);

}  // namespace mokaru::platform
