// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks a text of Qt-free code for the catalogues without translating it: the
// text stays English where it is written, scripts/check-translations.sh finds
// it under its context (the program's: "MokaruTiles", "MokaruCalculator"), and
// the window translates it when it shows it, with the same context.
// Uses no Qt, so the rules, the records and the battle model may mark texts.
#define MOKARU_TEXT(context, text) text
