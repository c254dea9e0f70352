// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/error_box/error_box.h"

#include <QStringList>

namespace mokaru::platform {

// Stand-in for tests: records every message instead of showing it.
class RecordingErrorBox final : public ErrorBox {
public:
    void showError(const QString& text) override
    {
        errors.append(errorBoxText(text));
        reasons.append(QString());
    }
    void showErrorWithReason(const QString& text, const QString& reason) override
    {
        errors.append(errorBoxText(text));
        reasons.append(reason);
    }
    bool askAbort(const QString& caption, const QString& text) override
    {
        abortCaptions.append(caption);
        abortTexts.append(text);
        return answerAbort;
    }

    QStringList errors;
    QStringList reasons;  // one for each of errors, empty where none was given
    QStringList abortCaptions;
    QStringList abortTexts;
    bool answerAbort = true;
};

}  // namespace mokaru::platform
