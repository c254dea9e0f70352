// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace mokaru::platform {

// The text the standard error box shows for an error description.
QString errorBoxText(const QString& description);

// Every error message of the suite goes through this interface, so that tests
// can capture the messages instead of blocking on a modal box.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;

    // The standard error box: the application's title as caption, the error
    // icon and one OK button. The text is shown with a full stop added when
    // it does not already end in one.
    virtual void showError(const QString& text) = 0;

    // The same box with a second paragraph, in plain text as the first, that
    // says why: for an error the player can mend (a file of their own that
    // the program refuses).
    virtual void showErrorWithReason(const QString& text, const QString& reason)
    {
        showError(errorBoxText(text) + QStringLiteral("\n\n") + reason);
    }

    // An error-kind message with one Abort button. Returns true when the user
    // chose Abort, false when the box was closed some other way.
    virtual bool askAbort(const QString& caption, const QString& text) = 0;
};

// The application's title, which captions the standard error box. It is kept
// apart from Qt's application name, which also names the window class that
// desktops match to the program's menu entry and so holds no spaces.
void setApplicationTitle(const QString& title);

// Shows real modal message boxes on top of the given parent (may be null).
class MessageBoxErrorBox final : public ErrorBox {
public:
    explicit MessageBoxErrorBox(QWidget* parent = nullptr) : parent_(parent) {}
    void showError(const QString& text) override;
    bool askAbort(const QString& caption, const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace mokaru::platform
