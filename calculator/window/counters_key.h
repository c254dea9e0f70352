// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::calculator {

class TCountersForm;
class TMainForm;

// The main window's key to the Counters window. The window is made at the first press, so
// a player who never asks for it finds the calculator as it always was.
class CountersKey : public QObject {
public:
    CountersKey(TMainForm& mainForm, platform::ErrorBox& errorBox);

    // Makes the window if it is not yet made, and shows it beside the main window.
    TCountersForm* open();
    TCountersForm* form() const { return form_; }

private:
    TMainForm& mainForm_;
    platform::ErrorBox& errorBox_;
    TCountersForm* form_ = nullptr;
};

// Gives the main window Ctrl+K for the Counters window; the main window owns the key.
CountersKey* installCountersKey(TMainForm& mainForm, platform::ErrorBox& errorBox);

}  // namespace mokaru::calculator
