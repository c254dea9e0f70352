// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/translation/translation.h"

#include <QCoreApplication>
#include <QLocale>

namespace mokaru::calculator {

// The calculator's texts in the player's language: CalculatorText::tr("..."). One context for the whole program, so
// that moving a text from one class to another keeps its translations.
class CalculatorText {
    Q_DECLARE_TR_FUNCTIONS(MokaruCalculator)
};

// A text the Qt-free code marked with MOKARU_TEXT("MokaruCalculator", ...), in the player's language.
inline QString markedText(const char* text) { return QCoreApplication::translate("MokaruCalculator", text); }

// A count in the form of the language shown ("1.800" in German), where the calculator's own
// texts do not fix it; in English as written, "1800".
inline QString shownNumber(qint64 number)
{
    const QString& language = platform::shownLanguage();
    return language.isEmpty() ? QString::number(number) : QLocale(language).toString(number);
}

}  // namespace mokaru::calculator
